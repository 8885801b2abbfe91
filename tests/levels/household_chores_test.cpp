#include <gtest/gtest.h>

#include <algorithm>

#include "blocks/minigames/slot_sorting.h"
#include "blocks/minigames/vacuum.h"
#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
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

// The bag and the case shut as the last thing settles in, and stay shut in view for a moment before the success.
TEST_F(HouseholdChores, ThePackedCaseShutsInViewBeforeTheSuccess) {
    for (const auto& [level, rootName, lidPath] : {std::tuple{75, "PackingTheBabysBag", "Bag/Lid"},
                                                   std::tuple{76, "PackingForTheHospital", "Puzzle/Case/Lid"}}) {
        SCOPED_TRACE(level);
        const std::string root = rootName, lid = lidPath;  // lambdas below cannot capture the bindings
        Session fresh;
        fresh.game().openLevel(level);
        const auto at = [&](const std::string& path) -> Object& { return fresh.at(root + "/" + path); };
        const auto packed = [&] {
            const Object* puzzle = fresh.world().top().find(root + "/Puzzle");
            if (!puzzle || !puzzle->activeInHierarchy()) return false;
            const auto pieces = puzzle->allBelow<DragObject>();
            return SortChecker::IsAllTypeDone(puzzle->get<SortChecker>().emptyRows.at(0).emptyObjects) &&
                   std::ranges::all_of(pieces, &DragObject::atRest);
        };
        const auto shut = [&] { return std::abs(at(lid).localRotation().w) > 0.9997F; };  // within 3 degrees
        const auto succeeded = [&] { return fresh.world().instance<GamePlayManager>()->successCalls > 0; };

        Tester(fresh).playUntil(packed);
        EXPECT_FALSE(shut());
        const double lastIn = fresh.clock();
        ASSERT_TRUE(fresh.runUntil(shut, 2));
        EXPECT_LT(fresh.clock() - lastIn, 1) << "the lid waited";
        EXPECT_FALSE(succeeded()) << "the success came with the lid";
        const double closed = fresh.clock();
        ASSERT_TRUE(fresh.runUntil(succeeded, 5));
        EXPECT_GT(fresh.clock() - closed, 1) << "the shut case was not seen";
        EXPECT_TRUE(shut());
    }
}

}  // namespace
}  // namespace bloom
