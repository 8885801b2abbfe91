#include <gtest/gtest.h>

#include "core/services/instruction_line.h"
#include "levels/kit/treadmill.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// A close-up shows the posed mother in her place; the one who walks must be gone from the picture meanwhile, also
// where the follow camera was stopped for a glide before the close-up.
TEST(RoutineCloseUps, NeverShowTwoMothers) {
    for (const int level : {15, 16, 17}) {
        SCOPED_TRACE(level);
        Session session;
        session.game().openLevel(level);
        Tester(session).playUntil([&] { return session.at("PosedMother").activeInHierarchy(); });
        session.run(0.5F);
        EXPECT_TRUE(session.at("PosedMother").activeInHierarchy());
        EXPECT_FALSE(session.at("Player/Body").activeInHierarchy());
    }
}

// The treadmill's trigger tells the level that she is at the machine: the area stops glowing, she is asked to get on,
// and reaching the checkpoint puts her on the belt.
TEST(TreadmillWalk, TheTriggerPathPutsHerOnTheBeltAtTheCheckpoint) {
    Session session;
    session.game().openLevel(16);
    session.run(0.5F);
    auto& level = session.at("AGentleWalkOnTheTreadmill").get<TreadmillWalk>();
    level._cps = session.at("AGentleWalkOnTheTreadmill/AtTreadmill").get<checkPointScript>();
    level.exerciseMachineDetected();
    EXPECT_FALSE(session.at("AGentleWalkOnTheTreadmill/Area").activeSelf());
    EXPECT_EQ(session.world().instance<InstructionsController>()->instructionNow,
              "Get on the treadmil and do some exercise.");
    Tester(session).playUntil([&] { return session.at("PosedMother").activeInHierarchy(); });
    EXPECT_TRUE(session.at("PosedMother").get<Animator>().flag("jog"));
}

}  // namespace
}  // namespace bloom
