/*
 * Sets up two markers on one line of sight of the main camera and a hidden hand that is given
 * both. Showing the hand makes it take its way. The test compares the stored screen positions and
 * length, then moves the first marker sideways and finds the stored start unchanged.
 */
#include <gtest/gtest.h>

#include "blocks/minigames/hint_hand.h"
#include "engine/render/camera.h"
#include "playtest/session.h"

namespace bloom {
namespace {

// The hand's way is taken when it first shows: the depth of its goal counts in its length, and later moves do not.
TEST(HintHand, ItsWayIsTakenOnceAndItsLengthIncludesTheDepthOfItsGoal) {
    Session session;
    World& world = session.world();
    session.game().openLevel(9);
    session.run(3);
    const Camera& camera = Camera::main(world);
    const vec3 near = camera.object().position() + camera.object().forward() * 2.F;
    Object& root = world.load(Data::parse(R"(
children:
  - {name: From}
  - {name: To}
  - name: Help
    components: {Canvas: {}}
    children: [{name: Hand, active: false, components: {Rect: {size: [40, 40]}, ExampleClass: {}}}]
)",
                                          "fixture.yaml"));
    root.below("From").setPosition(near);
    root.below("To").setPosition(near + camera.object().forward());
    auto& hand = root.below("Help/Hand").get<ExampleClass>();
    // Both ends must be set while the hand is still inactive, because its way is taken at the
    // first showing.
    hand.startPos = root.below("From");
    hand.targetPos = root.below("To");
    hand.object().show();
    session.run(0.05F);

    const vec3 start = hand.startScreenPos, goal = hand.screenPos;
    EXPECT_LT(glm::distance(vec2(start), vec2(goal)), 0.5F) << "one behind the other, on one pixel";
    // The goal stands 2 + 1 = 3 units ahead. The gap between the two depths is only 1, which the
    // bound of 2.5 rules out as the length.
    EXPECT_NEAR(hand.journeyLength, goal.z, 0.01F);
    EXPECT_GT(hand.journeyLength, 2.5F);

    root.below("From").setPosition(near + camera.object().right());
    session.run(0.5F);
    EXPECT_EQ(hand.startScreenPos, start);
}

}  // namespace
}  // namespace bloom
