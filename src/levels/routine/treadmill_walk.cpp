#include "levels/kit/treadmill.h"

namespace bloom {

// A gentle walk on the treadmill, and then enough for today.
class level11Script : public TreadmillWalk {
    void onMachine() override {
        showAt(posedMother(), exercisePos);
        setFlag(posedMother(), "jog");
        finishInstructions();
        cutTo(exerciseCam);
        start(levelSuccess());
    }

    Routine levelSuccess() {
        machine().play();
        co_await seconds(7);
        instruct("Done! Enough for today.");
        co_await seconds(3);
        machine().stop();
        succeed();
    }
};
REGISTER_COMPONENT(level11Script)

}  // namespace bloom
