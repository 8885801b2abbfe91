#include <gtest/gtest.h>

#include "engine/platform/preferences.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// The glass of water after the vitamins raises the stored need by a tenth of its most, even past the most.
TEST(FirstVitamins, TheWaterAfterTheTabletsRaisesTheWaterNeedByATenth) {
    Session session;
    session.saved().setFloat("water", 480);
    session.saved().setFloat("waterMax", 500);
    session.game().openLevel(10);
    session.run(0.5F);
    Tester tester(session);
    const Object& glassInHand = session.at("PosedMother/GlassInHand");
    tester.playUntil([&] { return glassInHand.activeInHierarchy(); });
    float before = 0;
    tester.playUntil([&] {
        if (glassInHand.activeInHierarchy()) before = session.saved().getFloat("water");
        return !glassInHand.activeInHierarchy();
    });
    EXPECT_NEAR(session.saved().getFloat("water"), before + 50, 0.5F);
    EXPECT_FALSE(session.at("FirstVitamins/Glass/Water").activeSelf());
}

}  // namespace
}  // namespace bloom
