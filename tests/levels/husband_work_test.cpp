#include <gtest/gtest.h>

#include "core/interaction/glow.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// Once the slices are on it, the plate is something to pick up, and it has to show that as the place target did.
TEST(HusbandWork, ThePlateLightsUpAgainToBePickedUp) {
    Session session;
    session.game().openLevel(20);
    session.run(0.5F);
    Object& plate = session.at("AnAppleForHer/Plate");
    Tester(session).playUntil([&] { return plate.tag == "pickable"; });
    session.run(0.1F);
    const auto& glow = plate.get<GlowingMaterial_Setting>();
    EXPECT_TRUE(glow.enabled() && glow.glowing());
    EXPECT_TRUE(glow.mapItem && glow.mapItem->activeInHierarchy());
    EXPECT_TRUE(session.at("AnAppleForHer/Plate/Slices").activeSelf());
}

}  // namespace
}  // namespace bloom
