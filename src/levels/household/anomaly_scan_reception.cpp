/*
 * Adds a slip to the reception visit: once the talk is over it is handed across, and picking it up
 * starts the closing routine.
 */
#include "engine/base/log.h"
#include "levels/kit/reception_visit.h"

namespace bloom {

// Halfway there: they sign in together for the anomaly scan.
class Level_AnomalyScan : public ReceptionVisit {
public:
    Ref<Object> slipObj;
    std::string secondInstruction;
    SCENE_FIELDS_AFTER(ReceptionVisit, slipObj, secondInstruction)

    Level_AnomalyScan() : ReceptionVisit("momTalk", 1.5F) {}

private:
    void afterTalk() override {
        instruct(secondInstruction);
        start(offerSlip());
    }

    Routine offerSlip() {
        co_await GivingSlip();
        // GivingSlip has to finish first, so the slip is not there to be picked while it is still
        // being given.
        slipObj->show();
        armPick(slipObj, &Level_AnomalyScan::objectPicked);
    }

    void objectPicked() {
        log::info("slipPicked");
        start(completedd());
    }
};
REGISTER_COMPONENT(Level_AnomalyScan)

}  // namespace bloom
