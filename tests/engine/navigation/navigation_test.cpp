/*
 * Builds two rooms out of box colliders and checks the paths, meshes and agents that Navigation
 * makes of them. The fixture puts the solids into the world; a test then asks for a path or mesh
 * directly, or adds an agent, gives it a destination and runs frames until it should have arrived.
 * The door leaf fills the doorway but does not block paths unless a test says so.
 */
#include "engine/navigation/navigation.h"

#include <gtest/gtest.h>

#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace engine {
namespace {

// Two rooms, z below and above 0, with a doorway at x = 2.5.
class NavigationTest : public testing::Test {
protected:
    NavigationTest() {
        solid({{-5, -0.2F, -5}, {5, 0, 5}});
        solid({{-5, 0, -0.08F}, {1.85F, 2.9F, 0.08F}});
        solid({{3.15F, 0, -0.08F}, {5, 2.9F, 0.08F}});
        solid({{1.85F, 2.15F, -0.08F}, {3.15F, 2.9F, 0.08F}});
        solid({{-5, 0, 3}, {-3, 0.5F, 5}});  // a bed
        door.blocksPaths = false;
    }
    BoxCollider& solid(const Bounds& bounds) {
        auto& collider = world.create("Solid").add<BoxCollider>();
        collider.setBox(bounds);
        return collider;
    }
    NavigationAgent& agentAt(vec3 position) {
        Object& object = world.create("Agent");
        object.setPosition(position);
        return object.add<NavigationAgent>();
    }
    void run(float seconds) {
        // Sixty frames to the second, so run(0.1F) makes six.
        for (int frame = 0; frame < int(seconds * 60); ++frame) world.frame(1 / 60.F);
    }

    // The order matters: door is made by solid(), which needs the world, and both are ready before
    // the constructor's body adds the rest.
    World world;
    Navigation& navigation = world.system<Navigation>();
    BoxCollider& door = solid({{1.85F, 0, -0.03F}, {3.15F, 2.15F, 0.03F}});
};

TEST_F(NavigationTest, PathsLeadThroughDoorwaysAndNameTheirFailures) {
    const Path path = navigation.findPath({-2, 0, -2}, {-2, 0, 2});
    EXPECT_EQ(path.status, PathStatus::complete);
    // The goal is 4 m away in a straight line, behind the wall. The way round is two legs of about
    // 4.7 m, to the doorway and back.
    EXPECT_NEAR(path.length(), 9.4F, 0.5F);
    // The goal is the middle of the bed, 1 m from its open sides, so the path has to end beyond
    // them, on the floor.
    EXPECT_GT(glm::distance(navigation.findPath({0, 0, 2}, {-4, 0.5F, 4}).corners.back(), vec3(-4, 0, 4)), 1.1F);
    EXPECT_EQ(navigation.findPath({30, 0, 0}, {0, 0, 2}).status, PathStatus::startOffMesh);
    EXPECT_EQ(navigation.findPath({0, 0, 2}, {30, 0, 0}).status, PathStatus::goalOffMesh);
    // A mesh of one's own may count the leaf as it stands, as the shared one does not.
    const Collider* const leaf[] = {&door};
    EXPECT_EQ(navigation.buildMesh({}, leaf)->findPath({-2, 0, -2}, {-2, 0, 2}).status, PathStatus::partial);
    // Asked again to show that the mesh built with the leaf has not changed the shared one.
    EXPECT_EQ(navigation.findPath({-2, 0, -2}, {-2, 0, 2}).status, PathStatus::complete);

    door.blocksPaths = true;
    navigation.rebuild();
    EXPECT_EQ(navigation.findPath({-2, 0, -2}, {-2, 0, 2}).status, PathStatus::partial);
    World empty;
    EXPECT_EQ(empty.system<Navigation>().findPath({}, {}).status, PathStatus::noMesh);
}

// The floor laid out for one width is kept for the next; each mesh must still come out as if it were built alone.
TEST_F(NavigationTest, MeshesOverTheSameSolidsComeOutAsIfEachWereBuiltAlone) {
    // Builds a mesh directly from the solids, past anything that Navigation keeps, as the standard
    // to compare with.
    const auto alone = [&](const Walker& walker) {
        std::vector<TriangleMesh> solids;
        for (Collider* collider : world.findAll<Collider>())
            if (collider->blocksPaths) collider->placed().appendTriangles(solids.emplace_back());
        return NavigationMesh(solids, 0, walker).outline();
    };
    const Walker wide{.radius = 0.5F}, short_{.radius = 0.1F, .height = 1};
    // If the two widths gave the same outline, the comparisons below would prove nothing.
    EXPECT_NE(alone(wide), alone({}));
    // Widths alternate and come back, so that a layout spoilt by the mesh before it would show.
    for (const Walker& walker : {Walker{}, wide, Walker{}, short_, wide})
        EXPECT_EQ(navigation.buildMesh(walker)->outline(), alone(walker)) << walker.radius << " " << walker.height;
    solid({{-1, 0, -3}, {1, 1, -2}});  // furniture moved in
    EXPECT_EQ(navigation.buildMesh({})->outline(), alone({}));
}

TEST_F(NavigationTest, AnAgentSnapsToTheMeshSetsOffAtOnceAndStopsAtItsStoppingDistance) {
    NavigationAgent& agent = agentAt({-2, 0.4F, -0.1F});
    // No frame has run yet: adding the agent is enough to bring it down from 0.4 m and away from
    // the wall's face at z = -0.08.
    EXPECT_EQ(agent.object().position().y, 0);
    EXPECT_LT(agent.object().position().z, -0.25F);
    agent.stoppingDistance = 2;
    agent.setDestination({-2, 0, 2});
    // Again before any frame: the path is there as soon as the destination is set, and it leads
    // through the doorway, since the straight line is barely 2 m.
    EXPECT_GT(agent.remainingDistance(), 8);
    run(1);
    EXPECT_NEAR(glm::length(agent.velocity()), agent.speed, 0.01F);
    run(8);
    EXPECT_EQ(agent.velocity(), vec3(0));
    EXPECT_LE(agent.remainingDistance(), 2);
    EXPECT_NEAR(glm::distance(agent.object().position(), agent.destination()), 2, 0.02F);
}

TEST_F(NavigationTest, TwoAgentsPassEachOtherInADoorway) {
    NavigationAgent &north = agentAt({2.5F, 0, -2}), &south = agentAt({2.5F, 0, 2});
    north.setDestination({2.5F, 0, 2});
    south.setDestination({2.5F, 0, -2});
    float nearest = 9;
    for (int i = 0; i < 60; ++i) {
        // Looks ten times a second for six seconds, so that the closest moment of the meeting is
        // not missed.
        run(0.1F);
        nearest = std::min(nearest, glm::distance(north.object().position(), south.object().position()));
    }
    EXPECT_GT(nearest, 0.35F);
    EXPECT_FALSE(north.hasPath() || south.hasPath());
    EXPECT_NEAR(north.object().position().z, 2, 0.01F);
}

TEST_F(NavigationTest, AnAgentStepsRoundThePlayerAndWhatSheCarriesAtHerSide) {
    // She stands still with a box held 0.35 m out at her right, square in the agent's way.
    Object& her = world.create("Player");
    her.setPosition({-2, 0, -2});
    auto& body = her.add<CharacterBody>();
    Object& hold = her.addChild("Hold");
    hold.setLocalPosition({0.35F, 1, 0});
    auto mesh = std::make_shared<Mesh>();
    mesh->bounds = {vec3(-0.05F), vec3(0.05F)};
    hold.addChild("Box").add<MeshRenderer>().setMesh(std::move(mesh));
    body.carrying.emplace_back(hold);
    // This is at x = -1.65, and the agent's start and goal share that x, so the straight way leads
    // through the box.
    const vec3 box = hold.position();

    NavigationAgent& agent = agentAt({box.x, 0, -4.5F});
    agent.setDestination({box.x, 0, -0.5F});
    float nearest = 9;
    for (int i = 0; i < 60; ++i) {
        run(0.1F);
        const vec3 at = agent.object().position();
        // Measured on the floor plan, as the box hangs 1 m above the agent's feet.
        nearest = std::min(nearest, glm::length(vec2(at.x - box.x, at.z - box.z)));
    }
    EXPECT_GT(nearest, agent.radius);
    EXPECT_FALSE(agent.hasPath()) << "and walks on to where it was going";
}

}  // namespace
}  // namespace engine
