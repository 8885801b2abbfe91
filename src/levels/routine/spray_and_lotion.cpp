#include "levels/kit/level_script.h"

namespace bloom {

// In the washroom she puts on body spray, and then lotion.
class level6Script : public LevelScript {
public:
    Ref<Object> initPos, momPos, washroomCam;
    Ref<Object> sprayTable, sprayHandObj, lotion;
    Ref<Object> bodySprayLeftHand, bodySprayRightHand;  // what the posed mother holds until it is the lotion's turn
    std::string firstInstruction, thirdInstruction;
    SCENE_FIELDS(initPos, momPos, washroomCam, sprayTable, sprayHandObj, lotion, bodySprayLeftHand, bodySprayRightHand,
                 firstInstruction, thirdInstruction)

private:
    void onStart() override {
        posedMother().placeAt(momPos);
        playFrom(initPos);
        instruct(firstInstruction);
        armPick(sprayTable, &level6Script::waitSpray);
    }

    Routine waitSpray() {
        sounds().pickUpSoundPlay();
        disarmPick(sprayTable);
        sprayHandObj->hide();
        closeUp("perfume");
        co_await seconds(10);
        setFlag(posedMother(), "perfume", false);
        cutBack(washroomCam);
        co_await seconds(0.5F);
        armPick(lotion, &level6Script::LotionPicked);
        instruct(thirdInstruction);
    }

    void LotionPicked() {
        disarmPick(lotion);
        bodySprayLeftHand->hide();
        bodySprayRightHand->hide();
        closeUp("lotion");
        succeedAfter(6);
    }

    void closeUp(std::string_view activity) {
        freeHands();
        finishInstructions();
        cutTo(washroomCam);
        posedMother().show();
        setFlag(posedMother(), activity);
    }
};
REGISTER_COMPONENT(level6Script)

}  // namespace bloom
