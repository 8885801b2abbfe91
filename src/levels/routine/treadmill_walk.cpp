#include "core/services/instruction_line.h"
#include "levels/kit/treadmill.h"

namespace bloom {

// A gentle walk on the treadmill, and then enough for today.
class level11Script : public TreadmillWalk {
public:
    Ref<Object> levelCam;
    SCENE_FIELDS_AFTER(TreadmillWalk, levelCam)

private:
    void onStart() override {
        levelCam->hide();
        TreadmillWalk::onStart();
    }

    void hideTheButton() override {
        if (_instance<InstructionsController>()) casualButton->hide();
    }

    // Close to the belt she stands a little taller than life: the file gives her a parent that keeps her height.
    void onMachine() override {
        if (_instance<InstructionsController>()) momModel->setLocalScale(vec3(1.3F));
        showAt(momModel, exercisePos);
        setFlag(momModel, "jog");
        exerciseCam->show();
        thirdPersonCam->hide();
        start(levelSuccess());
    }

    Routine levelSuccess() {
        exerciseMachine->play();
        co_await seconds(7);
        instruct("Done! Enough for today.");
        co_await seconds(3);
        exerciseMachine->stop();
        succeed();
    }
};
REGISTER_COMPONENT(level11Script)

}  // namespace bloom
