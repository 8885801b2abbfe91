/*
 * Checks the hospital's spots and the people who walk, lie, sit or follow there, by loading a
 * template or a small scene written as text and looking at where its objects end up. The crowd and
 * follower tests step the world through a shared helper, which turns any fault raised on the way
 * into a test failure. What must hold throughout is checked after every frame, the rest once the
 * time has run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "blocks/characters/ambient_people.h"
#include "blocks/characters/face.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"

namespace bloom {
namespace {

void run(
    World& world, float seconds, const std::function<void()>& afterFrame = [] {}) {
    // Steps of a twentieth of a second: 120 seconds make about 2400 frames, with the check called
    // after each.
    for (float time = 0; time < seconds; time += 0.05F) {
        world.frame(0.05F);
        afterFrame();
    }
    for (const Fault& fault : world.takeFaults()) ADD_FAILURE() << fault.message;
}

// So many spots a metre apart: their names as a list, and the objects themselves.
std::pair<std::string, std::string> spotsInARow(int count) {
    // A count of 2 gives the names "Spot0,Spot1," with Spot1 at x = 1. Both texts end in a comma,
    // which a list in brackets allows.
    std::string names, objects;
    for (int index = 0; index < count; ++index) {
        const std::string name = "Spot" + std::to_string(index);
        names += name + ",";
        objects += "{name: " + name + ", position: [" + std::to_string(index) + ", 0, 0]},";
    }
    return {names, objects};
}

TEST(Hospital, EverySpotCanBeWalkedToFromTheEntrance) {
    World world;
    const Object& hospital = world.load("templates/hospital");
    const vec3 entrance = hospital.below("Reception/Spots/Entrance").position();
    for (const char* room : {"Reception", "ScanLobby", "Corridor", "Gynaecology", "Radiology", "Ward"}) {
        for (const auto& spot : hospital.below(room).below("Spots").children()) {
            // A path must be complete before its last corner is read, and that corner must lie
            // within 0.1 of the spot, so stopping short of it does not count.
            const Path path = world.system<Navigation>().findPath(entrance, spot->position());
            ASSERT_EQ(path.status, PathStatus::complete) << spot->path();
            EXPECT_LT(glm::distance(path.corners.back(), spot->position()), 0.1F) << spot->path();
        }
    }
}

TEST(AmbientPeople, WalkersKeepOutOfFurnitureAndNeverShareAGoal) {
    World world;
    Object& hospital = world.load("templates/hospital");
    std::vector<Bounds> solids;
    // Gathered before the walkers are added, so no collider of their own can count as furniture.
    for (const Collider* collider : hospital.allBelow<Collider>()) solids.push_back(collider->bounds());
    for (const char* start : {"Ward/Spots/Stroll1", "Corridor/Spots/Stroll1"})
        world.instantiate({"people/visitors/2"}, hospital.below(start).pose()).add<Walking_NPC>();

    std::set<const Object*> visited;
    run(world, 120, [&] {
        // Begun afresh each frame: two walkers may have the same goal at different times, but not
        // at once.
        std::set<const Object*> goals;
        for (const Walking_NPC* walker : world.findAll<Walking_NPC>()) {
            const vec3 knees = walker->object().position() + axisUp * 0.4F;
            for (const Bounds& solid : solids) ASSERT_FALSE(solid.contains(knees));
            // A walker without a goal at the moment has nothing to share or reach.
            if (!walker->_NPC_AI.Current_Traget) continue;
            ASSERT_TRUE(goals.insert(walker->_NPC_AI.Current_Traget.get()).second);
            if (glm::distance(walker->_NPC_AI.Current_Traget->position(), walker->object().position()) < 0.2F)
                visited.insert(walker->_NPC_AI.Current_Traget.get());
        }
    });
    // Counted for both walkers together, as they add to the same set.
    EXPECT_GE(visited.size(), 4U);
}

TEST(AmbientPeople, MostBedsAndSomeSeatsAreTakenEachByOnePerson) {
    World world;
    const auto [spots, children] = spotsInARow(100);
    // The same hundred spots are offered both as seats and as beds.
    world.load(Data::parse("{components: {NPC_Manager: {All_NPCs: [people/visitors/3], Sitting_Pos: [" + spots +
                               "], Laying_Pos: [" + spots + "]}}, children: [" + children + "]}",
                           "crowd"));
    run(world, 0.1F);

    std::set<float> beds;
    // The spots differ only in x, so a repeated x means two patients in one bed.
    for (const Laying_NPC* patient : world.findAll<Laying_NPC>())
        EXPECT_TRUE(beds.insert(patient->object().position().x).second);
    // From 62 to 86 beds pass, and from 12 to 36 seats.
    EXPECT_NEAR(double(beds.size()), 74, 12);
    EXPECT_NEAR(double(world.findAll<Sitting_NPC>().size()), 24, 12);
}

// Each comes again only once everyone else has come as often, so that two beds never hold the same woman.
TEST(AmbientPeople, NobodyComesTwiceWhileSomeoneElseCould) {
    World world;
    const auto [spots, children] = spotsInARow(40);
    // The ward's three beds, and a second manager that seats the same people all round.
    const std::string people = "All_NPCs: [people/visitors/3, people/visitors/5, people/visitors/7]";
    const std::string ward = "{components: {NPC_Manager: {" + people + ", Laying_Pos: [Spot0, Spot1, Spot2]}}}";
    const std::string seats = "{components: {NPC_Manager: {" + people + ", Sitting_Pos: [" + spots + "]}}}";
    world.load(Data::parse("{children: [" + ward + ", " + seats + ", " + children + "]}", "crowd"));
    run(world, 0.1F);

    std::map<std::string, int> seen;
    for (const Face* face : world.findAll<Face>()) ++seen[face->who];
    // Someone who never came would have no entry, and the smallest count below would miss them;
    // hence all three must be present first.
    ASSERT_EQ(seen.size(), 3U);
    std::vector<int> counts;
    counts.reserve(seen.size());
    for (const auto& each : seen) counts.push_back(each.second);
    // Counts of 15, 14 and 14 would pass, 16, 14 and 13 would not.
    EXPECT_LE(std::ranges::max(counts) - std::ranges::min(counts), 1);
}

// The doctor walks along x from 0 to the goal at 3, with a trigger on her way at 1 and another at
// 2. Both start active and the report inactive, so the states at the end tell which trigger
// answered to her.
TEST(Followers, TheDoctorIsNoticedOnlyByHerOwnTriggersAndTurnsToHerPatient) {
    World world;
    world.load("templates/hospital");
    const Object& scene = world.load(Data::parse(R"(
children:
  - name: Doctor
    use: people/radiologist
    tag: doctor
    position: [0, 0, 9]
    components:
      CapsuleCollider: {centre: [0, 0.8, 0]}
      NavigationAgent: {}
      CutSceneAnimController: {}
      NavMeshFollow_Target: {Target: Goal, LookAtTarget: Patient, _CutSceneAnimController: .}
  - {name: ForHim, position: [1, 1, 9], components: {BoxCollider: {trigger: true}, HusbandDetected: {}}}
  - name: ForHer
    position: [2, 1, 9]
    components:
      BoxCollider: {trigger: true}
      updateLadyTarget: {ladyDoctorSit: Doctor, ladyReport: Report, newTarget: Goal}
  - {name: Goal, position: [3, 0, 9]}
  - {name: Patient, position: [3, 1.5, 8]}
  - {name: Report, active: false}
)",
                                                 "followers"));
    run(world, 6);
    EXPECT_TRUE(scene.below("ForHim").activeSelf());
    EXPECT_FALSE(scene.below("ForHer").activeSelf());
    EXPECT_TRUE(scene.below("Report").activeSelf());
    // The patient is at a lower z than the goal, so facing her means looking along negative z,
    // here to within about 18 degrees. Still facing the way she walked, along x, would give a z
    // near 0.
    EXPECT_LT(scene.below("Doctor").forward().z, -0.95F);
}

}  // namespace
}  // namespace bloom
