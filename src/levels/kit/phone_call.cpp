#include "levels/kit/phone_call.h"

#include "core/interaction/glow.h"

namespace bloom {

void PhoneCall::onStart() {
    playFrom(initPos);
    instruct("Pick up the phone and call your husband.");
    armPick(phone, &PhoneCall::afterObjectPick);
}

void PhoneCall::afterObjectPick() {
    sounds().pickUpSoundPlay();
    // She holds her own copy in the close-up, so the one in the walking mother's hand goes back in the cradle later.
    phone->get<pickableObject>().handChildObject->hide();
    freeHands();
    showAt(posedMother(), pos2);
    start(narrationWait());
}

Routine PhoneCall::narrationWait() {
    finishInstructions();
    cutTo(blendCam);
    setFlag(posedMother(), "call");
    handPhone->show();
    if (ringsFirst) {
        co_await seconds(1);
        sounds().PhoneRingingPlay();
        co_await seconds(4);
    } else {
        sounds().phoneDialPlay();  // his number, and his phone ringing twice
        co_await seconds(2.3F);
    }
    talk(levelNarration, &PhoneCall::afterCall);
}

void PhoneCall::hangUp() {
    cutBack(blendCam);
    // Back in its cradle, and out of play.
    phone->show();
    phone->get<GlowingMaterial_Setting>().Remove_Glowing();
    phone->get<pickableObject>().disable();
    phone->tag = "Untagged";
    handPhone->hide();
    setFlag(posedMother(), "talk", false);
    setFlag(posedMother(), "call", false);
}

}  // namespace bloom
