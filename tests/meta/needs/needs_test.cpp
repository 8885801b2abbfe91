/*
 * Plays a level from chosen amounts of water and food, then checks how the two drain, what low
 * amounts do to her speed, the red screen and the refill panels, and what raises them again. The
 * amounts go in through the saved preferences before the level opens, and the same preferences are
 * read back afterwards. In between, the tests press buttons by path or steer her, and let the
 * session run for a number of seconds. A full meter is 500, which most of the expected sums are
 * built on.
 */
#include <gtest/gtest.h>

#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "core/player/third_person.h"
#include "core/services/reference_manager.h"
#include "engine/platform/preferences.h"
#include "meta/needs/need_meter.h"
#include "playtest/steering.h"
#include "playtest/tester.h"

using namespace bloom;

namespace {

// In the hospital, on the way to the scan desk.
struct Needs : testing::Test {
    static constexpr int level = 23;
    Session session;
    Preferences& saved = session.saved();

    // Both needs are marked as started, so the level takes up the stored amounts; the first test
    // leaves these keys unset and finds nearly full meters. With taught false, the lessons and the
    // gifts are still to come. It may be called again within a test, since it overwrites the
    // amounts and opens the level anew.
    void begin(float water, float food, bool taught = true) {
        for (const auto& [need, units] : {std::pair(Need::water, water), std::pair(Need::food, food)}) {
            saved.setFloat(keysOf(need).level, units);
            saved.setInt(keysOf(need).started, 1);
            for (const char* key : {keysOf(need).tutorialSeen, keysOf(need).giftGiven}) saved.setInt(key, taught);
        }
        session.game().openLevel(level);
        awaitControls();
    }
    void awaitControls() {
        // The fatal assertion needs a function that returns void, and on failure it leaves just
        // this helper.
        ASSERT_TRUE(session.runUntil([this] { return shown("FollowCamera"); }));
        session.run(0.2F);
    }
    void press(const std::string& button) {
        // Lets panels and buttons settle before the press. Anything read straight afterwards shows
        // the state at the press, with no further waiting by this helper.
        session.run(0.5F);
        session.press(button);
    }
    void watchVideo() {
        press("AdvertCard/Continue");
        session.run(3);
    }
    bool shown(const char* path) { return session.at(path).activeInHierarchy(); }
    float speed() { return session.at("Player").get<ThirdPersonMotor>().strafeRunningSpeed; }
    float water() const { return saved.getFloat("water"); }
    float food() const { return saved.getFloat("food"); }
    int gems() const { return saved.getInt("totalGems"); }
};

TEST_F(Needs, BeginFullAndDrainOnlyByALevelsBudget) {
    session.game().openLevel(level);
    awaitControls();
    // One unit of the 500 has drained by the time she can be controlled.
    EXPECT_EQ(water(), 499);
    session.run(2);
    EXPECT_EQ(water(), 498);
    EXPECT_EQ(food(), 499);
    session.run(140);
    EXPECT_EQ(water(), 500 - 62);
    EXPECT_EQ(food(), 500 - 34);
    // 438 of 500 is 87.6 percent, shown rounded as 88 on both the bar and the panel.
    EXPECT_EQ(session.at("WaterBar/Percent").get<Text>().text, "88 %");
    EXPECT_EQ(session.at("WaterPanel/PanelBar/Percent").get<Text>().text, "88 %");
}

TEST_F(Needs, TheRedScreenIsUpFromTheFirstFrameWhenWaterIsAlmostGone) {
    begin(8, 400);
    EXPECT_TRUE(shown("RedScreen"));
    // 60 is low enough for the red screen too, but there it comes with a delay, while at 8 it is
    // up at once.
    begin(60, 400);
    EXPECT_FALSE(shown("RedScreen"));
    session.run(2.5F);
    EXPECT_TRUE(shown("RedScreen"));
}

TEST_F(Needs, SlowHerDownAndOpenThePanelOfTheOneThatIsLacking) {
    // Each row starts at the two amounts and is looked at five seconds later. At 75 she is slowed
    // and the screen is red, but the water panel waits until about 50. With both at 49 she is
    // slowest and neither panel opens, though either need alone would open its own.
    const struct {
        float water, food, speed;
        bool red, waterPanel, foodPanel;
    } cases[] = {{75, 400, 1.3F, true, false, false},
                 {50, 400, 1.3F, true, true, false},
                 {400, 49, 1, true, false, true},
                 {49, 49, 0.7F, true, false, false},
                 {90, 90, 2.4F, false, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.water << " and " << each.food);
        begin(each.water, each.food);
        session.run(5);
        EXPECT_EQ(speed(), each.speed);
        EXPECT_EQ(shown("RedScreen"), each.red);
        EXPECT_EQ(shown("WaterPanel"), each.waterPanel);
        EXPECT_EQ(shown("FoodPanel"), each.foodPanel);
        // The drain stops at 49: the rows that start there must still hold 49 after five seconds.
        EXPECT_GE(std::min(water(), food()), 49);
    }
}

TEST_F(Needs, APanelOpensByItselfOnceAndGemsOrAVideoPutHerRight) {
    begin(49, 100);
    press("WaterPanel/CloseRefill");
    // Water is still at 49, yet the panel she closed must not come back by itself. Pressing the
    // bar below opens it by hand.
    session.run(3);
    EXPECT_FALSE(shown("WaterPanel"));

    press("WaterBar");
    // She has no gems yet, so this press must leave the water as it was.
    press("WaterPanel/Large");
    EXPECT_EQ(water(), 49);
    press("WaterPanel/WatchForGems");
    watchVideo();
    EXPECT_EQ(gems(), 100);
    press("WaterPanel/Small");
    // A second press in the same moment must not charge again: 100 - 15 is 85, where two purchases
    // would leave 70.
    session.tryPress(session.at("WaterPanel/Small"));
    session.run(3);
    EXPECT_EQ(gems(), 85);
    // A small refill is a third of a meter: 49 + 166.7 is about 215.7, with 3 units allowed for
    // the drain.
    EXPECT_NEAR(water(), 49 + 500.0F / 3, 3);
    EXPECT_EQ(speed(), 2.4F);
    EXPECT_FALSE(shown("RedScreen") || shown("WaterPanel"));

    press("FoodBar");
    press("FoodPanel/Video");
    watchVideo();
    // The range is 334 to 350. Half a meter on top of the starting 100 would be 350, less what
    // drained meanwhile. The gems stay at 85, so the video is the whole price.
    EXPECT_NEAR(food(), 342, 8);
    EXPECT_TRUE(shown("FoodCongrats"));
    EXPECT_FALSE(shown("FoodPanel"));
    EXPECT_EQ(gems(), 85);
}

TEST_F(Needs, DecliningGivesHalfAndGoesBackThreeLevels) {
    begin(49, 400);
    press("WaterPanel/Decline");
    session.run(6);
    EXPECT_EQ(session.world().system<LevelRoad>().level(), level - 3);
    // Half a meter is 250, and 49 + 250 is 299. The level drops from 23 to 20.
    EXPECT_NEAR(water(), 299, 5);
}

TEST_F(Needs, BothTutorialsTakeTurnsAndEachGiftIsGivenOnce) {
    begin(250, 250, false);
    for (const char* lesson : {"FoodLesson", "WaterLesson"}) {
        ASSERT_TRUE(session.runUntil([&] { return shown(lesson); }));
        press("Tutorial/OK");
    }
    press("WaterBar");
    EXPECT_EQ(gems(), 100);
    session.run(0.5F);
    // During the lesson the full refill cannot be pressed; the small one, under the spotlight,
    // can.
    EXPECT_FALSE(session.tryPress(session.at("WaterPanel/Full")));
    press("Spotlight/Small");
    // The hand goes at once, the dark screen two seconds later, and the skip button stays away.
    EXPECT_FALSE(shown("Spotlight/Pointing"));
    session.run(1.5F);
    EXPECT_TRUE(shown("Spotlight"));
    session.run(1);
    EXPECT_FALSE(shown("Spotlight") || shown("SkipButton"));
    press("WaterBar");
    // Had opening the panel given the 100 gems again, this would be 185. Instead just the 15 for
    // the lesson's refill are gone, and the next one leaves 70.
    EXPECT_EQ(gems(), 85);
    press("WaterPanel/Small");
    EXPECT_EQ(gems(), 70);

    // The level ends in the middle of the second lesson.
    press("FoodBar");
    // The food gift is 150 gems: 70 + 150 is 220.
    EXPECT_EQ(gems(), 220);
    session.world().instance<GamePlayManager>()->Success();
    session.run(2);
    EXPECT_FALSE(shown("Spotlight") || shown("FoodPanel") || shown("FoodBar"));
}

TEST_F(Needs, SheDrinksAgainAfterAWhileButEatsOnlyOnce) {
    begin(100, 100);
    Steering steering(session);
    Object &flask = session.at("ReceptionTray/Flask"), &pear = session.at("ReceptionTray/Food");
    IKControl& hands = session.world().instance<ReferenceManager>()->_IK;
    hands.release();  // she arrives with her report in her hand
    ASSERT_TRUE(steering.use(flask)) << steering.trouble;
    const float thirst = water();
    session.run(1);
    EXPECT_TRUE(shown("HeldFlask"));
    session.run(5);
    EXPECT_NEAR(water(), thirst + 500.0F / 3, 4);
    EXPECT_FALSE(hands.ikActive || flask.child(0).activeSelf());
    // The drink starts a second drain beside the first, within the same budget.
    const float drunk = water();
    session.run(4);
    // Four units go in four seconds, where the first test loses one unit in its first two seconds.
    EXPECT_EQ(water(), drunk - 4);

    // A close-up takes the camera away in the middle of a bite.
    ASSERT_TRUE(steering.use(pear)) << steering.trouble;
    const float hunger = food();
    session.run(0.5F);
    session.at("FollowCamera").hide();
    // Hiding the camera must free her hands at once, but the bite still counts: 120 units come in
    // and about 14 drain away by the check below.
    EXPECT_FALSE(hands.ikActive);
    session.at("FollowCamera").show();
    session.run(40);
    EXPECT_NEAR(food(), hunger + 120 - 14, 3);
    EXPECT_TRUE(flask.child(0).activeSelf());
    // Another go at it gives her nothing more.
    const float eaten = food();
    // The result is ignored on purpose, because the pear may or may not be usable again. What
    // matters is that food does not rise.
    steering.use(pear);
    session.run(3);
    EXPECT_LE(food(), eaten);
}

TEST_F(Needs, WithHerHandsFullSheDrinksAtOnceAndKeepsHold) {
    begin(400, 400);
    const IKControl& hands = session.world().instance<ReferenceManager>()->_IK;
    ASSERT_TRUE(hands.ikActive);
    ASSERT_TRUE(Steering(session).use(session.at("ReceptionTray/Flask")));
    session.run(3);
    // 400 + 166.7 would pass the top, so the meter stops at 500.
    EXPECT_NEAR(water(), 500, 3);
    EXPECT_TRUE(hands.ikActive);
}

TEST_F(Needs, NeverKeepALevelFromBeingFinished) {
    // The hardest start: both needs at the lowest level and both lessons still to come. The
    // verdict is left to finishLevel.
    begin(49, 49, false);
    Tester(session).finishLevel();
}

}  // namespace
