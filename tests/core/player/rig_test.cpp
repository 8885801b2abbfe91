#include <cmath>

#include "core/player/hand_ik.h"
#include "core/player/third_person.h"
#include "core/walking_scene.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {
namespace {

using RigTest = WalkingScene;

TEST_F(RigTest, OneFingerWalksWhileAnotherLooksAndSheStopsPromptly) {
    input().press(1, {136, 128});
    input().press(2, {700, 400});
    run(0.05F);
    input().move(1, {136, 200});
    input().move(2, {700 + 90 / camera().xMouseSensitivity, 400});
    run(1.5F);
    EXPECT_NEAR(camera().yaw(), 90, 0.5F);
    EXPECT_GT(root("Player").position().x, 2.4F);
    EXPECT_NEAR(root("Player").forward().x, 1, 0.01F);

    const vec3 before = root("Player").position();
    root("Hud/Controls").hide();  // with both fingers still down
    run(0.5F);
    EXPECT_LT(glm::distance(before, root("Player").position()), 0.15F);
    EXPECT_EQ(root("Player").get<ThirdPersonMotor>().speed, 0);
}

TEST_F(RigTest, InACornerTheCameraStaysIndoorsAndHerHeadNeverCoversTheDot) {
    add("{components: {BoxCollider: {size: [9, 3, 1], centre: [0, 1.5, -0.73]}}}");
    add("{components: {BoxCollider: {size: [1, 3, 9], centre: [0.73, 1.5, 0]}}}");
    const vec3 head{0, 1.4F, 0};
    for (float pitch : {-25.F, 10.F, 55.F, 80.F})
        for (int step = 0; step < 24; ++step) {
            camera().mouseX = pitch;
            camera().mouseY += 15;
            run(0.5F);
            const Object& lens = camera().object();
            SCOPED_TRACE(testing::Message() << pitch << " " << camera().mouseY);
            EXPECT_LT(lens.position().x, 0.13F);
            EXPECT_GT(lens.position().z, -0.13F);
            if (!lens.get<Camera>().layers.has(world.layer("Player"))) continue;
            EXPECT_GT(glm::distance(lens.position(), head), 0.5F);
            EXPECT_GT(glm::length(glm::cross(head - lens.position(), lens.forward())), 0.2F);
        }
}

// Up against a chest of drawers under a low ceiling, a slow drag down comes to the drawer by her knees.
TEST_F(RigTest, LookingDownItLeansOverHerShoulderUntilTheDrawerAtHerFeetIsUnderTheDot) {
    add("{components: {BoxCollider: {size: [1.2, 0.8, 0.5], centre: [0, 0.4, 0.55]}}}");
    add("{components: {BoxCollider: {size: [9, 0.2, 9], centre: [0, 2.5, 0]}}}");
    Object& drawer =
        add("{tag: interactable, layer: interactables, position: [0, 0.55, 0.4], components: {BoxCollider: "
            "{size: [0.8, 0.36, 0.36]}}}");
    const Object& lens = camera().object();
    const vec3 head{0, 1.4F, 0};
    bool found = false;
    for (int step = 0; step < 160 && !found; ++step) {
        camera().RotateCamera(0, -4);
        run(0.05F);
        found = registry().currentRaycast->target() == &drawer;
        EXPECT_LT(lens.position().y, 2.4F - 0.1F);
        if (lens.get<Camera>().layers.has(world.layer("Player"))) {
            EXPECT_GT(glm::length(glm::cross(head - lens.position(), lens.forward())), 0.2F);
        }
    }
    EXPECT_TRUE(found);
}

// A wall behind her pulls the camera in at once; once the view is clear it backs out again at its own pace.
TEST_F(RigTest, AWallBehindHerPullsTheCameraInAndItBacksOutAtItsOwnPace) {
    Object& wall = add("{components: {BoxCollider: {size: [6, 3, 0.2], centre: [0, 1.5, -1.3]}}}");
    run(0.5F);
    const Object& lens = camera().object();
    EXPECT_GT(lens.position().z, -1.2F) << "on her side of the wall";
    EXPECT_LT(camera().distance, 1.3F);
    wall.hide();
    run(0.1F);
    EXPECT_LT(camera().distance, camera().defaultDistance - 0.2F) << "not at once";
    run(3);
    EXPECT_NEAR(camera().distance, camera().defaultDistance, 0.05F);
}

// Before it has measured anything (her first frame), a wall that only the right-hand probes meet pulls the camera in
// without dropping it to her feet.
TEST_F(RigTest, AWallThatOnlySomeProbesMeetKeepsTheCameraAtHeadHeight) {
    add("{components: {BoxCollider: {size: [3, 3, 0.02], centre: [1.86, 1.5, -1.51]}}}");
    camera().cullingDistance = 0;
    run(0.02F);
    const Object& lens = camera().object();
    EXPECT_GT(lens.position().y, 1) << "not down at her feet";
    EXPECT_GT(lens.position().z, -1.5F) << "on her side of the wall";
}

TEST_F(RigTest, TheCameraTakesOverAWrittenRotationButNotALevelsGlide) {
    Object& lens = camera().object();
    lens.hide();
    EXPECT_FALSE(root("Player/Body").activeSelf());
    lens.setEulerAngles({310, 120, 0});  // looking up; it must not be thrown to the floor
    lens.show();
    run(0.2F);
    EXPECT_NEAR(signedAngle(lens.eulerAngles().x), camera().yMinLimit, 0.1F);
    EXPECT_NEAR(lens.eulerAngles().y, 120, 0.1F);

    camera().disable();
    lens.setPose({{3, 1, 3}, euler(40, 10, 0)});
    run(0.2F);
    EXPECT_EQ(lens.position(), vec3(3, 1, 3));
    camera().enable();
    run(0.2F);
    EXPECT_NEAR(lens.eulerAngles().y, 120, 0.1F);
}

// A turn brings the view round to its goal; the pivot takes it over, so the follow does not swing back, and the look
// stays locked unless the turn frees it.
TEST_F(RigTest, ATurnFacesItsGoalAndMayKeepTheLookLocked) {
    Object& goal = add("{position: [-6, 0.5, 3]}");
    const vec3 from = camera().object().position();
    camera().Lerp_To(goal, 0.5F, false);
    run(0.3F);
    EXPECT_TRUE(camera().Cam_Changing_Pos);
    EXPECT_EQ(camera().object().position(), from) << "it turns where it stands";
    run(0.4F);
    EXPECT_FALSE(camera().Cam_Changing_Pos);
    const float facing = camera().yaw();
    EXPECT_NEAR(signedAngle(facing - glm::degrees(std::atan2(-6 - from.x, 3 - from.z))), 0, 1);
    camera().RotateCamera(300, 300);
    run(0.5F);
    EXPECT_NEAR(signedAngle(camera().yaw() - facing), 0, 1);
    EXPECT_TRUE(camera().lockCamera);
}

// Whatever she carries in both hands, her palms end up on it: under the ends of a plate or a tray, turned up, and
// against the sides of a parcel or a bowl, turned in, however wide each is. Her wrists, and the cuffs and bracelets
// round them, stay out of it: below a flat thing, out beside a taller one.
TEST_F(RigTest, BothPalmsMeetWhatSheCarriesBetweenThem) {
    struct Case {
        const char* thing;
        bool flat;
    };
    for (const Case& carried : {Case{"{model: props/clean_plate, position: [0, -0.03, 0.02], scale: 1.2}", true},
                                Case{"{model: props/parcel, position: [0, -0.16, 0.05], scale: 0.8}", false},
                                Case{"{model: props/clean_plate, position: [0, -0.03, 0.02], scale: 0.8}", true},
                                Case{"{model: props/breakfast_served, position: [0, -0.03, 0.05]}", true},
                                Case{"{model: props/ice_bowl, position: [0, -0.04, 0]}", false}}) {
        SCOPED_TRACE(carried.thing);
        Object& thing = add(carried.thing);
        thing.setParent(&root("Player/BothHold"), false);
        auto& hands = root("Player/Body").get<IKControl>();
        hands.rightHandObj = root("Player/RightOfBoth");
        hands.LeftHandObj = root("Player/LeftOfBoth");
        hands.ikActive = true;
        run(0.6F);
        const Bounds box = drawnBounds(thing);
        for (const float side : {1.F, -1.F}) {
            const Object& grip = root(side > 0 ? "Player/RightGrip" : "Player/LeftGrip");
            const vec3 wrist = root(side > 0 ? "Player/RightHand" : "Player/LeftHand").position();
            const vec3 facing = rotationOf(grip.matrix()) * vec3(-side, 0, 0);
            const vec3 palm = grip.toWorld({side * CarryingHold::palmDepth, 0, -CarryingHold::palmBehind});
            const float end = side > 0 ? box.high.x : -box.low.x;
            if (carried.flat) {
                EXPECT_GT(facing.y, 0.9F);
                EXPECT_GT(palm.y, box.low.y - 0.005F);  // under its rim, which the foot stands below
                EXPECT_LT(palm.y, box.low.y + 0.015F);
                EXPECT_GT(palm.x * side, 0.05F);
                EXPECT_LT(palm.x * side, end + 0.01F);
                EXPECT_LT(wrist.y, box.low.y - 0.01F);
            } else {
                EXPECT_LT(facing.x * side, -0.9F);
                // On its side, or off a straight one by no more than the curled fingers reach into it.
                EXPECT_GT(palm.x * side, end - 0.01F);
                EXPECT_LT(palm.x * side, end + 0.025F);
                EXPECT_GT(wrist.x * side, end + 0.02F);
            }
        }
        thing.destroy();
        run(0.05F);
    }
}

}  // namespace
}  // namespace bloom
