#include "core/flow/level_conductor.h"
#include "core/interaction/look_ray.h"
#include "engine/base/log.h"
#include "levels/kit/reception_visit.h"

namespace bloom {

// Her first visit teaches the controls one at a time: the stick, then looking around, then the action button.
class level1Script : public ReceptionVisit, public LookTutorial {
public:
    Ref<GamePlayManager> _gmp;
    Ref<Object> slipObj, touch, joyHighlight;
    Ref<pickableObject> _pO;
    SCENE_FIELDS_AFTER(ReceptionVisit, _gmp, slipObj, touch, joyHighlight, touchHighlight, actionHighlight, _pO)

    level1Script() : ReceptionVisit("talk", 1.5F) { firstInstruction = "Drag joystick to move to the receptionist"; }

private:
    void onStart() override {
        ReceptionVisit::onStart();
        listen(_pO->_objEvent, &level1Script::objectPicked);
    }

    void levelCamFunc() override {
        ReceptionVisit::levelCamFunc();
        touch->hide();
        joyHighlight->show();
    }

    void checkPoint1Called() override {
        joyHighlight->hide();
        ReceptionVisit::checkPoint1Called();
    }

    void afterTalk() override { start(teachLooking()); }

    // The look ray teaches the action button itself, the moment it first rests on the slip.
    Routine teachLooking() {
        fpsController->show();
        co_await GivingSlip();
        instruct("Now drag on screen to look around and collect the receipt. ");
        touch->show();
        touchHighlight->show();
        slipObj->show();
    }

    void objectPicked() {
        log::info("slipPicked");
        start(completedd());
        actionHighlight->hide();
    }

    Routine completedd() {
        co_await seconds(1);
        _gmp->Success();
    }
};
REGISTER_COMPONENT(level1Script)

}  // namespace bloom
