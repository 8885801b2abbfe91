#include "levels/kit/reception_visit.h"

#include "blocks/characters/followers.h"
#include "core/player/camera_switches.h"

namespace bloom {

void ReceptionVisit::onStart() {
    if (husbandPos) showAt(husband(), husbandPos);
    showAt(posedMother(), momPosInit);
    cutTo(level1AnimCam);
    listen(level1AnimCam->get<camAnimFunc>()._camEvent, &ReceptionVisit::levelCamFunc);
}

void ReceptionVisit::levelCamFunc() {
    level1AnimCam->hide();
    playFrom(momPosInit);
    walkTo(firstCheckPoint, &ReceptionVisit::checkPoint1Called);
    instruct(firstInstruction);
    if (husbandPos) start(HusbandWalk());
}

Routine ReceptionVisit::HusbandWalk() {
    listen(reachPoint->get<HusbandReached>().reachedEvent, [this] { stopWalking(husband()); });
    co_await seconds(1);
    sendTo(husband(), reachPoint);
}

void ReceptionVisit::checkPoint1Called() {
    showAt(posedMother(), momPosCounter);
    momCam->show();
    placeRig(momPosCounter);
    receptionistAnimator->raiseFlag("standUp");
    setFlag(posedMother(), talkFlag);
    start(waiting());
}

Routine ReceptionVisit::waiting() {
    co_await seconds(pauseBeforeTalk);
    talk(narration1Module, &ReceptionVisit::afterTalk);
}

Routine ReceptionVisit::GivingSlip() {
    momCam->get<momCamSwitcher>().fwrMov();
    setFlag(posedMother(), talkFlag, false);
    co_await seconds(2);
    receptionistAnimator->raiseFlag("slipStanding");
    slipObjRecepHand->show();
    co_await seconds(1);
    receptionistAnimator->clearFlag("slipStanding");
    co_await seconds(1);
    receptionistAnimator->clearFlag("standUp");
    slipObjRecepHand->hide();
}

}  // namespace bloom
