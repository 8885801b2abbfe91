/*
 * Plays an opening camera shot, gives the player control for the walk to the first checkpoint,
 * then cuts to the counter for the talk. onStart() caches the scene's objects and adds the
 * listeners, and the later steps run from those events, so they rely on it having run.
 */
#include "levels/kit/reception_visit.h"

#include "blocks/characters/followers.h"
#include "core/player/camera_switches.h"

namespace bloom {

void ReceptionVisit::onStart() {
    _nh = chat();
    momModel = refs().momBlend;
    momAnimator = momModel->get<Animator>();
    thirdPerson = refs().thirdPerson;
    thirdPersonCam = refs().thirdPersonCam;
    fpsController = refs().fpsCanvas;
    _caf = level1AnimCam->get<camAnimFunc>();
    _cps1 = firstCheckPoint->get<checkPointScript>();
    // The husband is optional: without a start marker he isn't placed, `_HR` isn't looked up here
    // and HusbandWalk() never starts.
    if (husbandPos) {
        husbandModel = refs().husbandCharacter;
        showAt(husbandModel, husbandPos);
        _HR = reachPoint->get<bloom::HusbandReached>();
    }
    showAt(momModel, momPosInit);
    cutTo(level1AnimCam);
    listen(_caf->_camEvent, &ReceptionVisit::levelCamFunc);
    listen(_nh->_endEvent, &ReceptionVisit::afterTalk);
    listen(_cps1->_checkEvent, &ReceptionVisit::checkPoint1Called);
    if (_HR) listen(_HR->reachedEvent, &ReceptionVisit::HusbandReached);
}

void ReceptionVisit::levelCamFunc() {
    level1AnimCam->hide();
    playFrom(momPosInit);
    firstCheckPoint->show();
    instruct(firstInstruction);
    if (husbandPos) start(HusbandWalk());
}

Routine ReceptionVisit::HusbandWalk() {
    co_await seconds(1);
    sendTo(husbandModel, reachPoint);
}

void ReceptionVisit::HusbandReached() { stopWalking(husbandModel); }

void ReceptionVisit::checkPoint1Called() {
    showAt(momModel, momPosCounter);
    // The new camera comes on before the old one goes off, so there is no moment without a view.
    momCam->show();
    thirdPersonCam->hide();
    // The walking rig and its camera are moved to the counter too, so play can resume from there
    // after the talk.
    placeRig(momPosCounter);
    receptionistAnimator->raiseFlag("standUp");
    start(waiting());
    momAnimator->raiseFlag(talkFlag);
}

Routine ReceptionVisit::waiting() {
    co_await seconds(pauseBeforeTalk);
    narration1Module->show();
}

Routine ReceptionVisit::completedd() {
    co_await seconds(1);
    succeed();
}

Routine ReceptionVisit::GivingSlip() {
    momCam->get<momCamSwitcher>().fwrMov();
    setFlag(posedMother(), talkFlag, false);
    // The slip is in the receptionist's hand from 2 s to 4 s; `slipStanding` drops at 3 s, and
    // `standUp` only at the end.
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
