#include <gtest/gtest.h>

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

}  // namespace
}  // namespace bloom
