#include "levels/kit/calling_husband.h"

#include "core/interaction/glow.h"

namespace bloom {

// The bed stands where this level wants it before anything else starts.
void CallingHusband::onCreate() { props().bedQueen->setPosition(bedPos->position()); }

void CallingHusband::onStart() {
    playFrom(initPos);
    instruct("Pick up the phone and call your husband.");
    armPick(phone, &CallingHusband::afterObjectPick);
}

void CallingHusband::afterObjectPick() {
    sounds().pickUpSoundPlay();
    // She holds her own copy in the close-up, so the one in the walking mother's hand goes back in the cradle later.
    phone->get<pickableObject>().handChildObject->hide();
    freeHands();
    showAt(posedMother(), pos2);
    start(narrationWait());
}

Routine CallingHusband::narrationWait() {
    cutTo(blendCam);
    setFlag(posedMother(), "call");
    handPhone->show();
    co_await seconds(1);
    sounds().PhoneRingingPlay();
    co_await seconds(4);
    talk(levelNarration, &CallingHusband::afterCall);
}

void CallingHusband::afterCall() {
    cutBack(blendCam);
    instruct("Lay on the bed and take some rest.");
    // Back in its cradle, and out of play.
    phone->show();
    phone->get<GlowingMaterial_Setting>().Remove_Glowing();
    phone->get<pickableObject>().disable();
    phone->tag = "Untagged";
    handPhone->hide();
    setFlag(posedMother(), "talk", false);
    setFlag(posedMother(), "call", false);
    walkTo(checkPoint2, &CallingHusband::layingAnimfunc);
}

void CallingHusband::layingAnimfunc() {
    momPosCtrl->enable();
    momPosCtrl->setFlag("bedSleep", true);
    poseUnderParent();
    setFlag(posedMother(), "lay");
    start(layAnim());
}

Routine CallingHusband::layAnim() {
    shoes->show();
    refs().FeetToggling();
    cutTo(roomCam);
    co_await seconds(4.5F);
    co_await seconds(1);
    succeed();
}

}  // namespace bloom
