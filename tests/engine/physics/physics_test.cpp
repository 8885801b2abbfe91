/*
 * Checks ray and sphere casts, triggers, pointer events and walking bodies against small scenes of
 * boxes. Casts and moves act at once, so those tests run no frames; triggers and pointer events
 * are reported during physics steps, so those tests call step() and compare what a Listener wrote
 * down. The carrying tests add a box in the walker's hand and check that it, too, keeps out of
 * what stands around.
 */
#include "engine/physics/physics.h"

#include <gmock/gmock.h>

#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Writes down each event in the order it comes, so that one comparison shows a missing, doubled or
// misplaced one.
struct Listener : Component {
    std::vector<std::string> heard;
    void onTriggerEnter(Object& other) override { heard.push_back("enter " + other.name); }
    void onTriggerStay(Object& other) override { heard.push_back("stay " + other.name); }
    void onTriggerExit(Object& other) override { heard.push_back("exit " + other.name); }
    void onPointerDown() override { heard.emplace_back("down"); }
    void onPointerDrag() override { heard.emplace_back("drag"); }
    void onPointerUp() override { heard.emplace_back("up"); }
};

class PhysicsTest : public testing::Test {
protected:
    BoxCollider& box(const char* name, vec3 position, vec3 size, bool trigger = false) {
        Object& object = world.create(name);
        object.setPosition(position);
        // The collider gets its size and trigger flag before it joins the object, so the world
        // never sees it half set up.
        auto collider = std::make_unique<BoxCollider>();
        collider->size = size;
        collider->trigger = trigger;
        return object.add(std::move(collider));
    }
    CharacterBody& walker(vec3 position) {
        // Brings its own floor, with its top at height 0.
        box("Floor", {0, -0.1F, 0}, {40, 0.2F, 40});
        Object& object = world.create("Walker");
        object.setPosition(position);
        return object.add<CharacterBody>();
    }
    static vec3 walk(CharacterBody& body, vec3 step, int times) {
        for (int i = 0; i < times; ++i) body.move(step);
        return body.object().position();
    }
    std::string seenFrom(vec3 origin, LayerMask layers = {}, Triggers triggers = Triggers::hit) {
        const auto hit = physics.raycast({origin, axisForward}, 10, layers, triggers);
        return hit ? hit->object().name : "nothing";
    }
    // A hair longer than a physics step, so that rounding cannot leave a frame just short of one.
    void step() { world.frame(World::physicsStep + 1e-5F); }

    World world;
    Physics& physics = world.system<Physics>();
};

TEST_F(PhysicsTest, RaysTakeTheNearestColliderInTheirLayersButNotOneTheyStartInside) {
    box("Wall", {0, 0, 6}, vec3(1));
    box("Prop", {0, 0, 4}, vec3(1), true);
    Object& person = world.create("Person");
    person.setPosition({0, 0, 2});
    person.setLayer(1);
    person.add<CapsuleCollider>();

    EXPECT_EQ(seenFrom(vec3(0)), "Person");
    // With this mask the person, on layer 1, is passed over, and the boxes on the default layer
    // are still hit.
    EXPECT_EQ(seenFrom(vec3(0), {1}), "Prop");
    EXPECT_EQ(seenFrom(vec3(0), {1}, Triggers::ignore), "Wall");
    EXPECT_EQ(seenFrom({0, 0, 1.9F}), "Prop");
    // Starts inside the prop, which reaches from 3.5 to 4.5, so the wall behind it is the first
    // hit.
    EXPECT_EQ(seenFrom({0, 0, 3.9F}), "Wall");
    // The ray is 10 m long and ends at z = 1, short of the person.
    EXPECT_EQ(seenFrom({0, 0, -9}), "nothing");
    // The sphere's centre passes 0.1 m above the wall's top edge, so it touches the edge and not
    // the face: the centre is then sqrt(0.25 - 0.01) = 0.49 m short of 5.5, which is 2.01 m from
    // the start. The prop is in the way too, but as a trigger it does not count here.
    EXPECT_NEAR(physics.sphereCast({{0, 0.6F, 3}, axisForward}, 0.5F, 10)->distance, 2.01F, 0.01F);
}

TEST_F(PhysicsTest, CollidersFollowTheirParentsScaleAndActivityAtOnce) {
    Object& shelf = world.create("Shelf");
    BoxCollider& jar = box("Jar", {5, 0, 4}, vec3(1));
    jar.object().setParent(&shelf);
    EXPECT_EQ(seenFrom(vec3(0)), "nothing");
    shelf.setPosition({-5, 0, 0});
    jar.object().setLocalScale({4, 1, 1});
    jar.object().setEulerAngles({0, 90, 0});
    // The shelf has moved the jar to (0, 0, 4), and the quarter turn lays its 4 m side along the
    // ray, so it begins at z = 2. Unscaled it would begin at 3.5. No step runs before the ray is
    // cast.
    EXPECT_NEAR(physics.raycast({})->distance, 2, 1e-4F);
    shelf.hide();
    EXPECT_EQ(seenFrom(vec3(0)), "nothing");
    shelf.show();
    jar.disable();
    EXPECT_EQ(seenFrom(vec3(0)), "nothing");
}

TEST_F(PhysicsTest, ATriggerShownAroundSomeoneReportsInALaterStepAndIgnoresScenery) {
    CharacterBody& body = walker(vec3(0));
    auto& walkerHeard = body.object().add<Listener>().heard;
    step();
    Object& goal = box("Goal", vec3(0), vec3(2), true).object();
    auto& heard = goal.add<Listener>().heard;
    EXPECT_THAT(heard, IsEmpty());
    step();
    step();
    body.object().setPosition({5, 0, 0});
    step();
    step();
    // The four steps give one event each until the last, which gives none: once outside, the
    // walker is not mentioned again. The floor also reaches into the goal, but is never reported.
    EXPECT_THAT(heard, ElementsAre("enter Walker", "stay Walker", "exit Walker"));
    EXPECT_THAT(walkerHeard, ElementsAre("enter Goal", "stay Goal", "exit Goal"));

    body.object().setPosition(vec3(0));
    step();
    heard.clear();
    // Hidden and shown between two steps, the goal starts afresh, so it hears "enter" again and
    // not "stay".
    goal.hide();
    goal.show();
    step();
    EXPECT_THAT(heard, ElementsAre("enter Walker"));
}

TEST_F(PhysicsTest, AFingerKeepsTheColliderThatItCameDownOn) {
    world.create("Camera").add<Camera>();
    auto& near = box("Near", {0, 0, 3}, vec3(0.5F)).object().add<Listener>().heard;
    auto& far = box("Far", {0, 0, 6}, vec3(4)).object().add<Listener>().heard;
    Input& input = world.system<Input>();
    input.press(1, {640, 360});
    step();
    // The finger slides 260 pixels to the right, and the drag and the release still go to the near
    // box alone.
    input.move(1, {900, 360});
    step();
    input.release(1);
    step();
    step();
    EXPECT_THAT(near, ElementsAre("down", "drag", "up"));
    EXPECT_THAT(far, IsEmpty());
}

TEST_F(PhysicsTest, AWalkerSlidesAlongAWallOfManyPiecesAndOverARug) {
    for (int i = -1; i < 8; ++i) box("Wall", {i, 1, 1.08F}, {1, 2, 0.16F});
    box("Rug", {2, 0.02F, 0.5F}, {1, 0.04F, 1});
    const vec3 end = walk(walker({0, 0, 0.7F}), {0.02F, 0, 0.03F}, 200);
    // 200 steps of 0.02 make the full 4 m, so neither the joints between the pieces nor the 4 cm
    // rug have caught her. The wall's face is at z = 1, and her middle stays 0.25 m from it.
    EXPECT_NEAR(end.x, 4, 0.05F);
    EXPECT_NEAR(end.z, 0.75F, 0.01F);
}

TEST_F(PhysicsTest, AWalkerPassesNoThinWallOrNarrowGapAndGetsOutOfABed) {
    box("Left", {-1.2F, 1, 2}, {2, 2, 0.02F});
    box("Right", {1.2F, 1, 2}, {2, 2, 0.02F});
    box("Bed", {10, 0.25F, 0}, {2, 0.5F, 2});
    CharacterBody& body = walker(vec3(0));
    // The gap is 0.4 m wide and she is 0.5 m. A step of 1.5 m is far longer than the wall is
    // thick, so looking just at where a step ends would let her through.
    EXPECT_LT(walk(body, {0, 0, 1.5F}, 20).z, 2);
    // Having been stopped, she must still be free to walk back.
    EXPECT_LT(walk(body, {0, 0, -0.1F}, 10).z, 1);

    body.object().setPosition({10.2F, 0, 0.1F});
    // The bed's outline, grown by 0.24 m on each side, just under her half width. Moves of no
    // length have to be enough to bring her out of it.
    EXPECT_FALSE((Bounds{{8.76F, -1, -1.24F}, {11.24F, 1, 1.24F}}).contains(walk(body, vec3(0), 3)));
}

// She walks north with a 10 cm box in her right hand, 0.3 m out to her side and 0.25 m ahead.
class CarryingTest : public PhysicsTest {
protected:
    // The body is already made here, as members come before the constructor's body. Naming the
    // hold in carrying is what makes its box count.
    CarryingTest() {
        Object& hold = body.object().addChild("Hold");
        hold.setLocalPosition({0.3F, 1, 0.25F});
        auto mesh = std::make_shared<Mesh>();
        mesh->bounds = {vec3(-0.05F), vec3(0.05F)};
        hold.addChild("Box").add<MeshRenderer>().setMesh(std::move(mesh));
        body.carrying.emplace_back(hold);
    }
    Bounds boxNow() const { return body.object().below("Box").get<MeshRenderer>().bounds(); }

    CharacterBody& body = walker(vec3(0));
};

TEST_F(CarryingTest, WhatSheCarriesKeepsOutOfWallsAsSheWalksAndTurns) {
    // The wall's face is 0.3 m to her right: wide of her body, not of the box.
    box("Wall", {0.4F, 1, 3}, {0.2F, 2, 8});
    // The face is at x = 0.3 and the box would reach to 0.35, so she has to give way by 5 cm and
    // the clearance.
    constexpr float clear = 0.3F - Carried::clearance + 0.003F;  // give or take a resting touch
    walk(body, {0, 0, 0.03F}, 40);
    EXPECT_NEAR(body.object().position().z, 1.2F, 0.01F) << "she walks on";
    EXPECT_LE(boxNow().high.x, clear);
    EXPECT_GT(boxNow().high.x, clear - 0.03F) << "no wider than she needs";

    // Half turned to the wall, she takes a step back from it with the next step, though it goes nowhere.
    body.object().setEulerAngles({0, 45, 0});
    EXPECT_GT(boxNow().high.x, 0.3F);
    walk(body, vec3(0), 1);
    EXPECT_LE(boxNow().high.x, clear);
}

TEST_F(CarryingTest, AGapWideEnoughForHerButNotForWhatSheCarriesStopsHer) {
    // A doorway 0.56 m wide in a wall across her way, in line with her: the box meets the wall beside it.
    box("Left", {-1.28F, 1, 2}, {2, 2, 0.16F});
    box("Right", {1.28F, 1, 2}, {2, 2, 0.16F});
    walk(body, {0, 0, 0.03F}, 100);
    // The box reaches 0.07 m past the edge of the gap, and she has just 0.03 m of room to shift
    // the other way, so sidestepping cannot help. The wall's front is at 1.92.
    EXPECT_LT(boxNow().high.z, 1.92F);
    EXPECT_LT(body.object().position().z, 1.7F);
}

TEST_F(CarryingTest, AnOpenDoorBesideHimNeverHoldsHimUpButATurnStepsHimAsideFromIt) {
    // A leaf standing open, its face 0.33 m to his right: the box brushes it as he passes, and he walks on.
    box("Leaf", {0.35F, 1, 1.5F}, {0.04F, 2, 0.8F}).blocksPaths = false;
    walk(body, {0, 0, 0.03F}, 40);
    EXPECT_NEAR(body.object().position().z, 1.2F, 0.01F) << "nothing holds him up in the doorway";
    constexpr float clear = 0.33F - Carried::clearance + 0.003F;

    // Turning his view where he stands, he steps aside from it, as from a wall.
    body.object().setEulerAngles({0, 10, 0});
    EXPECT_GT(boxNow().high.x, 0.33F);
    // settle() gives the step it made, so anything but zero means that he moved without walking.
    EXPECT_NE(body.settle(), vec3(0));
    EXPECT_LE(boxNow().high.x, clear);

    // Turning towards it as he walks on, he steps aside from it too, and still walks on.
    body.object().setEulerAngles({0, 25, 0});
    EXPECT_GT(boxNow().high.x, 0.33F);
    walk(body, {0, 0, 0.03F}, 10);
    EXPECT_LE(boxNow().high.x, clear);
    // Ten steps of 0.03 would take him from 1.2 to 1.5, so he may lose 5 cm at most.
    EXPECT_GT(body.object().position().z, 1.45F);
}

TEST_F(CarryingTest, StandingStillSheIsNotPushedFromWhatHerHandReachesInto) {
    box("Shelf", {0.3F, 1, 0.42F}, {0.6F, 0.04F, 0.3F});
    box("Cupboard", {0.6F, 1, 0.25F}, {0.3F, 1, 0.3F});
    walk(body, vec3(0), 3);
    // The box reaches z = 0.3, 3 cm into the shelf that begins at 0.27. Without a step or a turn,
    // she must stay exactly where she is.
    EXPECT_EQ(body.object().position(), vec3(0));
}

}  // namespace
}  // namespace engine
