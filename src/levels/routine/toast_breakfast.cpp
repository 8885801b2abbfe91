/*
 * Sets her at the start with the camera facing her way, and turns the finished toast into the
 * level's success.
 */
#include "core/flow/level_conductor.h"
#include "levels/kit/toast_making.h"

namespace bloom {

// She makes herself peanut-butter toast.
class level8Script : public ToastMaking {
public:
    Ref<GamePlayManager> _gmp;
    SCENE_FIELDS_AFTER(ToastMaking, _gmp)

private:
    void begin() override {
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        instruct("Prepare your breakfast in the kitchen. ");
    }

    IKControl& cookHands() const override { return hands(); }

    // Leaves the finished plate in view for a second, then requests the house ad before reporting
    // success.
    void toastsOnPlate() override { start(levelComplete()); }

    Routine levelComplete() {
        co_await seconds(1);
        _gmp->loadHouseAd();
        _gmp->Success();
    }
};
REGISTER_COMPONENT(level8Script)

}  // namespace bloom
