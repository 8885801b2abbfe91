#include "levels/kit/packing.h"

namespace bloom {

// She packs the baby's changing bag for the hospital.
class Level_BabyFoodBag : public Packing {
public:
    std::string instruction;
    SCENE_FIELDS_AFTER(Packing, instruction)

private:
    void begin() override {
        Packing::begin();
        instruct(instruction);
    }
    void unpacking() override {
        instruct("Put baby items into the bag.");
        briefcaseDummy->get<Animator>().trigger("open");
    }
    Routine Succeed() override {
        briefcaseDummy->get<Animator>().trigger("close");
        co_await seconds(2);  // the lid comes down, and she sees it zipped
        succeed();
    }
};
REGISTER_COMPONENT(Level_BabyFoodBag)

// She packs her own case for the hospital; the puzzle has a case of its own, so the one in the room steps aside.
class Level_SuitcasePacking : public Packing {
public:
    Ref<Animator> packedCase;  // the puzzle's own, with the trigger "close"
    SCENE_FIELDS_AFTER(Packing, packedCase)

private:
    void begin() override {
        Packing::begin();
        instruct("Go to your room and arrange items in the suitcase.");
    }
    void unpacking() override { briefcaseDummy->hide(); }
    Routine Succeed() override {
        packedCase->trigger("close");
        co_await seconds(2);
        succeed();
    }
};
REGISTER_COMPONENT(Level_SuitcasePacking)

// David packs his briefcase for work, from the things that lie about the bedroom.
class Level_Briefcase : public Packing {
public:
    Ref<Object> lootBriefcase, finalParticles;
    std::vector<Ref<Object>> dummyObjects;
    SCENE_FIELDS_AFTER(Packing, lootBriefcase, finalParticles, dummyObjects)

private:
    Object& playerCamera() const override { return refs().husbandArms; }
    void begin() override {
        playAsHusband(initPos);
        instruct("Go to your room and arrange items in the briefcase.");
    }
    void unpacking() override {
        for (const Ref<Object>& thing : dummyObjects) thing->hide();
    }
    Routine Succeed() override {
        setFlag(lootBriefcase, "close", true);
        co_await seconds(0.5F);
        setFlag(lootBriefcase, "close", false);
        co_await seconds(1);
        finalParticles->show();
        succeed();
    }
};
REGISTER_COMPONENT(Level_Briefcase)

}  // namespace bloom
