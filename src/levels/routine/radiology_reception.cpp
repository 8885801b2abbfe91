#include "levels/kit/reception_visit.h"

namespace bloom {

// At the scan desk she hands her report over, and the receptionist reads it while they talk.
class level16Radiology : public ReceptionVisit {
public:
    Ref<Object> reportMomHand, reportReception;
    Ref<pickableObject> _pO;
    SCENE_FIELDS_AFTER(ReceptionVisit, reportMomHand, reportReception, _pO)

    level16Radiology() : ReceptionVisit("momTalk", 0.5F) {}

private:
    void onStart() override {
        ReceptionVisit::onStart();
        onLine(narration1Module, 1, &level16Radiology::GivingReport);
        listen(_pO->_objEvent, &level16Radiology::afterTalk);
    }

    Routine GivingReport() {
        setFlag(posedMother(), "give");
        co_await seconds(2);
        reportMomHand->hide();
        reportReception->show();
        co_await seconds(1);
        receptionistAnimator->raiseFlag("take");
        reportReception->hide();
        slipObjRecepHand->show();
        co_await seconds(3);
        receptionistAnimator->raiseFlag("return");
        co_await seconds(2);
        slipObjRecepHand->hide();
        reportReception->show();
    }

    void afterTalk() override { succeedAfter(1); }
};
REGISTER_COMPONENT(level16Radiology)

}  // namespace bloom
