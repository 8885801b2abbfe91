/*
 * Plays the handover of a report during a reception talk by swapping which copies are visible in
 * time with the animations. A narration line calls GiveSlip, which starts GivingReport, which in
 * turn starts GivingSlip, so the report is on the desk before the receptionist reaches for it.
 */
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
        listen(_pO->_objEvent, &level16Radiology::objectPicked);
        onLine(narration1Module, 1, &level16Radiology::GiveSlip);
    }

    void GiveSlip() {
        momModel->get<Animator>().raiseFlag("give");
        start(GivingReport());
    }

    Routine GivingReport() {
        co_await seconds(2);
        reportMomHand->hide();
        reportReception->show();
        start(GivingSlip());
    }

    Routine GivingSlip() override {
        co_await seconds(1);
        receptionistAnimator->raiseFlag("take");
        // The paper on the desk and the one in the receptionist's hand are separate objects, so
        // hiding one as the other appears looks like picking it up.
        reportReception->hide();
        slipObjRecepHand->show();
        co_await seconds(3);
        receptionistAnimator->raiseFlag("return");
        co_await seconds(2);
        slipObjRecepHand->hide();
        reportReception->show();
        co_await seconds(1);
    }

    void afterTalk() override { start(completedd()); }
    void objectPicked() { start(completedd()); }
};
REGISTER_COMPONENT(level16Radiology)

}  // namespace bloom
