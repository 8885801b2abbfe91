#include "engine/navigation/navigation.h"
#include "levels/kit/scan_visit.h"

namespace bloom {

// The twenty-week visit: both of them see the gynaecologist, who sends her on for the big scan.
class Level_GynecologistAgain : public ScanVisit {
public:
    Ref<Object> husbandPos, checkPoint, firstFootSteps;
    Ref<Object> motherSitPos, husbandSitPos, sitCam, firstNarration, maleDoctor;
    Ref<Object> reportObjTable, tempPos;
    SCENE_FIELDS_AFTER(ScanVisit, husbandPos, checkPoint, firstFootSteps, motherSitPos, husbandSitPos, sitCam,
                       firstNarration, maleDoctor, reportObjTable, tempPos)

    Level_GynecologistAgain() {
        firstInstruction = "Go to the Radiologist for ultrasound. ";
        secondInstruction = "Please lay on the bed for ultrasound. ";
        thirdInstruction = "Collect your report from table. ";
        fourthInstruction = "Leave the radiologist room. ";
    }

private:
    Ref<Object> husbandModel;
    IKControl& mainIK() const { return hands(); }

    void onStart() override {
        husbandModel = refs().husbandCharacter;
        setOff(Turn::herOwn);
        showAt(husbandModel, husbandPos);
        husbandModel->get<NavigationAgent>().enable();
        instruct("Go to the Gynecologist Room.");
        firstFootSteps->show();
        walkTo(checkPoint, &Level_GynecologistAgain::EnteredRoom);
    }

    void onUpdate() override { husbandFollows(); }

    Routine EnteredRoom() {
        stopWalking(husbandModel);
        husbandModel->placeAt(husbandSitPos);
        setFlag(husbandModel, "sitting");
        firstFootSteps->hide();
        showAt(posedMother(), motherSitPos);
        setFlag(posedMother(), "sitting");
        cutTo(sitCam);
        setFlag(maleDoctor, "talk");
        mainIK().ikActive = false;
        putPaperAway();
        co_await seconds(1.5F);
        talk(firstNarration, &Level_GynecologistAgain::afterFirstTalk);
    }

    void afterFirstTalk() {
        setFlag(maleDoctor, "talk", false);
        standAt(tempPos);
        cutBack(sitCam);
        instruct("Pick the reports file. ");
        reportObjTable->show();
        armPick(reportObjTable, &Level_GynecologistAgain::ReportPicked);
    }

    // The file is the paper that she takes to the radiologist.
    void ReportPicked() {
        slip = reportObjTable->get<pickableObject>().handChildObject;
        goToTheRadiologist();
    }

    // At the radiologist's desk, and after the talk there: the scan visit's own steps.
    void checkPointFunc() override { UcheckPoint1Func(); }
    void UcheckPoint1Func() { ScanVisit::checkPointFunc(); }
    void afterDiscussion() override { afterDiscussionNew(); }
    void afterDiscussionNew() { ScanVisit::afterDiscussion(); }
};
REGISTER_COMPONENT(Level_GynecologistAgain)

}  // namespace bloom
