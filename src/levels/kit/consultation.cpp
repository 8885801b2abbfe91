/*
 * Runs the visit as a chain of callbacks and timed routines, from walking in to sitting, talking,
 * taking the file and leaving. The report is several separate objects, in her hand, across the
 * desk and in the doctor's hand, shown and hidden in turn as it moves.
 */
#include "levels/kit/consultation.h"

#include "engine/navigation/navigation.h"

namespace bloom {

void Consultation::setOff(Turn turn) {
    playFrom(initPos, turn);
    carry(report, reportIK);
    if (footSteps) footSteps->show();
}

Routine Consultation::sitAndTalk(Step afterDiscussion) {
    if (footSteps) footSteps->hide();
    showAt(posedMother(), pos2);
    setFlag(posedMother(), "talkSit");
    cutTo(sitCam);
    setFlag(maleDoctor, "talk");
    co_await seconds(1.5F);
    freeHands();
    report->hide();
    talk(levelNarration, afterDiscussion);
    talkBegan();
}

// The give gesture is held for half a second, and after another half second the copy in the hand
// gives way to the one on the table.
Routine Consultation::handOver() {
    nextButton().hide();
    refs().handsDummy->show();
    dummyHandReport->show();
    setFlag(refs().dummyReportIK, "giveReport");
    co_await seconds(0.5F);
    setFlag(refs().dummyReportIK, "giveReport", false);
    co_await seconds(0.5F);
    dummyHandReport->hide();
    dummyTableReport->show();
    nextButton().show();
}

Routine Consultation::readReport() {
    nextButton().hide();
    setFlag(maleDoctor, "takeSlip");
    co_await seconds(1);
    reportDocHand->show();
    dummyTableReport->hide();
    co_await seconds(4);
    setFlag(maleDoctor, "takeSlip", false);
    reportDocHand->hide();
    dummyTableReport->show();
    nextButton().show();
}

// The order matters: `readReport` takes up the table copy that `handOver` leaves showing.
Routine Consultation::handOverAndRead() {
    co_await handOver();
    co_await readReport();
}

void ConsultationTogether::goToTheDoctor(const std::string& instruction) {
    setOff(startTurn);
    instruct(instruction);
    walkTo(firstCheckPoint, &ConsultationTogether::EnteredRoom);
    onLine(levelNarration, 1, &ConsultationTogether::handOverAndRead);
}

void ConsultationTogether::seatHusband() {
    // His agent is off while he sits, though `onUpdate` still calls `husbandFollows` every frame;
    // `ReportPicked` turns it on again.
    husband().get<NavigationAgent>().disable();
    showAt(husband(), husbandSitPos);
    setFlag(husband(), "sitting");
}

Routine ConsultationTogether::EnteredRoom() {
    seatHusband();
    return sitAndTalk(&ConsultationTogether::afterDiscussion);
}

void ConsultationTogether::afterDiscussion() {
    refs().handsDummy->hide();
    setFlag(maleDoctor, "talk", false);
    // The step runs along the world's forward axis, not the way the seat faces, so `stepFromSeat`
    // has to suit how the room is laid out; a negative value steps backward.
    husband().setPosition(husbandSitPos->position() + axisForward * stepFromSeat);
    setFlag(husband(), "sitting", false);
    standAt(tempPos);
    cutBack(sitCam);
    instruct("Pick the reports file. ");
    dummyTableReport->hide();
    reportTableObj->show();
    armPick(reportTableObj, &ConsultationTogether::ReportPicked);
}

void ConsultationTogether::ReportPicked() {
    husband().get<NavigationAgent>().enable();
    instruct("Go to the main door and leave the hospital. ");
    if (footsteps2) footsteps2->show();
    walkTo(exitCheck, &ConsultationTogether::succeed);
}

}  // namespace bloom
