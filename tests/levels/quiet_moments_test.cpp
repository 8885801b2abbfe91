#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/services/instruction_line.h"
#include "engine/animation/animator.h"
#include "engine/platform/preferences.h"
#include "engine/render/video_player.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// When David comes to bed his wife is lying there already, from the very first frame, under the bed's poses.
TEST(HusbandRest, HisWifeIsInBedBeforeHeMoves) {
    for (const int level : {41, 66}) {
        SCOPED_TRACE(level);
        Session session;
        session.game().openLevel(level);
        session.step();
        const Object& wife = session.at("PosedMother");
        EXPECT_TRUE(wife.activeInHierarchy());
        EXPECT_EQ(wife.parent(), &session.at("MomParent"));
        EXPECT_TRUE(session.at("MomParent").get<Animator>().flag("secondLay"));
        EXPECT_TRUE(wife.get<Animator>().flag("lay"));
        EXPECT_FALSE(session.at("Husband").activeSelf());
    }
}

// Without an instruction line the bed still goes out of play once she sits down with her magazine, so a second press
// cannot start the reading over.
TEST(MagazineInBed, PlaysToTheEndWithoutAnInstructionLine) {
    Session session;
    session.game().openLevel(40);
    session.run(0.5F);
    session.world().instance<InstructionsController>()->object().destroy();
    session.run(0.1F);
    Tester(session).playUntil([&] { return session.world().instance<GamePlayManager>()->successCalls > 0; });
    EXPECT_EQ(session.at("AMagazineInBed/Pillow").tag, "Untagged");
    EXPECT_TRUE(session.at("PosedMother/OpenMagazine").activeInHierarchy());
}

// The disc really plays: the teacher is on the screen while Amanda sits on the couch.
TEST(YogaOnTheTelevision, TheWorkoutPlaysWhileSheWatches) {
    Session session;
    session.game().openLevel(38);
    session.run(0.5F);
    const Object& screen = session.at("YogaOnTheTelevision/Workout");
    Tester(session).playUntil([&] { return screen.activeInHierarchy(); });
    EXPECT_TRUE(screen.get<engine::VideoPlayer>().playing());
    EXPECT_TRUE(session.at("PosedMother").activeInHierarchy());
    EXPECT_FALSE(session.at("Player").activeSelf());
}

// Each call and the yoga video wait as long as their level gives them: her call to David for dinner goes straight
// through, the one to say it is time rings first, and the video ends the level six seconds after she sits down.
TEST(QuietMoments, EachWaitsItsOwnTimeAfterWhatSheDid) {
    struct Case {
        int level;
        std::string done;  // shown, or hidden when it starts with "-", as she does it
        std::string next;  // shown when the level goes on; empty: the level's success
        float seconds;
    };
    for (const Case& each :
         {Case{62, "-WhatHeWantsForDinner/Phone", "WhatHeWantsForDinner/Talk", 2},
          Case{78, "-ItIsTime/Phone", "ItIsTime/Talk", 5}, Case{38, "YogaOnTheTelevision/SofaCam", "", 6}}) {
        SCOPED_TRACE(each.level);
        Session session;
        session.game().openLevel(each.level);
        session.run(0.5F);
        const bool hidden = each.done.front() == '-';
        const Object& done = session.at(hidden ? each.done.substr(1) : each.done);
        Tester(session).playUntil([&] { return done.activeInHierarchy() != hidden; });
        const double at = session.clock();
        const auto next = [&] {
            return each.next.empty() ? session.world().instance<GamePlayManager>()->successCalls > 0
                                     : session.at(each.next).activeInHierarchy();
        };
        ASSERT_TRUE(session.runUntil(next, each.seconds + 1));
        EXPECT_NEAR(session.clock() - at, each.seconds, 0.05);
    }
}

// The ice cream raises the stored food by a tenth of its most, past the most if need be, in both kitchens.
TEST(IceCream, EatingItRaisesTheFoodNeedByATenth) {
    for (const int level : {39, 77}) {
        SCOPED_TRACE(level);
        Session session;
        session.saved().setFloat("food", 470);
        session.saved().setFloat("foodMax", 500);
        session.game().openLevel(level);
        session.run(0.5F);
        Tester tester(session);
        const Object& eating = session.at("PosedMother");
        tester.playUntil([&] { return eating.activeInHierarchy(); });
        float before = 0;
        tester.playUntil([&] {
            if (eating.activeInHierarchy()) before = session.saved().getFloat("food");
            return !eating.activeInHierarchy();
        });
        EXPECT_NEAR(session.saved().getFloat("food"), before + 50, 0.5F);
        EXPECT_GT(session.saved().getFloat("food"), 500);
        EXPECT_EQ(session.world().instance<GamePlayManager>()->successCalls, 1);
    }
}

// Once open, the fridge is out of play until the cup is taken: shut, it would hide the lit cup.
TEST(IceCream, TheFridgeStaysOpenOnceTheCupIsInPlay) {
    Session session;
    session.game().openLevel(39);
    session.run(0.5F);
    const Object& cup = session.at("ACravingForIceCream/Cup");
    Tester(session).playUntil([&] { return cup.tag == "pickable"; });
    EXPECT_EQ(session.at("House/Kitchen/Fridge/Door").tag, "Untagged");
}

}  // namespace
}  // namespace bloom
