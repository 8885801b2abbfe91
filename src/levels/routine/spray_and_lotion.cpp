/*
 * Runs two pick-and-watch scenes in a row, both with the same posed model and the same washroom
 * camera. Picking the spray switches from the player's rig to the close-up, and waitSpray switches
 * back after the animation and arms the lotion. Picking the lotion switches to the close-up again,
 * and WaitSuccess ends the level from there.
 */
#include "core/interaction/glow.h"
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// In the washroom she puts on body spray, and then lotion.
class level6Script : public LevelScript {
public:
    Ref<Object> washroomCam, initPos, momPos;
    Ref<pickableObject> _po1;  // tells that the spray is picked
    std::string firstInstruction, thirdInstruction;
    Ref<Object> sprayTable, sprayHandObj, lotion;
    Ref<Object> bodySprayLeftHand, bodySprayRightHand;  // what the posed mother holds until it is the lotion's turn
    Ref<mainMenuAudio> mmAudio;
    SCENE_FIELDS(washroomCam, initPos, momPos, _po1, firstInstruction, thirdInstruction, sprayTable, sprayHandObj,
                 lotion, bodySprayLeftHand, bodySprayRightHand, mmAudio)

private:
    Ref<IKControl> _IK;
    Ref<Object> momModel, thirdpersonCam, thirdPerson, fpsController;

    void onCreate() override {
        momModel = refs().momBlend;
        thirdpersonCam = refs().thirdPersonCam;
        thirdPerson = refs().thirdPerson;
        fpsController = refs().fpsNonDrag;
        _IK = refs()._IK;
    }

    void onStart() override {
        sprayTable->tag = "pickable";
        sprayTable->get<BoxCollider>().enable();
        sprayTable->get<GlowingMaterial_Setting>().enable();
        standAt(initPos);
        thirdpersonCam->setRotation(initPos->rotation());
        fpsController->show();
        momModel->placeAt(momPos);
        momModel->hide();
        thirdpersonCam->show();
        instruct(firstInstruction);
        listen(_po1->_objEvent, &level6Script::afterFirstPick);
    }

    void afterFirstPick() {
        washroomCam->show();
        thirdpersonCam->hide();
        mmAudio->pickUpSoundPlay();
        disarmPick(sprayTable);
        start(waitSpray());
    }

    Routine waitSpray() {
        sprayTable->get<GlowingMaterial_Setting>().Remove_Glowing();
        sprayHandObj->hide();
        sprayTable->show();
        // The bottle is back on the table as scenery, and with its collider off it no longer takes
        // part in collisions or ray hits.
        sprayTable->get<BoxCollider>().disable();
        _IK->ikActive = false;
        fpsController->hide();
        if (_instance<InstructionsController>()) momModel->show();
        setFlag(momModel, "perfume");
        co_await seconds(10);
        _IK->ikActive = false;
        momModel->hide();
        // Cleared while the model is hidden, so that "perfume" is no longer set when LotionPicked
        // shows the same model and sets "lotion".
        setFlag(momModel, "perfume", false);
        washroomCam->hide();
        thirdpersonCam->show();
        fpsController->show();
        co_await seconds(0.5F);
        // Armed here and not in onStart, so the lotion's handler comes after the spray scene has
        // ended and the player's camera is back.
        armPick(lotion, &level6Script::LotionPicked);
        instruct(thirdInstruction);
    }

    // The level ends on this close-up.
    void LotionPicked() {
        disarmPick(lotion);
        if (_instance<InstructionsController>()) washroomCam->show();
        thirdpersonCam->hide();
        fpsController->hide();
        // The model is the one from the spray scene, so what it held there must go before it is
        // shown again.
        bodySprayLeftHand->hide();
        bodySprayRightHand->hide();
        momModel->show();
        setFlag(momModel, "lotion");
        start(WaitSuccess());
    }

    Routine WaitSuccess() {
        co_await seconds(6);
        succeed();
    }
};
REGISTER_COMPONENT(level6Script)

}  // namespace bloom
