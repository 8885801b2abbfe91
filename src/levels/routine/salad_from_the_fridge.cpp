#include "levels/kit/salad_meal.h"

namespace bloom {

// David has left her a salad in the fridge; she takes it to the table and eats it.
class level18Script : public SaladMeal {
public:
    Ref<Object> initPos, saladBowlFridge, saladAnim, saladTable, checkPoint;
    SCENE_FIELDS(initPos, saladBowlFridge, saladAnim, saladTable, checkPoint)

private:
    Object& fridgeDoor() const { return props().fridgeDoor; }

    void onStart() override {
        holdOnPick(saladBowlFridge, props().saladHand, props().rightSaladIK);
        playFrom(initPos);
        armOpen(fridgeDoor(), &level18Script::doorOpened);
        instruct("Take salad bowl from fridge in the Kitchen.");
    }

    // The door then stays open: shut again, it would hide the bowl where she cannot see it.
    void doorOpened() {
        instruct("Pick salad bowl.");
        unlight(fridgeDoor());
        armPick(saladBowlFridge, &level18Script::bowlisPicked);
    }

    void bowlisPicked() {
        sounds().pickUpSoundPlay();
        disarmPick(saladBowlFridge);
        instruct("Sit on dinnig chair and eat salad.");
        walkTo(checkPoint, &level18Script::sitCalled);
    }

    // The bowl goes on the table in front of her. The line keeps telling her to eat until she has.
    void sitCalled() {
        saladTable->show();
        start(levelCompleted());
    }

    Routine levelCompleted() {
        co_await eatAtTable(saladAnim, 2.5F, 7.5F);
        instruct("Salad Eaten.");
        freeHands();
        props().saladHand->hide();
        succeedAfter(2);  // time to read it: the success panel takes the instruction line away
    }
};
REGISTER_COMPONENT(level18Script)

}  // namespace bloom
