// She has a craving: a cup of ice cream from the fridge, eaten at the dining table.
#include "levels/kit/level_script.h"

namespace bloom {

class Level_EatIcecream : public LevelScript {
public:
    Ref<Object> initPos, iceCupFridge, iceAnim, iceCreamTable, checkPoint;
    SCENE_FIELDS(initPos, iceCupFridge, iceAnim, iceCreamTable, checkPoint)

private:
    Object& fridgeDoor() const { return props().fridgeDoor; }
    Object& iceCreamHand() const { return props().icecreamHand; }

    void onStart() override {
        holdOnPick(iceCupFridge, iceCreamHand(), props().rightSaladIK);
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        followCamera().show();
        armOpen(fridgeDoor(), &Level_EatIcecream::doorOpened);
        instruct("Take ice cream from fridge in the Kitchen.");
    }

    // The cup can be picked only now that the fridge is open. The door then stays open: shut again, it would lock the
    // lit cup away where she cannot see it.
    void doorOpened() {
        instruct("Pick ice cream cup.");
        unlight(fridgeDoor());
        light(iceCupFridge, "pickable");
        listen(iceCupFridge->get<pickableObject>()._objEvent, &Level_EatIcecream::bowlisPicked);
    }

    void bowlisPicked() {
        sounds().pickUpSoundPlay();
        instruct("Sit on dinnig chair to eat icecream.");
        walkTo(checkPoint, &Level_EatIcecream::sitCalled);
    }

    // The instruction line closes as she sits; nothing more is asked of her.
    void sitCalled() {
        controls().hide();
        iceAnim->show();
        iceCreamTable->show();
        followCamera().hide();
        finishInstructions();
        start(levelCompleted());
    }

    Routine levelCompleted() {
        co_await seconds(2.5F);
        co_await seconds(5.5F);
        ate();
        followCamera().show();
        iceAnim->hide();
        posedMother().hide();  // the close-up seated her: she goes with it
        controls().show();
        hands().ikActive = false;
        iceCreamHand().hide();
        succeed();
    }
};
REGISTER_COMPONENT(Level_EatIcecream)

}  // namespace bloom
