#include "blocks/dialogue/chat.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "levels/kit/scan_visit.h"

namespace bloom {

// The twenty-week visit: both of them see the gynaecologist, who sends her on for the big scan.
//
// The second half is the scan visit's, and this level names its parts as it knows them: the checkpoints at the
// radiologist's desk, bed and door are UCheck1 to UCheck3, and her seat there, the talk there, the trail there and the
// report on the table have names of their own, since the gynaecologist's room has a seat, a talk and a trail of its
// own under the plain names.
class Level_GynecologistAgain : public ScanVisit {
public:
    Ref<Object>& reportHand = slip;  // the report in her hand
    Ref<Object>& reportIK = slipIK;
    Ref<Object> husbandPos;
    Ref<Object> pos2;                      // her seat at the gynaecologist's desk
    Ref<Object>& uPos2 = ScanVisit::pos2;  // her seat at the radiologist's desk
    Ref<Object> tempPos, reportObjTable, checkPoint, husbandSitPos;
    Ref<Object> footSteps;  // the trail to the gynaecologist
    Ref<Object> sitCam;
    Ref<Object> levelNarration;  // the talk with the gynaecologist
    Ref<Object> maleDoctor;
    Ref<Object> reportTableObj;  // the file as it lies on his desk, out of the way while they talk
    Ref<Object>& footsteps2 = ScanVisit::footSteps;
    Ref<Object>& UCheck1 = firstCheckPoint;
    Ref<Object>& UCheck2 = checkPoint2;
    Ref<Object>& UCheck3 = checkPoint3;
    Ref<Object>& levelNarration2 = ScanVisit::levelNarration;  // the talk with the radiologist
    Ref<Object>& tableReportObjUltrasound = tableReportObj;
    SCENE_FIELDS(initPos, reportIK, husbandPos, pos2, doctorTarget, uPos2, tempPos, reportHand, reportObjTable,
                 checkPoint, husbandSitPos, footSteps, sitCam, levelNarration, maleDoctor, reportTableObj, footsteps2,
                 UCheck1, UCheck2, UCheck3, levelNarration2, momCam, ladyDoctorSit, ultrasoundCam, ladyDoctor, loadBar,
                 uremote, tableReportObjUltrasound, stoolAnim, stoolClip, stoolClip2, ultraSound)

    Level_GynecologistAgain() {
        firstInstruction = "Go to the Radiologist for ultrasound. ";
        secondInstruction = "Please lay on the bed for ultrasound. ";
        thirdInstruction = "Collect your report from table. ";
        fourthInstruction = "Leave the radiologist room. ";
    }

private:
    Ref<Object> thirdPerson, thirdPersonCam, momModel, husbandModel, momParent;
    Ref<ChatController> _NH;
    IKControl& mainIK() const { return hands(); }

    void onStart() override {
        _NH = chat();
        thirdPerson = refs().thirdPerson;
        thirdPersonCam = refs().thirdPersonCam;
        momModel = refs().momBlend;
        husbandModel = refs().husbandCharacter;
        momParent = refs().momParent;
        setOff(Turn::herOwn);
        showAt(husbandModel, husbandPos);
        husbandModel->get<NavigationAgent>().enable();
        husbandModel->get<CapsuleCollider>().trigger = false;
        instruct("Go to the Gynecologist Room.");
        footSteps->show();
        walkTo(checkPoint, &Level_GynecologistAgain::EnteredRoom);
    }

    void onUpdate() override { husbandFollows(); }

    void EnteredRoom() {
        stopWalking(husbandModel);
        husbandModel->placeAt(husbandSitPos);
        setFlag(husbandModel, "sitting");
        footSteps->hide();
        showAt(momModel, pos2);
        setFlag(momModel, "sitting");  // or she would stand in the chair for the whole talk
        cutTo(sitCam);
        start(narrationWait());
        setFlag(maleDoctor, "talk");
        mainIK().ikActive = false;
        reportHand->hide();
    }

    Routine narrationWait() {
        co_await seconds(1.5F);
        reportTableObj->hide();
        talk(levelNarration, &Level_GynecologistAgain::afterDiscussion);
    }

    // After the talk with the gynaecologist; the one at the radiologist's desk ends in afterDiscussionNew.
    void afterDiscussion() override {
        standAt(tempPos);
        reportTableObj->show();
        cutBack(sitCam);
        instruct("Pick the reports file. ");
        armPick(reportObjTable, &Level_GynecologistAgain::ReportPicked);
    }

    void ReportPicked() { goToTheRadiologist(); }

    void checkPointFunc() override { UcheckPoint1Func(); }

    void UcheckPoint1Func() {
        footsteps2->hide();
        sitAtTheDesk();
        footSteps->hide();
        start(narrationWaitNew());
    }

    Routine narrationWaitNew() {
        co_await seconds(1.5F);
        putPaperAway();
        _NH->_endEvent = {};  // the first talk's list is spent
        talk(levelNarration2, &Level_GynecologistAgain::afterDiscussionNew);
    }

    void afterDiscussionNew() { toTheBed(); }
};
REGISTER_COMPONENT(Level_GynecologistAgain)

}  // namespace bloom
