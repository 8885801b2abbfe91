/*
 * Checks where a camera puts points on the screen, which camera counts as the main one, and what
 * rooms, doorways and windows hide from it. Each test builds its own World, so nothing carries
 * over. The room tests load a small house, then move the eye or the door leaf and ask a newly made
 * Sight about a small box, so each answer follows the scene as it stands at that moment.
 */
#include "engine/render/camera.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/rooms.h"

namespace engine {
namespace {

TEST(Camera, ScreenPointsRaysAndTheMatrixAgree) {
    for (const bool orthographic : {false, true})
        for (const vec2 screen : {vec2(1280, 720), vec2(1024, 768), vec2(2100, 900)}) {
            World world;
            world.system<Input>().setScreenSize(screen);
            auto& camera = world.create("Camera").add<Camera>();
            camera.orthographic = orthographic;
            camera.viewport = {0.25F, 0, 0.75F, 1};
            camera.object().setPose({{1, 2, 3}, euler(20, 130, 0)});
            const vec3 point = camera.object().toWorld({0.4F, 0.3F, 2});

            const vec3 onScreen = camera.worldToScreen(point);
            // The viewport starts at 0.25 of the width and spans 0.75, so its middle is at 0.25 +
            // 0.75 / 2 = 0.625, which is x = 800 of 1280. The point lies to the right of the
            // camera's axis and above it, hence beyond both middles.
            EXPECT_GT(onScreen.x, screen.x * 0.625F);
            EXPECT_GT(onScreen.y, screen.y / 2);
            EXPECT_NEAR(onScreen.z, 2, 1e-4);
            EXPECT_LT(glm::distance(camera.screenToWorld(onScreen), point), 1e-4);
            const Ray ray = camera.screenRay(onScreen);
            // The cross product shrinks to nothing when the point lies on the ray's line, so no
            // distance along the ray is needed.
            EXPECT_LT(glm::length(glm::cross(ray.direction, point - ray.origin)), 1e-4);
            const vec4 clip = camera.view().toClip * vec4(point, 1);
            EXPECT_LT(glm::distance(vec2(clip) / clip.w * 0.5F + 0.5F, vec2(camera.worldToViewport(point))), 1e-4);
        }
}

TEST(Camera, TheMainOneIsTheOneThatIsSeen) {
    World world;
    auto& follow = world.create("Follow").add<Camera>();
    auto& closeUp = world.create("CloseUp").add<Camera>();
    world.create("Map").add<Camera>().targetSize = {64, 64};
    // Both have the same depth here and the one made later wins; Map, though made last, is passed
    // over because it has a target size of its own.
    EXPECT_EQ(Camera::main(world), &closeUp);
    follow.depth = 1;
    EXPECT_EQ(Camera::main(world), &follow);
    follow.disable();
    closeUp.object().hide();
    EXPECT_FALSE(Camera::main(world));
}

TEST(Rooms, OnlyWhatShowsThroughOpenDoorwaysIsSeen) {
    World world;
    Object& house = world.load(Data::parse(R"(
children:
  - {name: Near, components: {Room: {centre: [0, 1.5, 0], size: [8, 3, 4]}}}
  - {name: Far, components: {Room: {centre: [0, 1.5, 4], size: [8, 3, 4]}}}
  - {name: Way, position: [0, 0, 2], components: {Doorway: {leaf: Leaf}}, children: [{name: Leaf}]}
  - {name: Eye, position: [0, 1.5, -1], components: {Camera: {}}}
)",
                                           "test"));
    Object& eye = house.below("Eye");
    auto sees = [&](vec3 at) { return Sight(world, eye.get<Camera>().view()).sees({at - 0.1F, at + 0.1F}); };
    const vec3 inLine{0, 1, 5}, behindWall{3, 1, 5}, garden{0, 1, 20};

    EXPECT_TRUE(sees({1, 1, 1}));
    EXPECT_FALSE(sees({0, 1, -1.8F}));
    EXPECT_FALSE(sees(inLine));
    // The garden, at z = 20, lies beyond both rooms and shows even with the door shut: rooms hide
    // what is inside them, not what is outdoors.
    EXPECT_TRUE(sees(garden));
    house.below("Leaf").setLocalEulerAngles({0, 5, 0});
    EXPECT_TRUE(sees(inLine));
    EXPECT_FALSE(sees(behindWall));
    // The eye is 0.01 short of the wall at z = 2, where the opening no longer narrows the view.
    eye.setPose({{0, 1.5F, 1.99F}, euler(0, 60, 0)});
    EXPECT_TRUE(sees(behindWall)) << "from within the doorway";
    eye.setPose({{0, 20, 3}, euler(90, 0, 0)});
    EXPECT_TRUE(sees(behindWall)) << "from above the roof";
}

TEST(Rooms, FromTheGardenARoomShowsOnlyThroughItsWindows) {
    World world;
    Object& house = world.load(Data::parse(R"(
children:
  - name: Room
    components: {Room: {centre: [0, 1.5, 0], size: [8, 3, 4]}}
    children:
      - {name: Outlook1, position: [-2, 1, -2], children: [{name: Corner, position: [0.6, 1, 0]}]}
  - {name: Next, components: {Room: {centre: [0, 1.5, 4], size: [8, 3, 4]}}}
  - {name: Way, position: [-2, 0, 2], components: {Doorway: {}}}
  - {name: Eye, position: [0, 1.5, -12], components: {Camera: {}}}
)",
                                           "test"));
    Object& eye = house.below("Eye");
    auto sees = [&](vec3 at) { return Sight(world, eye.get<Camera>().view()).sees({at - 0.1F, at + 0.1F}); };
    const vec3 behindWindow{-2, 1.5F, 0}, besideIt{2.5F, 1.5F, 0}, throughTheDoorway{-2, 1.5F, 5};

    eye.setPose({{-2, 1.5F, -12}, euler(0, 0, 0)});
    EXPECT_TRUE(sees(behindWindow));
    EXPECT_FALSE(sees(besideIt));
    EXPECT_TRUE(sees({-2, 1.5F, -6})) << "the garden";
    EXPECT_TRUE(sees(throughTheDoorway)) << "through the window and on through the room";
    // From here besideIt is about 23 degrees left of straight ahead and the window about 60, so
    // the point itself is in view and only the window is not.
    eye.setPose({{5, 1.5F, -6}, euler(0, 0, 0)});
    EXPECT_FALSE(sees(besideIt)) << "the window is out of sight";
    eye.setPose({{0, 20, 0}, euler(90, 0, 0)});
    EXPECT_TRUE(sees(besideIt)) << "from above the roof";
    eye.get<Camera>().orthographic = true;
    eye.get<Camera>().orthographicSize = 8;
    eye.setPose({{0, 2, -6}, euler(0, 0, 0)});
    EXPECT_TRUE(sees(besideIt)) << "a plan shows every room";
}

}  // namespace
}  // namespace engine
