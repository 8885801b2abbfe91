#include <gtest/gtest.h>

#include "core/flow/level_conductor.h"
#include "engine/platform/preferences.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// Her drink after the folic acid raises the stored need by a tenth of its most, even past the most, and the level
// ends 6.5 s after she takes the bottle; the same in the bedroom at the start of the pregnancy and near its end.
class FolicAcid : public testing::TestWithParam<int> {};

TEST_P(FolicAcid, TheDrinkRaisesTheWaterNeedByATenthAndEndsTheLevel) {
    Session session;
    session.saved().setFloat("water", 480);
    session.saved().setFloat("waterMax", 500);
    session.game().openLevel(GetParam());
    session.run(0.5F);
    Tester tester(session);
    const Object& bottleInHand = session.at("PosedMother/BottleInHand");
    tester.playUntil([&] { return bottleInHand.activeInHierarchy(); });
    const float before = session.saved().getFloat("water");
    const double pickedAt = session.world().time();
    const auto ended = [&] { return session.world().instance<GamePlayManager>()->levelEnded(); };
    ASSERT_TRUE(session.runUntil(ended, 10));
    EXPECT_NEAR(session.world().time() - pickedAt, 6.5, 0.1);
    EXPECT_NEAR(session.saved().getFloat("water"), before + 50, 0.5F);
}

INSTANTIATE_TEST_SUITE_P(BothRoots, FolicAcid, testing::Values(27, 74));

}  // namespace
}  // namespace bloom
