#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "core/services/instruction_line.h"
#include "engine/animation/animator.h"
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

}  // namespace
}  // namespace bloom
