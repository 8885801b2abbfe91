#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

// A visit to the gynaecologist's desk: she sits down with a report, and the doctor takes it and reads it.
class Consultation : public LevelScript {
public:
    Ref<Object> initPos, pos2, sitCam, levelNarration, maleDoctor;
    Ref<Object> reportIK, report;                                  // as she carries it
    Ref<Object> dummyHandReport, dummyTableReport, reportDocHand;  // as it crosses the desk
    OptionalRef<Object> footSteps;
    SCENE_FIELDS(initPos, pos2, sitCam, levelNarration, maleDoctor, reportIK, report, dummyHandReport, dummyTableReport,
                 reportDocHand, footSteps)

protected:
    // From initPos, with the report in her hand.
    void setOff(Turn turn = Turn::marker);
    virtual Object& nextButton() const = 0;  // the talk's next button, hidden while the report changes hands
    Routine sitAndTalk(Step afterDiscussion);
    virtual void talkBegan() {}

    // The talk cannot go on while one of these plays.
    Routine handOver();
    Routine readReport();
    Routine handOverAndRead();
};

// The same with her husband beside her; afterwards she takes the file and they go home.
class ConsultationTogether : public Consultation {
public:
    Ref<Object> firstCheckPoint, husbandSitPos, tempPos, reportTableObj, exitCheck;
    OptionalRef<Object> footsteps2;
    SCENE_FIELDS_AFTER(Consultation, firstCheckPoint, husbandSitPos, tempPos, reportTableObj, exitCheck, footsteps2)

protected:
    explicit ConsultationTogether(float stepFromSeat, Turn startTurn = Turn::marker)
        : stepFromSeat(stepFromSeat), startTurn(startTurn) {}

    void goToTheDoctor(const std::string& instruction);
    void seatHusband();

private:
    void onUpdate() override { husbandFollows(); }
    Routine EnteredRoom();
    void afterDiscussion();
    void ReportPicked();

    float stepFromSeat;
    Turn startTurn;
};

}  // namespace bloom
