#include "levels/kit/phone_call.h"

#include "core/interaction/glow.h"

namespace bloom {

void PhoneCall::onStart() {
    rig().setPosition(initPos->position());
    if (turnsCamera) thirdpersonCam().setRotation(initPos->rotation());
    fpsController().show();
    thirdpersonCam().show();
    rig().show();
    instruct("Pick up the phone and call your husband.");
    armPick(phone, &PhoneCall::afterObjectPick);
}

void PhoneCall::afterObjectPick() {
    sounds().pickUpSoundPlay();
    // She holds her own copy in the close-up, so the one in the walking mother's hand goes back in the cradle later.
    phone->get<pickableObject>().handChildObject->hide();
    freeHands();
    blendModel().placeAt(pos2);
    blendModel().show();
    blendCam->show();
    start(narrationWait());
}

Routine PhoneCall::narrationWait() {
    thirdpersonCam().hide();
    refs().fpsNonDrag->hide();
    blendCam->show();
    setFlag(blendModel(), "call");
    handPhone->show();
    if (ringsFirst) {
        co_await seconds(1);
        sounds().PhoneRingingPlay();
        co_await seconds(4);
    } else {
        co_await seconds(2);
    }
    talk(levelNarration, &PhoneCall::afterCall);
}

void PhoneCall::hangUp() {
    thirdpersonCam().show();
    refs().fpsNonDrag->show();
    blendCam->hide();
    blendModel().hide();
    // Back in its cradle, and out of play.
    phone->show();
    phone->get<GlowingMaterial_Setting>().Remove_Glowing();
    phone->get<pickableObject>().disable();
    phone->tag = "Untagged";
    handPhone->hide();
    setFlag(blendModel(), "talk", false);
    setFlag(blendModel(), "call", false);
}

Routine PhoneCall::endingLevel() {
    co_await seconds(1);
    succeed();
}

}  // namespace bloom
