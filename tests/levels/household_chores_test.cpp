#include <gtest/gtest.h>

#include "blocks/minigames/vacuum.h"
#include "core/flow/level_conductor.h"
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

}  // namespace
}  // namespace bloom
