#include "levels/kit/salad_meal.h"

namespace bloom {

// David has left her a salad in the fridge; she takes it to the table and eats it.
class level18Script : public SaladMeal {
public:
    Ref<Object> initPos, saladBowlFridge, saladAnim, saladTable, checkPoint;
    SCENE_FIELDS(initPos, saladBowlFridge, saladAnim, saladTable, checkPoint)

private:
    Ref<Object> thirdPerson, thirdPersonCam, fpsController, fridgeDoor, saladHand;
    Ref<IKControl> _IK;
    Ref<mainMenuAudio> mmAudio;
    Ref<AudioSource> eatingtSource;

    void onStart() override {
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().thirdPersonCam;
        fpsController = refs().fpsCanvas;
        _IK = refs()._IK;
        mmAudio = refs().mainAudio;
        fridgeDoor = props().fridgeDoor;
        saladHand = props().saladHand;
        eatingtSource = props().eatingAudio;
        holdOnPick(saladBowlFridge, saladHand, props().rightSaladIK);
        standAt(initPos);
        thirdPersonCam->setRotation(initPos->rotation());
        thirdPersonCam->show();
        armOpen(fridgeDoor, &level18Script::doorOpened);
        instruct("Take salad bowl from fridge in the Kitchen.");
    }

    // The door then stays open: shut again, it would hide the bowl where she cannot see it.
    void doorOpened() {
        instruct("Pick salad bowl.");
        unlight(fridgeDoor);
        armPick(saladBowlFridge, &level18Script::bowlisPicked);
    }

    void bowlisPicked() {
        mmAudio->pickUpSoundPlay();
        disarmPick(saladBowlFridge);
        instruct("Sit on dinnig chair and eat salad.");
        walkTo(checkPoint, &level18Script::sitCalled);
    }

    // The close-up seats her at the table and brings its own camera; the rig stays where she stood.
    void sitCalled() {
        instruct("Pick the Salad Bowl");
        saladTable->show();
        start(levelCompleted());
    }

    Routine levelCompleted() {
        co_await eatAtTable(saladAnim, eatingtSource, 2.5F, 7.5F);
        instruct("Salad Eaten.");
        _IK->ikActive = false;
        saladHand->hide();
        succeed();
    }
};
REGISTER_COMPONENT(level18Script)

}  // namespace bloom
