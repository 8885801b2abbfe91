/*
 * Leads the player through three pairs of pick and place: plate, cup, then the tray itself. A
 * handler disarms what triggered it before the next target is armed, so one target is live at a
 * time and the steps cannot be taken out of order. After each placing the hand copy is hidden and
 * ResetIK is called, ready for the next thing.
 */
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She lays a tray with his toast and coffee, and serves it to him at the table.
class Level_ServeBreakfast : public LevelScript {
public:
    Ref<Object> husbandSitPos, initPos;
    Ref<Object> toastsPlate, toastPlateHand, toastsEngageObj, toastPlateTrayPos;
    Ref<Object> coffeeCup, coffeeCupHand, coffeeEngageObj, coffeeCupTrayPos;
    Ref<Object> plasticTray, trayHand, trayIK, trayEngageObj, trayTable;
    SCENE_FIELDS(husbandSitPos, initPos, toastsPlate, toastPlateHand, toastsEngageObj, toastPlateTrayPos, coffeeCup,
                 coffeeCupHand, coffeeEngageObj, coffeeCupTrayPos, plasticTray, trayHand, trayIK, trayEngageObj,
                 trayTable)

private:
    Ref<Object> husbandModel;

    void onStart() override {
        husbandModel = refs().husbandCharacter;
        showAt(husbandModel, husbandSitPos);
        setFlag(husbandModel, "sitting");
        rig().setPosition(initPos->position());
        resumePlay();
        armPick(toastsPlate, &Level_ServeBreakfast::toastsPicked);
        instruct("Pick the toasts plate. ");
        husbandModel->get<CapsuleCollider>().trigger = false;  // she walks round him, not through him
    }

    void toastsPicked() {
        disarmPick(toastsPlate);
        armEngage(toastsEngageObj, &Level_ServeBreakfast::toastsPlaced);
        instruct("Place it in the tray.");
    }

    void toastsPlaced() {
        disarmEngage(toastsEngageObj);
        // Only the position is copied, so the plate keeps its own rotation. It is the picked plate
        // itself that reappears on the tray, as the cup does later.
        toastsPlate->setPosition(toastPlateTrayPos->position());
        toastsPlate->show();
        toastPlateHand->hide();
        armPick(coffeeCup, &Level_ServeBreakfast::CoffeePicked);
        refs().ResetIK();
        instruct("Pick up the coffee cup. ");
    }

    void CoffeePicked() {
        disarmPick(coffeeCup);
        armEngage(coffeeEngageObj, &Level_ServeBreakfast::CoffeePlaced);
        instruct("Place this coffee cup in the breakfast tray. ");
    }

    void CoffeePlaced() {
        disarmEngage(coffeeEngageObj);
        coffeeCup->setPosition(coffeeCupTrayPos->position());
        coffeeCup->show();
        coffeeCupHand->hide();
        refs().ResetIK();
        start(WaitForTray());
        instruct("Pick up the breakfast tray. ");
    }

    Routine WaitForTray() {
        // The instruction to take the tray is already up during this half second, but the tray
        // does not respond until it has passed.
        co_await seconds(0.5F);
        armPick(plasticTray, &Level_ServeBreakfast::TrayPicked);
    }

    void TrayPicked() {
        instruct("Serve it to your husband. ");
        disarmPick(plasticTray);
        armEngage(trayEngageObj, &Level_ServeBreakfast::TrayPlaced);
        // Cup and plate were set down by position alone and not attached to the tray, so they are
        // hidden when it is lifted. They are not shown again: trayTable stands for the served
        // breakfast.
        coffeeCup->hide();
        toastsPlate->hide();
        hands().LeftHandObj = trayIK;
    }

    void TrayPlaced() {
        disarmEngage(trayEngageObj);
        trayTable->show();
        trayHand->hide();
        refs().ResetIK();
        start(Succeed());
    }

    Routine Succeed() {
        // Leaves the served tray in view for a second before the level ends.
        co_await seconds(1);
        succeed();
    }
};
REGISTER_COMPONENT(Level_ServeBreakfast)

}  // namespace bloom
