#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/minigames/slot_sorting.h"
#include "blocks/minigames/vacuum.h"
#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/services/object_references.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

class HouseholdChores : public testing::Test {
protected:
    void playToSuccess(int level) {
        session.game().openLevel(level);
        Tester(session).playUntil([&] { return successes() > 0; });
    }
    int successes() { return world.instance<GamePlayManager>()->successCalls; }

    Session session;
    World& world = session.world();
};

// The vacuum game reports every piece from 95 % on, but the carpet is clean only once.
TEST_F(HouseholdChores, TheCarpetIsCleanOnceAndTheCleanerStopsFollowingTaps) {
    playToSuccess(57);
    VacuumCleaning& vacuum = *world.instance<VacuumCleaning>();
    vacuum._doneEvent.invoke();
    session.run(3);
    EXPECT_EQ(successes(), 1);
    EXPECT_FALSE(vacuum.get<MoveToClickPoint>().enabled());
}

// What comes out of the microwave is golden, in the hands and at its last place: the copy in the microwave, the one
// carried and the one served all wear the roasted skin.
TEST_F(HouseholdChores, DinnerComesOutOfTheMicrowaveRoasted) {
    const auto skins = [](const Object& dish) {
        std::vector<Colour> tints;
        for (const MeshRenderer* renderer : dish.allBelow<MeshRenderer>())
            for (const SharedMaterial& material : renderer->materials)
                if (material->name == "skin") tints.push_back(material->tint);
        return tints;
    };
    for (const auto& [level, root, roasted, served] :
         {std::tuple{34, "RoastChickenForDinner", Colour::hex(0xf0a24a), "Food"},
          std::tuple{63, "BakingTheFish", Colour::hex(0xf2b65a), "ShelfTray/Dish/Fish"}}) {
        playToSuccess(level);
        Object& food = session.at(std::string(root) + "/Food");
        for (const Object* dish : {&session.at("House/Kitchen/Microwave/Turntable/InOven"), &food,
                                   &*food.get<pickableObject>().handChildObject}) {
            const std::vector<Colour> tints = skins(*dish);
            ASSERT_FALSE(tints.empty()) << root << " " << dish->path();
            for (const Colour& tint : tints) EXPECT_EQ(tint, roasted) << root << " " << dish->path();
        }
        EXPECT_TRUE(session.at(std::string(root) + "/" + served).activeInHierarchy()) << root;
    }
}

// A clumsy player once shut the fridge again with the dish still inside, and nothing glowed to open it: the door now
// stays open until the dish is out.
TEST_F(HouseholdChores, TheFridgeCannotBeShutOnTheDishThatIsWanted) {
    for (const auto& [level, dish] : {std::pair{28, "IcedCoffee/IceBowl"},
                                      {34, "RoastChickenForDinner/Food"},
                                      {63, "BakingTheFish/Food"},
                                      {64, "FishAndSaladAreServed/Salad"}}) {
        SCOPED_TRACE(level);
        Session fresh;
        fresh.game().openLevel(level);
        Tester(fresh).playUntil([&, &dish = dish] {
            const Object* wanted = fresh.world().top().find(dish);
            return wanted && wanted->get<GlowingMaterial_Setting>().glowing();
        });
        const Object& door = fresh.at("House/Kitchen/Fridge/Door");
        EXPECT_TRUE(door.get<interactableObject>().action);
        EXPECT_NE(door.tag, "interactable");
    }
}

// The packing levels end through the puzzle's checker, which may report more than once: the bag's lid comes down half a
// second after the first report and only then, the suitcase has no lid of its own, and each level ends once. The bed
// gives up the colliders that each level takes away.
TEST_F(HouseholdChores, PackingEndsOnTheCheckersReportWithItsOwnLidAndBed) {
    struct Case {
        int level;
        std::string root;
        bool bagLid, boxOff;
    };
    for (const Case& each :
         {Case{75, "PackingTheBabysBag", true, true}, Case{76, "PackingForTheHospital", false, false},
          Case{58, "HePacksHisBriefcase", false, true}}) {
        SCOPED_TRACE(each.level);
        Session fresh;
        fresh.game().openLevel(each.level);
        const auto puzzleOut = [&] {
            const Object* puzzle = fresh.world().top().find(each.root + "/Puzzle");
            return puzzle && puzzle->activeInHierarchy();
        };
        Tester(fresh).playUntil(puzzleOut);
        Object& puzzle = fresh.at(each.root + "/Puzzle");
        Object& bed = *fresh.world().instance<ObjectReferences>()->bedQueen;
        EXPECT_FALSE(bed.get<MeshCollider>().enabled());
        EXPECT_EQ(bed.get<BoxCollider>().enabled(), !each.boxOff);

        const auto succeeded = [&] { return fresh.world().instance<GamePlayManager>()->successCalls; };
        const auto lidDown = [&] {
            return each.bagLid && fresh.at(each.root + "/Bag").get<Animator>().stateName() == std::string("shut");
        };
        auto& checker = puzzle.get<SortChecker>();
        const double reported = fresh.clock();
        checker.DoneEvent.invoke();
        fresh.run(0.3F);
        checker.DoneEvent.invoke();  // a later check that finds it full as well
        EXPECT_FALSE(lidDown());
        if (each.bagLid) {
            ASSERT_TRUE(fresh.runUntil(lidDown, 1));
            EXPECT_NEAR(fresh.clock() - reported, 0.5, 0.05);
        }
        ASSERT_TRUE(fresh.runUntil([&] { return succeeded() > 0; }, 3));
        EXPECT_NEAR(fresh.clock() - reported, each.level == 76 ? 1 : 1.5, 0.05);
        fresh.run(3);
        EXPECT_EQ(succeeded(), 1);
    }
}

}  // namespace
}  // namespace bloom
