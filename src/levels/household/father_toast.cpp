#include "core/flow/level_conductor.h"
#include "levels/kit/toast_making.h"

namespace bloom {

// David makes his own peanut-butter toast before work.
class Level_FatherToast : public ToastMaking {
public:
    Level_FatherToast() {
        intoToaster = "Put into toaster.";
        platingSaidTwice = false;
    }

private:
    void begin() override {
        playAsHusband(initPos);
        takeHisKnife();
        rig().setRotation(initPos->rotation());  // he sets off facing the way that the view looks
        instruct("Prepare your breakfast in the kitchen. ");
    }

    IKControl& cookHands() const override { return props().husbandIKCntrol; }

    void toastsOnPlate() override { start(levelComplete()); }

    Routine levelComplete() {
        co_await seconds(1);
        conductor().loadHouseAd();
        succeed();
    }
};
REGISTER_COMPONENT(Level_FatherToast)

}  // namespace bloom
