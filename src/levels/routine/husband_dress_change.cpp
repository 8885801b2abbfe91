#include "levels/kit/dress_change.h"

namespace bloom {

// David chooses a shirt from his wardrobe and changes into it.
class LevelFatherDressChange : public DressChange {
    void begin() override { playAsHusband(initPos); }
};
REGISTER_COMPONENT(LevelFatherDressChange)

}  // namespace bloom
