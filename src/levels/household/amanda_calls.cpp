#include "levels/kit/phone_call.h"

namespace bloom {

// She rings David at work to ask what he would like for dinner.
class Level_AmandaCalls : public PhoneCall {
public:
    void afterCall() override {
        hangUp();
        start(endingLevel());
    }
};
REGISTER_COMPONENT(Level_AmandaCalls)

}  // namespace bloom
