#include "core/flow/level_conductor.h"
#include "engine/base/log.h"
#include "levels/kit/toast_making.h"

namespace bloom {

// Breakfast in bed: David makes her peanut-butter toast and carries the plate up to her.
class Level_FatherBreakfastServe : public ToastMaking {
public:
    Ref<Object> momSitPos, serveGameObj;
    SCENE_FIELDS_AFTER(ToastMaking, momSitPos, serveGameObj)

    Level_FatherBreakfastServe() {
        intoToaster = "Put into toaster.";
        platingSaidTwice = false;
    }

private:
    // She waits for it sitting up in bed, the whole level long.
    void begin() override {
        showAt(posedMother(), momSitPos);
        setFlag(posedMother(), "sittingBed");
        playAsHusband(initPos);
        takeHisKnife();
        instruct("Go to the kitchen and prepare breakfast for your wife. ");
    }

    IKControl& cookHands() const override { return props().husbandIKCntrol; }

    void toastsOnPlate() override {
        disarmEngage(plate);  // no more toasts go on it
        start(WaitToasts());
    }

    // A moment later the plate stops being a place for toasts and becomes something to carry.
    Routine WaitToasts() {
        co_await seconds(1);
        plate->get<engageScript>().destroy();
        auto& pick = plate->get<pickableObject>();
        pick._IK = props().husbandIKCntrol;
        pick.handChildObject = props().breakfastHandObject;
        pick.IKObject = props().plateFatherIK;
        cookHands().LeftHandObj = {};
        armPick(plate, &Level_FatherBreakfastServe::PlatePicked);
        log::debug("Called");
        instruct("Pick the toasts plate. ");
    }

    void PlatePicked() {
        instruct("Go to your bedroom and serve it to your wife. ");
        armEngage(serveGameObj, &Level_FatherBreakfastServe::BreakfastServed);
    }

    void BreakfastServed() {
        disarmEngage(serveGameObj);
        disarmPick(plate);
        plate->setPosition(serveGameObj->position());  // as it stood in the kitchen, turned the same way
        plate->show();
        props().husbandIKCtrl->ikActive = false;
        props().breakfastHandObject->hide();
        start(LevelComplete());
    }

    Routine LevelComplete() {
        co_await seconds(2);
        conductor().loadHouseAd();
        succeed();
    }
};
REGISTER_COMPONENT(Level_FatherBreakfastServe)

}  // namespace bloom
