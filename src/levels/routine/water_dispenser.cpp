#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She fills a bottle at the water dispenser, then sits down and drinks it. Both roots of the story's water levels
// run this script; only their files differ. Every line is shown as it is: the level needs its instruction line.
class Level10Script : public LevelScript {
public:
    Ref<Object> momModel, thirdPerson, thirdPersonCam, fpsController, initPos, momSitPos;
    Ref<GamePlayManager> _gm;
    Ref<IKControl> _IK;
    std::vector<std::string> instructions;  // on start, after each pick, at the press and when the bottle is full
    Ref<pickableObject> _kitchenPick, _dispenserPick;
    Ref<engageScript> _dispenserButton;
    Ref<checkPointScript> _cps;
    Ref<Object> waterBottleKitchen, waterBDispenser, dispenserBTN, waterBEmptyH, dispenserParticles, checkPoint;
    Ref<Object> sitCam, dispenserCam, waterBottleHand;
    Ref<ClipPlayer> waterIn;
    Clip waterInClip;
    Ref<mainMenuAudio> mmAudio;
    Ref<AudioSource> waterPour, drinkWaterSound;
    SCENE_FIELDS(momModel, thirdPerson, thirdPersonCam, fpsController, initPos, momSitPos, _gm, _IK, instructions,
                 _kitchenPick, _dispenserPick, _dispenserButton, _cps, waterBottleKitchen, waterBDispenser,
                 dispenserBTN, waterBEmptyH, dispenserParticles, checkPoint, sitCam, dispenserCam, waterBottleHand,
                 waterIn, waterInClip, mmAudio, waterPour, drinkWaterSound)

private:
    void onLoad() override {
        if (instructions.size() != 5) throw ContentError("instructions: five texts are needed");
    }

    void say(int line) const { _instance<InstructionsController>()->ShowInstruction(instructions.at(line)); }

    void onStart() override {
        fpsController->show();
        thirdPerson->placeAt(initPos);
        thirdPersonCam->show();
        say(0);
        light(waterBottleKitchen, "pickable");
        listen(_kitchenPick->_objEvent, &Level10Script::kitchenPicked);
    }

    void kitchenPicked() {
        say(1);
        light(dispenserBTN, "engage");
        listen(_dispenserButton->_engageEvent, &Level10Script::buttonPressed);
    }

    // The button stays untagged from here on, so a second press does nothing though it still has this listener.
    void buttonPressed() {
        mmAudio->pickUpSoundPlay();
        _IK->ikActive = false;
        waterBEmptyH->hide();
        say(2);
        dispenserBTN->tag = "Untagged";
        dispenserBTN->get<GlowingMaterial_Setting>().Remove_Glowing();
        waterBDispenser->show();
        dispenserParticles->show();
        start(waitFill());
    }

    Routine waitFill() {
        waterPour->play();
        dispenserCam->show();
        thirdPersonCam->hide();
        fpsController->hide();
        waterIn->play(waterInClip);
        co_await seconds(3);
        waterPour->stop();
        dispenserCam->hide();
        thirdPersonCam->show();
        fpsController->show();
        say(3);
        dispenserParticles->hide();
        light(waterBDispenser, "pickable");
        listen(_dispenserPick->_objEvent, &Level10Script::dispenserPicked);
    }

    void dispenserPicked() {
        checkPoint->show();
        say(4);
        listen(_cps->_checkEvent, &Level10Script::checkEvent);
    }

    // She sits down with the bottle, and the level ends on her drinking; the rig stays where she stood.
    void checkEvent() {
        fpsController->hide();
        momModel->placeAt(momSitPos);
        momModel->show();
        thirdPersonCam->hide();
        sitCam->show();
        setFlag(momModel, "sitDown");
        waterBottleHand->show();
        start(waitSuccess());
    }

    Routine waitSuccess() {
        co_await seconds(4.5F);
        drinkWaterSound->play();
        log::info("Drink Start");
        co_await seconds(3.5F);
        drinkWaterSound->stop();
        _gm->Success();
    }
};
REGISTER_COMPONENT(Level10Script)

}  // namespace bloom
