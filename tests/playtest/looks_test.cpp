#include <fmt/core.h>
#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/looks.h"

namespace bloom {
namespace {

// The game's own controls, each made from its template on a screen of its own over the menu, and some that only look
// like them.
class Looks : public testing::Test {
protected:
    Looks() {
        session.game().openMenu();
        session.run(0.5F);
        screen = &world.load(Data::parse(R"(
name: TestScreen
components: {Canvas: {sortOrder: 200}}
children:
  - {name: Action, use: ui/action_button}
  - {name: CoralHand, use: ui/action_button, position: [-400, 114, 0], args: {colour: f5818a}}
  - name: Flush
    use: ui/action_button
    position: [-700, 114, 0]
    args: {icon: ui/icons/drop, colour: 58b6ee}
    children: [{name: Hold, use: ui/tag, position: [0, 104, 0], args: {text: Hold, size: [110, 44], colour: 58b6ee}}]
  - {name: HoldTag, use: ui/tag, position: [-300, 0, 0], args: {text: Hold}}
  - {name: Water, use: needs/hud_bar, active: true, position: [150, -46, 0], args: {icon: ui/icons/drop, colour: 58b6ee}}
  - {name: Task, use: hud/task_bar, active: true, args: {icon: ui/icons/drop, colour: 58b6ee}}
  - {name: Gems, use: overlay/gem_counter}
  - {name: Small, use: needs/refill_offer, args: {text: +30 %, price: 15, icon: ui/icons/drop, iconSize: 46, colour: 58b6ee}}
  - {name: Pause, use: hud/pause_button}
  - {name: MiddlePause, use: ui/round_button, args: {icon: ui/icons/pause, size: 70}}
  - {name: Skip, use: ui/icon_button, args: {text: Skip, icon: ui/icons/video, size: [152, 58]}}
  - {name: Home, use: ui/icon_button, position: [0, -200, 0], args: {text: Home, icon: ui/icons/home, size: [320, 100]}}
)",
                                         "screen.yaml"));
        screen->below("Gems/Total").get<Text>().text = "1,250";
        screen->below("Water/Fill").get<Image>().fillAmount = 0.4F;
        session.step();
    }
    Look look(std::string_view name) { return lookOf(session, screen->below(name)); }

    Session session;
    World& world = session.world();
    Object* screen = nullptr;
};

TEST_F(Looks, EachControlIsToldByItsOwnLookAndNotByOneThatLooksAlike) {
    const vec2 size = session.input().screenSize();
    struct Case {
        const char* name;
        bool (*rule)(const Look&, vec2);
        bool holds;
    };
    const auto action = [](const Look& look, vec2) { return isActionButton(look); };
    const auto hold = [](const Look& look, vec2) { return isHoldButton(look); };
    const auto water = [](const Look& look, vec2 screen) { return isNeedsBar(look, "ui/icons/drop", screen); };
    const auto food = [](const Look& look, vec2 screen) { return isNeedsBar(look, "ui/icons/apple", screen); };
    const auto offer = [](const Look& look, vec2) { return isRefillOffer(look); };
    const auto wallet = [](const Look& look, vec2) { return isWallet(look); };
    const auto skip = [](const Look& look, vec2) { return isSkipButton(look); };
    const auto home = [](const Look& look, vec2) { return isHomeButton(look); };
    for (const Case& each : {
             Case{"Action", action, true},
             Case{"CoralHand", action, false},  // a level's own hand, on another colour
             Case{"Flush", action, false},
             Case{"Flush", hold, true},
             Case{"Action", hold, false},
             Case{"HoldTag", hold, false},  // the word alone, on no disc
             Case{"Water", water, true},
             Case{"Water", food, false},
             Case{"Task", water, false},  // a level's own bar, low on the screen
             Case{"Small", offer, true},
             Case{"Gems", offer, false},
             Case{"Gems", wallet, true},
             Case{"Water", wallet, false},  // its plus, without a gem
             Case{"Pause", isPauseButton, true},
             Case{"MiddlePause", isPauseButton, false},
             Case{"Skip", skip, true},
             Case{"Home", skip, false},
             Case{"Home", home, true},
             Case{"Pause", isStandingControl, true},
             Case{"Action", isStandingControl, true},
             Case{"Flush", isStandingControl, false},
             Case{"Skip", isStandingControl, true},
             Case{"Home", isStandingControl, false},
         })
        EXPECT_EQ(each.rule(look(each.name), size), each.holds) << each.name;
}

TEST_F(Looks, APriceIsTheGemsAskedAndABarShowsHowFullItIs) {
    EXPECT_EQ(look("Small").price(), 15) << "not the 30 that it gives";
    EXPECT_EQ(look("Gems").number(), 1250);
    EXPECT_FALSE(look("Water").price());
    EXPECT_NEAR(look("Water").filled.value_or(-1), 0.4F, 0.01F);
    EXPECT_FALSE(look("Action").filled);
}

// Only what a finger can press is a button: the same look drawn on a plate that takes no touch is a picture of one.
TEST_F(Looks, OnlyAButtonThatCanBePressedIsFoundByItsLook) {
    const auto found = shownButton(session, isActionButton);
    ASSERT_TRUE(found);
    EXPECT_EQ(&found->handler->object(), &screen->below("Action"));
    screen->below("Action").get<Button>().disable();
    session.step();
    EXPECT_TRUE(isActionButton(look("Action"))) << "it looks the same";
    EXPECT_FALSE(shownButton(session, isActionButton)) << "but nothing there takes a press";
}

// A look is what is drawn: words in a colour that cannot be seen, and pictures off the screen, are not part of it.
TEST_F(Looks, WhatCannotBeSeenIsNoPartOfALook) {
    screen->below("Flush/Hold/Label").get<Text>().colour.a = 0;
    session.step();
    EXPECT_FALSE(isHoldButton(look("Flush"))) << "the word has faded out";
    screen->below("Action").setLocalPosition({4000, 114, 0});
    session.step();
    EXPECT_FALSE(isActionButton(look("Action"))) << "it is beyond the screen's edge";
}

// On the map each chapter's medallion shows by its look whether it is locked, finished, or the one that holds the
// story's next level.
TEST(ChapterMap, EachMedallionShowsWhetherItIsLockedFinishedOrTheOneToPlay) {
    Session session({.size = {2520, 1080}});  // wide enough for the first four at once
    session.saved().removeAll();
    session.saved().setInt("unlockedMax", 30);  // in the third chapter
    session.game().openMenu();
    session.run(2);
    // The daily gift comes up on a fresh save.
    if (const auto close = shownButton(session, isCloseButton)) session.tap(close->point);
    const auto play = shownButton(session, isPlayButton);
    ASSERT_TRUE(play);
    session.tap(play->point);
    session.run(3);
    const Area screen{vec2(0), session.input().screenSize()};
    for (int chapter = 1; chapter <= 4; ++chapter) {
        const Look look =
            lookOf(session, session.at(fmt::format("Menu/ChapterMap/Chapter{}/Swing/Medallion", chapter)));
        ASSERT_TRUE(screen.contains(look.drawn.low) && screen.contains(look.drawn.high)) << "chapter " << chapter;
        EXPECT_EQ(chapterShown(look), chapter);
        EXPECT_EQ(isLockedChapter(look), chapter > 3) << "chapter " << chapter;
        EXPECT_EQ(isFinishedChapter(look), chapter < 3) << "chapter " << chapter;
    }
}

}  // namespace
}  // namespace bloom
