#include "levels/kit/level_script.h"

namespace bloom {

// Her first vitamins: a tablet from each bottle, and a glass of water to wash them down.
class level7Script : public LevelScript {
public:
    Ref<Object> initPos, momPos1, roomCam;
    Ref<Object> vitaminD, vitaminHand, vitTablet, prenatalVitamins, prenatalHand, preTablet, lidTable;
    Ref<ClipPlayer> creamLeftIK, creamRightIK;  // where her hands go while a tablet is shaken out
    Clip creamLeftClip, creamRightClip;
    Ref<Object> waterGlass, waterMesh, glassHand;
    std::vector<std::string> instructions;
    SCENE_FIELDS(initPos, momPos1, roomCam, vitaminD, vitaminHand, vitTablet, prenatalVitamins, prenatalHand, preTablet,
                 lidTable, creamLeftIK, creamRightIK, creamLeftClip, creamRightClip, waterGlass, waterMesh, glassHand,
                 instructions)

private:
    void onStart() override {
        playFrom(initPos);
        light(vitaminD, "pickable");
        instruct(instructions.at(0));
        listen(vitaminD->get<pickableObject>()._objEvent, &level7Script::firstPicked);
    }

    void firstPicked() {
        shakeOutTablet();
        creamRightIK->play(creamRightClip);
        start(waitForTab());
    }

    Routine waitForTab() {
        co_await seconds(0.5F);
        vitTablet->show();
        co_await seconds(2);
        putBack(vitaminD, vitaminHand);
        light(prenatalVitamins, "pickable");
        listen(prenatalVitamins->get<pickableObject>()._objEvent, &level7Script::secondObjectPick);
        instruct(instructions.at(1));
    }

    void secondObjectPick() {
        shakeOutTablet();
        start(waitForTab2());
    }

    Routine waitForTab2() {
        co_await seconds(0.5F);
        preTablet->show();
        co_await seconds(2);
        putBack(prenatalVitamins, prenatalHand);
        light(waterGlass, "pickable");
        instruct(instructions.at(2));
        listen(waterGlass->get<pickableObject>()._objEvent, &level7Script::thirdObjectPicked);
    }

    void thirdObjectPicked() {
        sounds().pickUpSoundPlay();
        posedMother().placeAt(momPos1);
        finishInstructions();
        cutTo(roomCam);
        posedMother().show();
        glassHand->show();
        setFlag(posedMother(), "drink");
        start(drinkingWater());
    }

    Routine drinkingWater() {
        waterMesh->hide();
        unlight(waterGlass);
        waterGlass->hide();
        co_await seconds(1);
        props().drinkAudio->play();
        co_await seconds(3);
        props().drinkAudio->stop();
        co_await seconds(3);
        setFlag(posedMother(), "drink", false);
        cutBack(roomCam);
        waterGlass->show();  // empty now
        glassHand->hide();
        hands().ikActive = false;
        drank();
        co_await seconds(3);
        succeed();
    }

    // The bottle's lid comes off, and her free hand comes to take a tablet.
    void shakeOutTablet() {
        sounds().pickUpSoundPlay();
        lidTable->show();
        hands().LeftHandObj = creamLeftIK->object();
        creamLeftIK->play(creamLeftClip);
    }

    void putBack(Object& bottle, Object& bottleInHand) {
        lidTable->hide();
        hands().LeftHandObj = {};
        hands().rightHandObj = {};
        bottle.show();
        unlight(bottle);
        bottleInHand.hide();
    }
};
REGISTER_COMPONENT(level7Script)

}  // namespace bloom
