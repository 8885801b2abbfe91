/*
 * Checks the furnished house as a place to play in: whether its standing places can be reached,
 * whether things put away come into aim once their door is open, and whether she can walk out
 * after the bedroom door has swung onto her. The fixture adds the house to a walking scene with
 * two of its components switched off, and its helpers place the player and turn her view. Paths
 * come from the navigation, aim from the raycast, and the walk out is made with real moves of her
 * body.
 */
#include "core/interaction/doors.h"
#include "core/walking_scene.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"

namespace bloom {
namespace {

class House : public WalkingScene {
protected:
    // Its own components would want the campaign.
    Object& house = add(
        "{use: house, components: {babyLevelsSettings: {enabled: false}, LevelObjectsController: {enabled: false}}}");

    void standAt(std::string_view spot) {
        root("Player").setPosition(house.below(spot).position());
        run(0.5F);
    }
    // The camera may shift while it settles, which would carry the point off the dot, so the aim
    // is taken again from where it came to rest.
    bool canAimAt(Object& thing, vec3 point) {
        Object& aim = add("{name: Aim}");
        aim.setPosition(point);
        lookAt(aim);
        run(0.5F);
        lookAt(aim);
        return registry().currentRaycast->target() == &thing;
    }
};

// Collects, at any depth, the children of an object named Spots except BedPlace, and whatever has
// a name that begins with Stand. Outdoors is passed over with all that is below it. The parent is
// tested before it is read, as the topmost object may have none.
void gatherStandingPlaces(Object& object, std::vector<Object*>& places) {
    const bool listed = object.parent() && object.parent()->name == "Spots" && object.name != "BedPlace";
    if (listed || object.name.starts_with("Stand")) places.push_back(&object);
    for (const auto& child : object.children())
        if (child->name != "Outdoors") gatherStandingPlaces(*child, places);
}

TEST_F(House, EveryPlaceToStandCanBeWalkedToFromTheFrontDoor) {
    std::vector<Object*> places;
    gatherStandingPlaces(house, places);
    // With too few places found, after a renaming for instance, the loop below would pass while
    // checking next to nothing.
    ASSERT_GT(places.size(), 50U);
    const vec3 door = house.below("Hall/Spots/MainDoor").position();
    for (const Object* place : places) {
        const Path path = world.system<Navigation>().findPath(door, place->position());
        // Needs a parent and a grandparent for each place; the names together tell apart spots
        // that are called the same in different rooms.
        const std::string name = place->parent()->parent()->name + "/" + place->parent()->name + "/" + place->name;
        ASSERT_EQ(path.status, PathStatus::complete) << name;
        // A complete path may still end a little beside the place, and up to 0.25 is accepted.
        EXPECT_LT(glm::distance(path.corners.back(), place->position()), 0.25F) << name;
    }
}

TEST_F(House, WhatIsPutAwayCanBeAimedAtOnlyOnceItsDoorIsOpen) {
    const std::pair<std::string, std::string> cases[] = {
        {"Kitchen/Fridge", "Door"},          {"Kitchen/Oven", "Door"},
        {"Bedroom/BedsideTable", "Drawer"},  {"Bedroom/HerWardrobe", "Doors"},
        {"Nursery/Drawers", "SecondDrawer"}, {"Nursery/Wardrobe", "Doors"}};
    for (const auto& [furniture, part] : cases) {
        SCOPED_TRACE(furniture);
        Object& door = house.below(furniture + "/" + part);
        // What moves with its drawer has Inside below the moving part. Otherwise Inside belongs to
        // the furniture and stays still.
        Object& inside = door.find("Inside") ? door.below("Inside") : house.below(furniture + "/Inside");
        // The parsed description is kept in a list, so that it outlives this statement.
        Object& thing = world.load(
            descriptions.emplace_back(Data::parse("{tag: engage, layer: interactables, position: [0, 0.06, 0], "
                                                  "components: {BoxCollider: {size: 0.12, trigger: true}}}",
                                                  "test")),
            &inside);
        if (part != "Doors") door.tag = "interactable";
        standAt(furniture + "/Stand");
        EXPECT_FALSE(canAimAt(thing, thing.position()));
        // This check also leaves the dot on the door, which is what the press after it acts on.
        EXPECT_TRUE(canAimAt(door, door.get<BoxCollider>().worldCentre()));
        pressAction();
        run(1);
        EXPECT_TRUE(canAimAt(thing, thing.position()));
    }
}

// The bedroom door swings into the room, its hinge a hand's width from the wall: opened onto her, it once left her
// caught in the gap behind it, where no way out could be walked.
TEST_F(House, ADoorThatSwingsOntoHerNeverKeepsHerBehindIt) {
    Object& player = root("Player");
    doorOpenClose& door = house.below("Bedroom/Door/Leaf").get<doorOpenClose>();
    const vec3 corridor = house.below("Corridor/Spots/OutsideBedroom").position();
    const vec2 spots[] = {{-4.1F, -4.25F}, {-3.9F, -4.45F}, {-3.6F, -4.25F}, {-3.4F, -4.45F}, {-3.4F, -4.25F}};
    for (const vec2 spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << ", " << spot.y);
        // The round before left the door open. It has to be shut and at rest before she is placed,
        // so that the call below opens it onto her.
        if (door.open) door.doorFunc();
        run(2);
        player.setPosition({spot.x, 0, spot.y});
        run(0.2F);
        door.doorFunc();
        run(2);
        const Path path = world.system<Navigation>().findPath(player.position(), corridor);
        ASSERT_EQ(path.status, PathStatus::complete);
        // Corner 0 is where she stands. Each further corner gets 120 steps of 0.03, enough for 3.6
        // units; if she is caught, the steps run out and the last distance fails.
        for (std::size_t corner = 1; corner < path.corners.size(); ++corner)
            for (int frame = 0; frame < 120 && glm::distance(player.position(), path.corners[corner]) > 0.05F;
                 ++frame) {
                const vec3 ahead = path.corners[corner] - player.position();
                // At 0.6 from the corner the factor is 0.05, which makes a step of 0.03. The loop
                // ends within 0.05, so the length divided by is never zero.
                player.get<CharacterBody>().move(ahead * std::min(1.F, 0.03F / glm::length(ahead)));
                run(1.F / 60);
            }
        EXPECT_LT(glm::distance(player.position(), corridor), 0.3F);
    }
}

}  // namespace
}  // namespace bloom
