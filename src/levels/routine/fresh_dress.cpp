#include "levels/kit/dress_change.h"

namespace bloom {

// She chooses a dress and changes into it.
class LevelDressChange : public DressChange {
    void begin() override { playFrom(initPos); }
};
REGISTER_COMPONENT(LevelDressChange)

}  // namespace bloom
