#include <fmt/core.h>
#include <gtest/gtest.h>

#include "blocks/minigames/pair_sorting.h"
#include "blocks/minigames/slot_sorting.h"
#include "blocks/minigames/tidying.h"
#include "core/flow/level_conductor.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "playtest/dragging.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

class PuzzleLevels : public testing::Test {
protected:
    // Past her opening words, to where the puzzle begins.
    void open(int level) {
        session.game().openLevel(level);
        session.run(1);
        Tester(session).playUntil([&] {
            const Object* puzzle = world.top().find("Puzzle");
            return puzzle && puzzle->activeInHierarchy();
        });
    }
    // Once the level has slid in and nothing covers the thing.
    void tap(const Object& thing) {
        std::optional<vec2> point;
        // Where it shows on top, and where a tap takes it rather than something passing close in front of it.
        session.runUntil(
            [&] {
                point = pointToTouch(session, thing);
                const auto hit = point ? world.system<Physics>().pick(*point) : std::nullopt;
                return hit && &hit->object() == &thing;
            },
            5);
        ASSERT_TRUE(point) << thing.name << " cannot be reached";
        session.tap(*point);
    }
    int successes() { return world.instance<GamePlayManager>()->successCalls; }

    Session session;
    World& world = session.world();
};

TEST_F(PuzzleLevels, TidyingEndsOnceHoweverManyThingsArriveTogether) {
    for (const int level : {51, 71}) {
        open(level);
        const auto things = world.findAll<OrganizeMove>();
        ASSERT_GE(things.size(), 4U);
        for (OrganizeMove* thing : things) tap(thing->object());
        tap(things.back()->object());  // once more, while it is still on its way
        session.run(5);
        EXPECT_EQ(successes(), 1) << "level " << level;
        for (const OrganizeMove* thing : things)
            EXPECT_LT(glm::distance(thing->object().position(), thing->originalPos->position()), 1e-3F)
                << thing->object().name;
    }
}

TEST_F(PuzzleLevels, PairsFormOnlyFromTwinsAndTheBoxTakesFour) {
    open(72);
    const auto piece = [&](std::string_view name) -> Object& { return session.at(name); };
    const auto& level = dynamic_cast<const PairSorting&>(*world.findAll<PairSortMove>().front()->_LSP);
    tap(piece("Stripes"));
    tap(piece("Lilac"));  // not its twin: refused, and the sock stays chosen
    EXPECT_EQ(level.carryTag, "stripes");
    EXPECT_TRUE(piece("Lilac").get<BoxCollider>().enabled());
    EXPECT_TRUE(piece("Lilac/Warning").activeSelf());
    tap(piece("Stripes_R"));
    EXPECT_EQ(level.carryTag, "");
    EXPECT_FALSE(level.operateable);
    tap(piece("Lilac"));  // while the pair is boxed
    EXPECT_TRUE(piece("Lilac").get<BoxCollider>().enabled());
    session.runUntil([&] { return level.operateable; }, 5);
    EXPECT_FALSE(world.top().find("SocksAndMittens/Stripes_R")) << "the boxed pair is gone";

    for (const auto& [one, other] : {std::pair{"Lilac", "Lilac_R"}, {"Stars_R", "Stars"}, {"Butter", "Butter_R"}}) {
        tap(piece(one));
        tap(piece(other));
        session.runUntil([&] { return level.operateable || successes() > 0; }, 5);
    }
    session.run(1);
    EXPECT_EQ(successes(), 1);
}

TEST_F(PuzzleLevels, TheDishwasherRunsOnceThoughTheRackIsCheckedAgain) {
    open(53);
    auto& checker = session.at("LoadingTheDishwasher/Puzzle").get<SortChecker>();
    int reports = 0;
    checker.DoneEvent.add(&checker, [&] { ++reports; });
    Tester(session).playUntil([&] { return checker.succeeded; });
    session.run(1);
    const int before = reports;
    checker.CheckIt();  // a late drop or a second report of the full rack
    session.run(1);
    checker.CheckIt();
    session.run(10);
    EXPECT_GE(reports, before + 2) << "the full rack is reported at every check";
    EXPECT_EQ(successes(), 1);
}

// What went in dirty comes out clean: the run washes off every stain before the rack is shown.
TEST_F(PuzzleLevels, TheDishwasherWashesOffEveryStain) {
    const std::pair<int, std::vector<std::string>> levels[] = {
        {53, {"Plate1/Smear", "Plate2/Smear", "Mug1/Dregs", "Mug2/Dregs"}},
        {73, {"Bowl1/Soup", "Bowl2/Soup", "Fork/Sauce", "Spoon/Sauce"}},
    };
    for (const auto& [level, stains] : levels) {
        open(level);
        const Object& rack = session.at("Unloading");
        for (const std::string& stain : stains) EXPECT_TRUE(session.at(stain).activeInHierarchy()) << stain;
        Tester(session).playUntil([&] { return rack.activeInHierarchy(); });
        for (const std::string& stain : stains)
            EXPECT_FALSE(session.at(stain).activeInHierarchy()) << "level " << level << ": " << stain;
    }
}

// A drag that is cut short leaves the piece where it can be taken again, and the puzzle can still be finished. A pause
// does not cut a drag of this puzzle short, which heeds no panels: the finger lifting ends it.
TEST_F(PuzzleLevels, ADragCutShortCanBeTakenAgain) {
    open(53);
    Object& plate = session.at("Plate2");
    const Ref<DragPiece> drag = plate.get<DragPiece>();
    GamePlayManager& conductor = world.instance<GamePlayManager>();
    const std::vector<std::tuple<const char*, std::function<void()>, bool>> interruptions{
        {"a second finger",
         [&] {
             session.input().press(Session::strayFinger, {40, 600});
         },
         true},
        {"the window losing focus", [&] { session.input().loseFocus(); }, true},
        {"a pause", [&] { conductor.PauseGame(); }, false},
    };
    session.run(3);
    for (const auto& [what, interrupt, cuts] : interruptions) {
        std::optional<vec2> finger;
        session.runUntil([&] { return drag->atRest() && (finger = pointToTouch(session, plate)); }, 5);
        ASSERT_TRUE(finger) << what;
        session.input().press(Session::forefinger, *finger);
        session.run(0.2F);
        session.slide(*finger, *finger + vec2(-60, 120), 0.3F);
        ASSERT_TRUE(drag->held()) << what;
        interrupt();
        session.run(0.3F);
        EXPECT_EQ(drag->held(), !cuts) << what;
        session.input().release(Session::strayFinger);
        session.liftFingers();
        if (conductor.panelOn) conductor.ResumeGame();
        session.runUntil([&] { return drag->atRest(); }, 5);
        EXPECT_TRUE(drag->atRest()) << what;
    }
    Tester(session).finishLevel();
    EXPECT_EQ(successes(), 1);
}

// The apple's place in the briefcase lies within reach of the report's box, on the bed and on its way in: a filled
// place keeps its thing whatever else is packed after it, and the case shuts.
TEST_F(PuzzleLevels, APackedThingStaysPackedWhileOthersGoPastIt) {
    open(58);
    Object& applePlace = session.at("HePacksHisBriefcase/Puzzle/AppleSlot");
    session.run(1);
    for (const char* thing : {"Apple", "Notes", "Notebook", "Report"}) {
        Object& piece = session.at(fmt::format("HePacksHisBriefcase/Puzzle/{}", thing));
        Object& place = session.at(fmt::format("HePacksHisBriefcase/Puzzle/{}Slot", thing));
        session.runUntil([&] { return piece.get<DragPiece>().atRest(); }, 5);
        ASSERT_TRUE(carry(session, piece, [&] { return &place; })) << thing;
        session.run(0.5F);
        EXPECT_TRUE(applePlace.get<CheckObjectStatus>().currentObject) << "after the " << thing;
    }
    session.runUntil([&] { return successes() > 0; }, 10);
    EXPECT_EQ(successes(), 1);
}

}  // namespace
}  // namespace bloom
