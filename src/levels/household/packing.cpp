#include "levels/kit/packing.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

// She packs the baby's changing bag for the hospital.
class Level_BabyFoodBag : public Packing {
public:
    std::string instruction;
    SCENE_FIELDS_AFTER(Packing, instruction)

private:
    void begin() override {
        close = true;
        Packing::begin();
        instruct(instruction);
    }
    void ArrangeItems() override {
        bedBoxColliderOff();
        instruct("Put baby items into the bag.");
        queenBed().disable();
        openPuzzle();
        briefcaseDummy->get<Animator>().trigger("open");
        controlsOff();
        log::debug("Called");
    }
    Routine Succeed() override {
        co_await seconds(0.5F);
        if (std::exchange(close, false)) briefcaseDummy->get<Animator>().trigger("close");
        co_await seconds(1);
        reportSuccess();
    }

    bool close = false;  // the bag's lid is still to come down
};
REGISTER_COMPONENT(Level_BabyFoodBag)

// She packs her own case for the hospital; the puzzle has a case of its own, so the one in the room steps aside.
class Level_SuitcasePacking : public Packing {
private:
    void begin() override {
        Packing::begin();
        instruct("Go to your room and arrange items in the briefcase.");
    }
    void ArrangeItems() override {
        queenBed().disable();
        openPuzzle();
        briefcaseDummy->hide();
        controlsOff();
    }
    Routine Succeed() override {
        co_await seconds(1);
        reportSuccess();
    }
};
REGISTER_COMPONENT(Level_SuitcasePacking)

// David packs his briefcase for work, from the things that lie about the bedroom.
class Level_Briefcase : public Packing {
public:
    Ref<Object> lootBriefcase, finalParticles;
    std::vector<Ref<Object>> dummyObjects;
    SCENE_FIELDS_AFTER(Packing, lootBriefcase, finalParticles, dummyObjects)

    Level_Briefcase() { husbandArmsCam = true; }

private:
    void begin() override {
        Packing::begin();
        instruct("Go to your room and arrange items in the briefcase.");
    }
    void ArrangeItems() override {
        for (const Ref<Object>& thing : dummyObjects) thing->hide();
        bedBoxColliderOff();
        if (world().instance<InstructionsController>()) queenBed().disable();
        openPuzzle();
        controlsOff();
    }
    Routine Succeed() override {
        setFlag(lootBriefcase, "close", true);
        co_await seconds(0.5F);
        setFlag(lootBriefcase, "close", false);
        co_await seconds(1);
        finalParticles->show();
        reportSuccess();
    }
};
REGISTER_COMPONENT(Level_Briefcase)

}  // namespace bloom
