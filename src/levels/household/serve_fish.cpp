#include "core/interaction/glow.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Dinner is served: the salad from the fridge joins the fish on its tray, and the tray goes to David at the table.
class Level_ServeFish : public LevelScript {
public:
    Ref<Object> tablePlaceObj, trayPlaceObj, fishTray, saladBowl, saladBowlTray, mainTray, initPos, husbandSitPos;
    SCENE_FIELDS(tablePlaceObj, trayPlaceObj, fishTray, saladBowl, saladBowlTray, mainTray, initPos, husbandSitPos)

private:
    Object& lowerDoor() const { return props().LowerDoor; }  // the fridge's
    IKControl& _IKMain() const { return hands(); }

    void onStart() override {
        holdOnPick(saladBowl, props().saladBowlHand, props().saladIKewR);
        holdOnPick(mainTray, props().trayHand, props().trayIKRNew, props().trayIKLNew);
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        showAt(husband(), husbandSitPos);
        setFlag(husband(), "sitting");
        armOpen(lowerDoor(), &Level_ServeFish::DoorOpened);
        instruct("Open the fridge door. ");
    }

    // The fridge stays open until the bowl is out of it, so that it cannot be shut on the bowl.
    void DoorOpened() {
        unlight(lowerDoor());
        armPick(saladBowl, &Level_ServeFish::BowlPicked);
        instruct("Take the salad bowl. ");
    }

    // While the press that took the bowl is still pending, the fridge door swings the other way.
    void BowlPicked() {
        props().fridgeDoor->get<interactableObject>().performAction();
        armEngage(trayPlaceObj, &Level_ServeFish::BowlPlaced);
        instruct("Put the salad bowl in the tray. ");
    }

    void BowlPlaced() {
        disarmEngage(trayPlaceObj);
        saladBowlTray->show();
        _IKMain().ikActive = false;
        props().saladBowlHand->hide();
        start(WaitTray());
        instruct("Pick the fish and salad tray. ");
    }

    Routine WaitTray() {
        co_await seconds(1);
        armPick(mainTray, &Level_ServeFish::TrayPicked);
    }

    void TrayPicked() {
        instruct("Serve it to your husband. ");
        armEngage(tablePlaceObj, &Level_ServeFish::RoastServed);
    }

    void RoastServed() {
        disarmEngage(tablePlaceObj);
        disarmPick(fishTray);
        fishTray->setPosition(tablePlaceObj->position());
        fishTray->show();
        props().trayHand->hide();
        _IKMain().ikActive = false;
        start(Succeed());
    }

    Routine Succeed() {
        co_await seconds(1.5F);
        succeed();
    }
};
REGISTER_COMPONENT(Level_ServeFish)

}  // namespace bloom
