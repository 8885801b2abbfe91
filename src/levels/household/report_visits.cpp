#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "levels/kit/consultation.h"

namespace bloom {

// After the scan she brings the report back to the gynaecologist, where he has kept her a seat.
class Level_ShowReport : public ConsultationTogether {
public:
    Ref<Object> narrationBoxNextButton;
    SCENE_FIELDS_AFTER(ConsultationTogether, narrationBoxNextButton)

    Level_ShowReport() : ConsultationTogether(0.3F) {}

private:
    Object& nextButton() const override { return narrationBoxNextButton; }
    void onStart() override {
        goToTheDoctor("Go back to the Gynecologist Room.");
        seatHusband();
    }
};
REGISTER_COMPONENT(Level_ShowReport)

// The last check-up: they walk in together and hear that all is well.
// It names the desk's checkpoint, the report in her hand and the file on the desk as it knows them.
class Level_FinalGyneVisit : public ConsultationTogether {
public:
    Ref<Object>& reportHand = report;
    Ref<Object>& reportObjTable = reportTableObj;
    Ref<Object>& checkPoint = firstCheckPoint;
    Ref<Object> husbandPos, chatBoxButton;
    SCENE_FIELDS(initPos, reportIK, husbandPos, pos2, tempPos, reportHand, reportObjTable, checkPoint, husbandSitPos,
                 footSteps, sitCam, levelNarration, maleDoctor, footsteps2, exitCheck, dummyHandReport,
                 dummyTableReport, reportDocHand, chatBoxButton)

    Level_FinalGyneVisit() : ConsultationTogether(0.35F, Turn::herOwn) {}

private:
    Object& nextButton() const override { return chatBoxButton; }
    Ref<Object> husbandModel;

    void onStart() override {
        husbandModel = refs().husbandCharacter;
        goToTheDoctor("Go to the Gynecologist Room.");
        showAt(husbandModel, husbandPos);
        husbandModel->get<NavigationAgent>().enable();
        husbandModel->get<CapsuleCollider>().trigger = false;
    }
};
REGISTER_COMPONENT(Level_FinalGyneVisit)

}  // namespace bloom
