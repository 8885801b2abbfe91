/*
 * Runs the scan visit as a chain in which each step arms the next through a walk, a talk, a timer
 * or a pick. The desk leads to the bed, and the timed scan ends by sending the doctor back to her
 * desk. The chain then rests until doctorBack is called, which lays out the report; picking that
 * up opens the way to the door. Steps share their state through animator flags, so a flag raised
 * in one is often lowered in another.
 */
#include "levels/kit/scan_visit.h"

#include "core/player/camera_switches.h"

namespace bloom {

void ScanVisit::setOff(Turn turn) {
    playFrom(initPos, turn);
    carry(slip, slipIK);
}

void ScanVisit::putPaperAway() {
    freeHands();
    slip->hide();
}

void ScanVisit::goToTheRadiologist() {
    instruct(firstInstruction);
    footSteps->show();
    walkTo(firstCheckPoint, &ScanVisit::checkPointFunc);
}

void ScanVisit::checkPointFunc() {
    sitAtTheDesk();
    start(narrationWait());
}

// A level that sets changeCostume must also set momModelRenderer, which is optional otherwise, and
// that renderer needs at least one material.
void ScanVisit::sitAtTheDesk() {
    if (changeCostume) momModelRenderer->materials.at(0) = New_Material;
    showAt(posedMother(), pos2);
    setFlag(posedMother(), "sitting");
    cutTo(momCam);
    footSteps->hide();
}

Routine ScanVisit::narrationWait() {
    co_await seconds(1.5F);
    putPaperAway();
    talk(levelNarration, &ScanVisit::afterDiscussion);
}

void ScanVisit::afterDiscussion() { toTheBed(); }

void ScanVisit::toTheBed() {
    momCam->get<momCamSwitcher>().momCamOff();
    resumePlay();  // she gets up where she sat down
    instruct(secondInstruction);
    walkTo(checkPoint2, &ScanVisit::secondCheck);
}

void ScanVisit::secondCheck() {
    cutTo(ultrasoundCam);
    if (const auto line = world().instance<InstructionsController>()) line->DisappearInstruction();
    ladyDoctor->hide();
    ladyDoctorSit->show();
    if (shoesMain) shoesMain->show();
    refs().FeetToggling();
    poseUnderParent();
    setFlag(posedMother(), "lay");
    refs().momParent->get<Animator>().enable();
    setFlag(refs().momParent, "ultrasoundBed");
    start(afterUltrasound());
}

// scan() is awaited, so an override's length moves everything after it. With the scan below, she
// begins to get up after 3 + 1.5 + 4 + 2 + 1 = 11.5 seconds.
Routine ScanVisit::afterUltrasound() {
    loadBar->show();
    co_await seconds(3);
    stoolAnim->play(stoolClip);
    co_await seconds(1.5F);
    co_await scan();
    // Started, not awaited: the doctor sets off while she is still getting up.
    start(CancellingGetUp());
    sendTo(ladyDoctorSit, doctorTarget);
}

Routine ScanVisit::scan() {
    setFlag(ladyDoctorSit, "ultrasound");
    uremote->show();
    ultraSound->play();
    co_await seconds(4);
    ultraSound->stop();
    setFlag(ladyDoctorSit, "ultrasound", false);
    uremote->hide();
    stoolAnim->play(stoolClip2);
    co_await seconds(2);
}

Routine ScanVisit::CancellingGetUp() {
    co_await seconds(1);
    // "getUp" rises before "lay" falls, so the two are not both down in between, and it is lowered
    // half a second later.
    setFlag(posedMother(), "getUp");
    setFlag(posedMother(), "lay", false);
    setFlag(refs().momParent, "ultrasoundBed", false);
    co_await seconds(0.5F);
    setFlag(posedMother(), "getUp", false);
}

void ScanVisit::doctorBack() {
    if (std::exchange(reportLaidOut, true)) return;  // a second report would end the level twice
    if (shoesMain) shoesMain->hide();
    loadBar->hide();
    cutBack(ultrasoundCam);  // she gets up by the bed, where she lay down
    ladyDoctorSit->hide();
    ladyDoctor->show();
    tableReportObj->show();
    armPick(tableReportObj, &ScanVisit::tableReportFunc);
    instruct(thirdInstruction);
}

// The door's checkpoint gets its listener only here, so walking there without the report does not
// end the level.
void ScanVisit::tableReportFunc() {
    disarmPick(tableReportObj);
    checkPoint3->show();
    instruct(fourthInstruction);
    _cps3 = checkPoint3->get<checkPointScript>();
    listen(_cps3->_checkEvent, &ScanVisit::exitLab);
}

}  // namespace bloom
