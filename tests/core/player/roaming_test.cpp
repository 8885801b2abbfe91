/*
 * Sends the player wandering through two real levels on random stick and look input, and checks
 * every frame that nothing went wrong. Each level gets its own session, a floor mesh built from
 * the world, and 40 legs of 90 frames. A failed assertion ends the whole test, so level 9 runs
 * only once level 23 has passed.
 */
#include <gtest/gtest.h>

#include "core/interaction/interactables.h"
#include "core/player/follow_camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "playtest/session.h"

namespace bloom {
namespace {

// Someone who blunders about the real buildings, turning and walking at random.
TEST(Roaming, SheStaysOnTheFloorAndTheCameraStaysOutOfEverything) {
    for (int level : {23, 9}) {
        Session session;
        session.game().openLevel(level);
        World& world = session.world();
        session.run(0.1F);
        ASSERT_TRUE(session.runUntil([&] { return session.at("FollowCamera").activeSelf(); }));
        session.run(2);
        for (auto* checkpoint : world.findAll<checkPointScript>()) checkpoint->object().hide();
        auto& camera = session.at("FollowCamera").get<ThirdPersonCamera>();
        const auto floor = world.system<Navigation>().buildMesh({});
        // Seeded afresh for each level, so both get the same series of draws and a failing walk
        // can be repeated.
        Random random(7);
        const vec2 stick = placementOf(session.at("Hud/Stick")).onScreen().centre();
        session.input().press(Session::thumb, stick);
        float travelled = 0;
        for (int leg = 0; leg < 40; ++leg) {
            session.input().move(Session::thumb, stick + vec2(random.range(-60.F, 60.F), random.range(-20.F, 90.F)));
            const vec2 look{random.range(-9.F, 9.F), random.range(-4.F, 4.F)};
            for (int frame = 0; frame < 90; ++frame) {
                const vec3 before = camera.target->position();
                camera.RotateCamera(look.x, look.y);
                session.step();
                const vec3 feet = camera.target->position();
                travelled += glm::distance(before, feet);
                ASSERT_LT(glm::distance(before, feet), 0.16F) << level << ": a jump at " << feet.x << ", " << feet.z;
                ASSERT_TRUE(floor->nearestPoint(feet, 0.9F)) << level << ": astray at " << feet.x << ", " << feet.z;
                const PlacedShape lens{Shape::sphere(0.08F), camera.object().pose()};
                ASSERT_TRUE(world.system<Physics>().contacts(lens, camera.cullingLayer).empty())
                    << level << ": the camera is in a wall at " << feet.x << ", " << feet.z;
            }
        }
        // A player stuck in a corner would pass every check above. Over 3600 frames this asks for
        // an average of just over 0.011 a frame, measured along the path, not from start to end.
        EXPECT_GT(travelled, 40);
    }
}

}  // namespace
}  // namespace bloom
