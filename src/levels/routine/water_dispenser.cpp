#include "core/interaction/glow.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She fills a bottle at the water dispenser, then sits down and drinks it. Both roots of the story's water levels
// run this script; only their files differ.
class Level10Script : public LevelScript {
public:
    Ref<Object> initPos, momSitPos;
    std::vector<std::string> instructions;  // on start, after each pick, at the press and when the bottle is full
    Ref<Object> waterBottleKitchen, waterBDispenser, dispenserBTN, waterBEmptyH, dispenserParticles, checkPoint;
    Ref<Object> sitCam, dispenserCam, waterBottleHand;
    Ref<ClipPlayer> waterIn;
    Clip waterInClip;
    Ref<AudioSource> waterPour, drinkWaterSound;
    SCENE_FIELDS(initPos, momSitPos, instructions, waterBottleKitchen, waterBDispenser, dispenserBTN, waterBEmptyH,
                 dispenserParticles, checkPoint, sitCam, dispenserCam, waterBottleHand, waterIn, waterInClip, waterPour,
                 drinkWaterSound)

private:
    void onLoad() override {
        if (instructions.size() != 5) throw ContentError("instructions: five texts are needed");
    }

    void onStart() override {
        playFrom(initPos);
        instruct(instructions[0]);
        armPick(waterBottleKitchen, &Level10Script::kitchenPicked);
    }

    void kitchenPicked() {
        disarmPick(waterBottleKitchen);
        instruct(instructions[1]);
        light(dispenserBTN, "engage");
        listen(dispenserBTN->get<engageScript>()._engageEvent, &Level10Script::buttonPressed);
    }

    // The button stays untagged from here on, so a second press does nothing though it still has this listener.
    void buttonPressed() {
        sounds().pickUpSoundPlay();
        freeHands();
        waterBEmptyH->hide();
        instruct(instructions[2]);
        dispenserBTN->tag = "Untagged";
        dispenserBTN->get<GlowingMaterial_Setting>().Remove_Glowing();
        waterBDispenser->show();
        dispenserParticles->show();
        start(waitFill());
    }

    Routine waitFill() {
        waterPour->play();
        cutTo(dispenserCam);
        waterIn->play(waterInClip);
        co_await seconds(3);
        waterPour->stop();
        cutBack(dispenserCam);
        instruct(instructions[3]);
        dispenserParticles->hide();
        armPick(waterBDispenser, &Level10Script::dispenserPicked);
    }

    void dispenserPicked() {
        disarmPick(waterBDispenser);
        walkTo(checkPoint, &Level10Script::checkEvent);
        instruct(instructions[4]);
    }

    // She sits down with the bottle, and the level ends on her drinking.
    void checkEvent() {
        showAt(posedMother(), momSitPos);
        finishInstructions();
        cutTo(sitCam);
        setFlag(posedMother(), "sitDown");
        waterBottleHand->show();
        start(waitSuccess());
    }

    Routine waitSuccess() {
        co_await seconds(4.5F);
        drinkWaterSound->play();
        log::info("Drink Start");
        co_await seconds(3.5F);
        drinkWaterSound->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level10Script)

}  // namespace bloom
