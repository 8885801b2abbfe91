/*
 * Takes a player from the menu through the chapters on empty levels, and checks which scene and
 * level she reaches and what is saved. Flow adds the steps that several tests share: starting a
 * chapter from the map and skipping a level. A press that leads to another scene only begins the
 * change, so the tests wait for the next scene before they read where she is. Some call the
 * conductor or the LevelRoad directly, to reach cases such as being told twice to move on.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/render/mesh_renderer.h"
#include "support/empty_levels.h"

namespace bloom {
namespace {

using testing::Contains;

class Flow : public EmptyLevels {
protected:
    // Works from the main menu and from the map alike: Play is pressed only where it can be, and
    // the wait after it lets the map come up. It ends with Start pressed and not with the level
    // loaded, so callers go on with awaitNextScene.
    void playChapter(int number) {
        if (session.tryPress(session.at("MainMenu/Play"))) session.run(1.2F);
        session.press(fmt::format("Chapter{}/Medallion", number));
        session.run(1.2F);
        session.press(fmt::format("Panels/Chapter{}Panel/Start", number));
    }
    // The skip is granted for an advert, which is watched here. Waiting for the next scene is left
    // to the caller.
    void skip() {
        session.press("SkipButton");
        watchAdvert();
    }
};

TEST_F(Flow, ANewPlayerNamesHerPlaysAChapterAndComesBackToTheMap) {
    session.game().openMenu();
    session.press("DailyReward/Close");
    session.press("NameField");
    // The backspaces go first, so that nothing already in the field stands before her name. Of the
    // twenty characters typed after them, the first ten are what is saved.
    session.input().type("\b\b\b\b\b\bWilhelmina the First");
    session.run(0.1F);
    EXPECT_TRUE(std::ranges::any_of(session.heard, [](const Session::Heard& sound) { return sound.clip == "ui/type"; }))
        << "her keys are heard";
    playChapter(1);
    awaitNextScene();
    EXPECT_EQ(saved.getString("player"), "Wilhelmina");

    // Levels count from 0 and the event names from 1, so level 0 reports Chapter1Level1Start.
    // Times(1) also catches an event that is sent twice.
    for (int level = 0; level <= 4; ++level) {
        ASSERT_EQ(levelInPlay(), level);
        EXPECT_EQ(world.sceneIndex(), level < 3 ? hospitalScene : houseScene);
        session.run(1.5F);
        win();
        EXPECT_THAT(analytics.events, Contains(fmt::format("Chapter1Level{}Start", level + 1)).Times(1));
        EXPECT_THAT(analytics.events, Contains(fmt::format("Chapter1Level{}Completed", level + 1)).Times(1));
    }
    // Winning level 4 moves the frontier to 5, the first level of the second chapter. The menu
    // therefore opens on the map, where Play cannot be pressed and the new medallion can.
    EXPECT_EQ(saved.getInt("unlockedMax"), 5);
    EXPECT_EQ(saved.getInt("rated"), 1);
    EXPECT_FALSE(shows("Chapter2/Lock"));
    EXPECT_TRUE(shows("Chapter2/Glow"));
    EXPECT_FALSE(session.tryPress(session.at("MainMenu/Play")));
    EXPECT_TRUE(session.tryPress(session.at("Chapter2/Medallion")));
}

// At the first level of a chapter the menu opens on the map, however the player came there; further on, on the menu.
TEST_F(Flow, TheMenuOpensOnTheMapAtTheStartOfAChapter) {
    openMenuAt(5);  // a saved game that finished the first chapter, opened anew
    EXPECT_FALSE(session.tryPress(session.at("MainMenu/Play")));
    EXPECT_TRUE(shows("Chapter2/Glow"));
    playChapter(2);
    awaitNextScene();
    // From level 5 the win leads to 6, inside the chapter, which is why going home now ends on the
    // main menu.
    win();
    session.press("PauseButton");
    session.press("PausePanel/Home");
    awaitNextScene();
    EXPECT_TRUE(session.tryPress(session.at("MainMenu/Play")));
}

TEST_F(Flow, AChapterAheadOfTheFrontierStartsNothing) {
    openMenuAt(3);
    session.press("MainMenu/Play");
    session.press("Chapter3/Medallion");
    EXPECT_TRUE(shows("LockMessage"));
    EXPECT_FALSE(shows("Chapter3Panel"));
    session.press("Chapter2/Medallion");
    // The frontier is 3, still in the first chapter. The second chapter's panel opens, unlike the
    // third's, but its Start must lead nowhere; two seconds give a wrongly started load time to
    // show.
    session.press("Chapter2Panel/Start");
    session.run(2);
    EXPECT_EQ(world.sceneIndex(), menuScene);
    session.press("Chapter2Panel/Back");
    session.run(1.5F);
    playChapter(1);
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 3);
}

TEST_F(Flow, AReplayGoesOnWhereItStoppedAndLeavesTheFrontierAlone) {
    // The saved number counts from the chapter's first level, so 2 in a chapter that begins at 0
    // is level 2.
    saved.setInt("localLevel1", 2);
    openMenuAt(5);
    playChapter(1);
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 2);
    skip();
    awaitNextScene();
    session.press("PauseButton");
    session.press("PausePanel/Home");
    awaitNextScene();
    playChapter(1);
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 3);
    // These are levels 3 and 4, the chapter's last two. With them the replay is complete, and the
    // next one begins again at 0.
    win();
    win();
    EXPECT_EQ(world.sceneIndex(), menuScene);
    playChapter(1);
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 0);
    EXPECT_EQ(saved.getInt("currentLevel"), 5);
    EXPECT_EQ(saved.getInt("unlockedMax"), 5);
}

TEST_F(Flow, TheRoadLeadsThroughEveryLevelAndThenLetsTheLastChapterBeReplayed) {
    auto& road = world.system<LevelRoad>();
    std::vector<int> beforeMenu;
    for (const Chapter& chapter : chapters) {
        ASSERT_EQ(road.enter(chapter), chapter.first);
        // Each level is recorded as skipped before the road advances. When the answer is the menu,
        // the road already stands on the next chapter's first level, or on 97, one past the last
        // level of all.
        do road.recordSkip();
        while (road.advance() != menuScene);
        beforeMenu.push_back(road.level());
    }
    EXPECT_THAT(beforeMenu, testing::ElementsAre(5, 22, 55, 82, 97));
    EXPECT_EQ(road.frontier(), 97);
    // A replay falls back three levels, but never out of its chapter, and never forwards.
    for (const auto& [from, to] : {std::pair{82, 82}, {84, 82}, {85, 82}, {90, 87}, {97, 94}}) {
        // The key holds the distance from level 82: 90 is saved as 8 and falls back to 87, while
        // 84 would come to 81 and is held at 82.
        saved.setInt("localLevel5", from - 82);
        ASSERT_EQ(road.enter(chapters[4]), from);
        EXPECT_EQ(road.fallBack(3), houseScene);
        EXPECT_EQ(road.level(), to) << "from " << from;
        EXPECT_EQ(road.enter(chapters[4]), to) << "the chapter's next replay begins there too";
    }
}

TEST_F(Flow, ASceneMovesOnOnceHoweverManyWaysItIsTold) {
    openLevel(10);
    skip();
    session.run(1);
    // The skip has already set the move going, so these three calls must add nothing. The five
    // seconds after the arrival give a second move time to show itself.
    conductor().Success();
    conductor().nextLevel();
    conductor().nextLevel();
    awaitNextScene();
    session.run(5);
    EXPECT_EQ(levelInPlay(), 11);
    EXPECT_EQ(saved.getInt("unlockedMax"), 11);
    EXPECT_THAT(analytics.events, Contains("Chapter2Level6Completed").Times(1));

    // The second call must not count the surprise again.
    conductor().Success();
    conductor().Success();
    EXPECT_EQ(saved.getInt("surprise"), 1);
    session.press("SuccessPanel/Collect");
    session.press("SuccessPanel/Next");
    awaitNextScene();
    session.run(5);
    EXPECT_EQ(levelInPlay(), 12);
    EXPECT_EQ(saved.getInt("totalGems"), 20);
}

TEST_F(Flow, PausingStopsTimeAfterASecondAndLeavingDiscardsAHeldScene) {
    openLevel(5);
    session.press("PauseButton");
    session.run(0.6F);
    // At 0.6 seconds time still runs and Resume cannot be pressed yet; at 1.1 both have changed.
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_FALSE(session.tryPress(session.at("PausePanel/Resume")));
    session.run(0.5F);
    EXPECT_EQ(world.timeScale, 0);
    session.press("PausePanel/Resume");
    session.run(0.6F);
    EXPECT_EQ(world.timeScale, 1);
    EXPECT_FALSE(world.system<Audio>().paused() || conductor().panelOn);

    // The hospital is held ready when she leaves. If leaving did not discard it, allowing it would
    // bring up the hospital in place of the menu.
    world.holdScene("Hospital");
    session.press("PauseButton");
    session.press("PausePanel/Home");
    world.allowHeldScene();
    awaitNextScene();
    EXPECT_EQ(world.sceneIndex(), menuScene);

    // So do a skip and a declined refill.
    openLevel(5);
    world.holdScene("Hospital");
    skip();
    world.allowHeldScene();
    awaitNextScene();
    EXPECT_EQ(world.sceneIndex(), puzzleScene);
    EXPECT_EQ(levelInPlay(), 6);

    openLevel(5);
    world.holdScene("CasualLevels");
    // This is no replay, so the fall may leave the chapter: 5 - 3 = 2, which lies in the first one
    // and in the hospital.
    conductor().goBackThreeLevels();
    world.allowHeldScene();
    awaitNextScene();
    EXPECT_EQ(world.sceneIndex(), hospitalScene);
    EXPECT_EQ(levelInPlay(), 2);
}

TEST_F(Flow, LeavingDuringThePausesFirstSecondDoesNotStopTheLoad) {
    openLevel(14);
    session.press("PauseButton");
    // The pause has yet to stop time when this load begins. Were it to do so afterwards, the load
    // could hang; instead 14 - 3 = 11 is reached.
    conductor().goBackThreeLevels();
    awaitNextScene();
    EXPECT_EQ(levelInPlay(), 11);
}

TEST_F(Flow, AMissingLevelLeadsToTheMenuWithAMessageAndTheProgressKept) {
    // Level 10 is won as usual and the next one has no description. The win still counts, so the
    // frontier stands at 11 although the level cannot be opened.
    std::filesystem::remove(folder / "levels/011-empty.yaml");
    openLevel(10);
    conductor().Success();
    session.press("SuccessPanel/Next");
    session.run(3);
    EXPECT_EQ(world.sceneIndex(), menuScene);
    EXPECT_TRUE(shows("Overlay/Notice"));
    EXPECT_FALSE(shows("Overlay/LoadingPanel"));
    EXPECT_EQ(saved.getInt("unlockedMax"), 11);

    // The road ends at 97, so no level has this number, and the house gives way to the menu.
    saved.setInt("currentLevel", 400);
    world.loadScene(houseScene);
    session.run(1);
    EXPECT_EQ(world.sceneIndex(), menuScene);
}

TEST_F(Flow, TheDevelopmentSwitchShapesTheHouseButMovesNoProgress) {
    session.game().openTestLevel(60);
    session.run(1);
    float belly = 0;
    // The largest weight over her meshes is taken, so it does not matter which of them carries the
    // shape.
    for (const MeshRenderer* mesh : session.at("Player").allBelow<MeshRenderer>())
        belly = std::max(belly, mesh->blendShape("belly"));
    EXPECT_EQ(belly, 60);
    EXPECT_TRUE(shows("Nursery/RockingHorse"));
    win();
    EXPECT_EQ(levelInPlay(), 61);
    // Play went on to level 61, yet none of these keys may even exist afterwards.
    for (const char* key : {"currentLevel", "unlockedMax", "babyDoor", "localLevel4"})
        EXPECT_FALSE(saved.has(key)) << key;
}

}  // namespace
}  // namespace bloom
