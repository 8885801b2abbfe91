/*
 * Brings her to the treadmill and hands over to onMachine, which can be reached in two ways. In
 * one, the checkpoint glides the camera into place and then offers the action button. In the
 * other, a trigger component reports the player, and a further checkpoint leads on.
 */
#include "levels/kit/treadmill.h"

#include "blocks/minigames/action_relay.h"
#include "core/interaction/glow.h"
#include "core/player/follow_camera.h"
#include "engine/ui/image.h"

namespace bloom {

REGISTER_COMPONENT(exercisePlayerDetect)

void TreadmillWalk::onStart() {
    momModel = refs().momBlend;
    thirdPerson = refs().thirdPerson;
    thirdPersonCam = refs().thirdPersonCam;
    casualButton = refs().casualButton;
    casualScript = props().casualScript->get<casualAction>();
    exerciseMachine = props().exerciseMachine;
    placeRig(initPos);
    instruct("Go to the treadmill.");
    resumePlay();
    checkPoint->show();
    listen(checkPoint->get<checkPointScript>()._checkEvent, &TreadmillWalk::CheckPointReached);
    casualButton->below("Icon").get<Image>().picture = actionSprite;
}

void TreadmillWalk::CheckPointReached() { start(CheckReached()); }

Routine TreadmillWalk::CheckReached() {
    // The follow camera is switched off for the glide, as both would move the same object;
    // ButtonClicked switches it on again.
    thirdPersonCam->get<ThirdPersonCamera>().disable();
    refs().fpsNonDrag->hide();
    co_await glide(thirdPersonCam, tpCamPos, animTime, &elapsedTime, "Lerping");
    instruct("Press the action button to start exercise machine.");
    casualButton->show();
    exerciseArea->get<GlowingMaterial_Setting>().enable();
    exerciseArea->get<GlowingMaterial_Setting>().Add_Glowing();
    // Listens only once the glide is over, so a press cannot start the exercise while the camera
    // is still moving.
    listen(casualScript->clickedEvent, &TreadmillWalk::ButtonClicked);
}

void TreadmillWalk::ButtonClicked() {
    hideTheButton();
    exerciseArea->get<GlowingMaterial_Setting>().Remove_Glowing();
    // Following again, so that the close-up that hides the camera also hides her, and only her twin on the belt shows.
    thirdPersonCam->get<ThirdPersonCamera>().enable();
    onMachine();
}

void TreadmillWalk::exerciseMachineDetected() {
    exerciseArea->hide();
    instruct("Get on the treadmil and do some exercise.");
    listen(_cps->_checkEvent, &TreadmillWalk::onMachine);
}

void exercisePlayerDetect::onTriggerEnter(Object& other) {
    // Other objects can enter the trigger too, so only the one tagged as the player counts.
    if (other.tag == "Player") exerciseLevel->exerciseMachineDetected();
}

}  // namespace bloom
