#include "core/flow/level_conductor.h"
#include "levels/kit/toast_making.h"

namespace bloom {

// She makes herself peanut-butter toast.
class level8Script : public ToastMaking {
    void begin() override {
        playFrom(initPos);
        instruct("Prepare your breakfast in the kitchen. ");
    }

    IKControl& cookHands() const override { return hands(); }

    void toastsOnPlate() override { start(levelComplete()); }

    Routine levelComplete() {
        co_await seconds(1);
        conductor().loadHouseAd();
        succeed();
    }
};
REGISTER_COMPONENT(level8Script)

}  // namespace bloom
