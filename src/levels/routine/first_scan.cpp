#include "levels/kit/scan_visit.h"

namespace bloom {

// She takes her slip to the radiologist, not yet knowing why she has been so tired.
class level2Script : public ScanVisit {
    void onStart() override {
        setOff();
        goToTheRadiologist();
    }
};
REGISTER_COMPONENT(level2Script)

}  // namespace bloom
