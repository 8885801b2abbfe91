/*
 * Opens a level whose entry object stands in the house scene, brings David to its checkpoint and
 * expects the puzzle scene with the same level number. The level's file has to be written before
 * the level opens. One test lets the puzzle scene wait for four seconds before he arrives; the
 * other starts it in the first frames.
 */
#include <gmock/gmock.h>

#include "core/services/reference_manager.h"
#include "levels/kit/puzzle_entry.h"
#include "support/empty_levels.h"

namespace bloom {
namespace {

// David walks from the bedroom to a room of the house; the puzzle scene waits behind him until he is there.
class PuzzleEntries : public EmptyLevels {
protected:
    // The single braces take the script's name, and the doubled ones come out single, as YAML
    // maps. Level 5 goes to 005-empty.yaml.
    void writeEntry(int level, std::string_view script) {
        writeFile(fmt::format("{}/levels/{:03}-empty.yaml", folder.path, level), fmt::format(R"(name: Entry
components:
  {}: {{initPos: Start, checkPoint: There}}
children:
  - {{name: Start, at: /House/Bedroom/Spots/Middle}}
  - {{name: There, use: markers/checkpoint, at: /House/Kitchen/Spots/Middle}}
)",
                                                                                             script));
    }
    PuzzleEntry& entry() { return session.at("Entry").get<PuzzleEntry>(); }
    void arrive() {
        world.instance<ReferenceManager>()->thirdPerson->setPosition(session.at("Entry/There").position());
    }
    bool quiet() { return world.instance<PersistentCanvas>()->noEventMain; }
};

struct Entry {
    int level;
    const char* script;
    bool quietFromTheStart;  // no level-start event from the house
};

class EachPuzzleEntry : public PuzzleEntries, public testing::WithParamInterface<Entry> {};

TEST_P(EachPuzzleEntry, HoldsThePuzzleSceneUntilHeArrivesWhichThenGoesOnWithTheSameLevel) {
    const auto [level, script, quietFromTheStart] = GetParam();
    writeEntry(level, script);
    openLevel(level);
    session.run(4);
    EXPECT_EQ(world.sceneIndex(), houseScene);
    EXPECT_TRUE(world.holdsScene());
    EXPECT_EQ(quiet(), quietFromTheStart);

    arrive();
    // This reference goes empty when the house's conductor is destroyed, which tells its end apart
    // from the coming of a new one.
    const Ref<GamePlayManager> house = conductor();
    ASSERT_TRUE(session.runUntil([&] { return !house; }, 1));
    EXPECT_EQ(world.sceneIndex(), puzzleScene);
    EXPECT_EQ(levelInPlay(), level);
    EXPECT_TRUE(quiet());
    // Four more seconds give a late or repeated start event time to show, since the count below is
    // exact.
    session.run(4);
    EXPECT_THAT(analytics.events, testing::Contains(testing::HasSubstr("Start")).Times(quietFromTheStart ? 0 : 1));
}

INSTANTIATE_TEST_SUITE_P(Both, EachPuzzleEntry,
                         testing::Values(Entry{5, "EggLevelStart", true}, Entry{30, "Level_BookStart", false}),
                         [](const auto& entry) { return std::string(entry.param.script); });

TEST_F(PuzzleEntries, ArrivingInTheFirstFramesStillLeadsIntoThePuzzle) {
    writeEntry(5, "EggLevelStart");
    session.game().openLevel(5);
    ASSERT_TRUE(session.runUntil([&] { return session.world().find("Entry"); }, 3));
    // Called directly, as soon as the entry exists, with no wait for the puzzle scene.
    entry().StartEggLevel();
    ASSERT_TRUE(session.runUntil([&] { return world.sceneIndex() == puzzleScene; }, 1));
    EXPECT_EQ(levelInPlay(), 5);
}

}  // namespace
}  // namespace bloom
