/*
 * Puts things within the player's reach, arms them through the registry, aims at them and presses
 * the action button, then compares the events fired, the HUD and the things' own state. The
 * fixture's inView adds a thing and looks at it, and count hangs a counter on an event. A short
 * run after arming or moving something lets the aim and the HUD catch up before they are read. A
 * pick ends later than its press, so its results are read after a longer run.
 */
#include "core/interaction/doors.h"
#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/services/minimap.h"
#include "core/walking_scene.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {
namespace {

class InteractionTest : public WalkingScene {
protected:
    // The keys are set into a description that already has its braces, a name and a position, so
    // they are passed without braces of their own.
    Object& inView(const std::string& keys) {
        Object& thing = add("{name: Thing, position: [0.5, 1, 1.2], " + keys + "}");
        lookAt(thing);
        return thing;
    }
    // Events share one counter: if two are counted in a test, their calls add up in fired.
    void count(Event& event) {
        event.add(&registry(), [this] { ++fired; });
    }
    bool offered() { return root("Hud/Action").activeSelf(); }

    int fired = 0;
};

TEST_F(InteractionTest, ATwoHandedPickFiresOnceAndEndsWithBothHandsOnTheirGrips) {
    Object& bag = inView("use: things/pickable_both, args: {model: props/handbag, label: Handbag}");
    count(bag.get<pickableObject>()._objEvent);
    EXPECT_TRUE(root("Hud/NameLabel").activeSelf());
    EXPECT_FALSE(offered());

    registry().pickableFunc(bag);
    run(0.05F);
    EXPECT_TRUE(offered());
    EXPECT_TRUE(bag.get<MeshRenderer>().glow());
    EXPECT_EQ(mapMarkers(world).size(), 1U);

    pressAction();
    // The press only starts the reach. The event waits until the hand has arrived, within the next
    // half second.
    EXPECT_EQ(fired, 0);
    run(0.5F);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(bag.activeSelf() || offered());
    EXPECT_TRUE(root("Player/Held").activeSelf());
    EXPECT_TRUE(registry().currentPickedObject == &bag);
    // Both hands go to the grips meant for two, while the helpers for a single hand stay off.
    EXPECT_TRUE(registry()._IK->rightHandObj == &root("Player/RightOfBoth"));
    EXPECT_TRUE(registry()._IK->LeftHandObj == &root("Player/LeftOfBoth"));
    EXPECT_FALSE(registry().rightIK->activeSelf() || registry().leftIK->activeSelf());
    EXPECT_TRUE(mapMarkers(world).empty());
}

// Three diapers in a drawer: she reaches for one, and presses at the next before the first is in her hand.
TEST_F(InteractionTest, APropDisarmedWhileTheHandReachesForItIsNotTaken) {
    Object& second = add("{name: Other, position: [-0.5, 1, 1.2], use: things/pickable, args: {model: props/diaper}}");
    Object& first = inView("use: things/pickable, args: {model: props/diaper}");
    registry().pickableFunc(first);
    registry().pickableFunc(second);
    // Taking the first prop disarms the second, at a time when the press on the second has already
    // been made. That press must then come to nothing: no event, and nothing shown in her hand.
    first.get<pickableObject>()._objEvent.add(&registry(), [&] { registry().UnpickableFunc(second); });
    count(second.get<pickableObject>()._objEvent);
    run(0.05F);
    pressAction();
    lookAt(second);
    pressAction();
    run(1);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(second.activeSelf());
    EXPECT_FALSE(second.get<pickableObject>().handChildObject->activeSelf());
}

TEST_F(InteractionTest, ASmallPropIsEasyToHitOnlyWhileItIsArmed) {
    Object& keys = inView("use: things/pickable, args: {model: props/car_keys}");
    EXPECT_LT(keys.get<BoxCollider>().size.x, 0.15F);
    registry().pickableFunc(keys);
    // The view is turned off the middle of the keys. The action is still offered, which the small
    // box measured before arming is not meant to allow.
    camera().RotateCamera(25, 0);
    run(0.3F);
    EXPECT_TRUE(offered());
}

TEST_F(InteractionTest, APressLingersOnATargetUntilItIsDisarmedWhichDropsItsListeners) {
    Object& place = inView("use: things/place, args: {model: props/handbag}");
    registry().engageFunc(place);
    count(place.get<engageScript>()._engageEvent);
    run(0.05F);
    EXPECT_TRUE(place.below("Ghost").activeSelf());
    pressAction();
    // One press gives more than one call, because the event repeats for as long as the press lasts
    // on an armed target.
    EXPECT_GT(fired, 1);

    registry().UnEngageFunc(place);
    run(0.05F);
    EXPECT_FALSE(place.below("Ghost").activeSelf());
    fired = 0;
    // Arming again brings back the marker but not the listener, which would have to be added anew.
    // The old press is spent as well, so nothing happens by itself.
    registry().engageFunc(place);
    run(0.05F);
    EXPECT_FALSE(registry().currentRaycast->clicked);
    pressAction();
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(mapMarkers(world).size(), 1U);
}

TEST_F(InteractionTest, ADrawerAlternatesAndEachOfItsListsFiresOnceForEitherPlayer) {
    Object& drawer = inView("use: things/drawer, model: props/briefcase, tag: interactable");
    auto& action = drawer.get<interactableObject>();
    count(action._firstEvent);
    count(action._secondEvent);
    root("FollowCamera").hide();
    root("HusbandArms").show();
    // A time of 0 turns the husband's view to the drawer at once, and the last argument leaves him
    // free to look.
    root("HusbandArms").get<ThirdPersonCamera>().Lerp_To(drawer, 0, true);
    run(0.1F);
    // The lists share the counter. Opening fires the first and closing the second, which makes 2;
    // the third press opens the drawer again but fires nothing, so the count stays there.
    for (auto [open, firedSoFar] : {std::pair{true, 1}, {false, 2}, {true, 2}}) {
        pressAction();
        EXPECT_EQ(action.action, open);
        EXPECT_EQ(fired, firedSoFar);
    }
    // Once this is set a press no longer moves the drawer, and the click is left unused.
    action.interacted = true;
    pressAction();
    EXPECT_TRUE(action.action);
    EXPECT_TRUE(registry().currentRaycast->clicked);
}

// A thing with a name is named whenever it is looked at, in play or not.
TEST_F(InteractionTest, AThingsNameShowsWhateverItsTag) {
    Object& drawer = inView("use: things/drawer, model: props/briefcase");
    const Object& name = root("Hud/NameLabel");
    const auto arm = [&](const char* tag) {
        drawer.tag = tag;
        run(0.05F);
    };
    // Each tag comes up twice, so that the change is seen in both directions.
    for (auto [tag, named] :
         {std::pair{"Untagged", true}, {"interactable", true}, {"Untagged", true}, {"interactable", true}}) {
        arm(tag);
        EXPECT_EQ(name.activeSelf(), named) << tag;
    }
}

TEST_F(InteractionTest, ALockedDoorSaysSoAndAnUnlockedOneRestsBetweenPresses) {
    Object& leaf = inView("use: things/door, args: {locked: true}, components: {BoxCollider: {size: 0.5}}");
    auto& door = leaf.get<doorOpenClose>();
    pressAction();
    // After four seconds the text is still up, since she is still looking at the leaf. It goes
    // only once the leaf has been moved out of her view for a while.
    run(4);
    EXPECT_TRUE(door.lockedText->activeSelf());
    leaf.setPosition({9, 1, 0});
    run(3.1F);
    EXPECT_FALSE(door.open || door.lockedText->activeSelf());

    door.locked = false;
    leaf.setPosition({0.5F, 1, 1.2F});
    run(0.05F);
    pressAction();
    // This press falls into the door's rest and is dropped; if it counted, the door would be
    // closing again. After 1.5 seconds the next press is taken.
    pressAction();
    run(1.5F);
    EXPECT_TRUE(door.open);
    EXPECT_NEAR(leaf.eulerAngles().y, 95, 0.1F);
    pressAction();
    EXPECT_FALSE(door.open);
}

TEST_F(InteractionTest, ACheckpointFiresOnceForThePlayerAlone) {
    Object& goal = add("{use: markers/checkpoint, position: [3, 0, 0], active: true}");
    count(goal.get<checkPointScript>()._checkEvent);
    EXPECT_EQ(mapMarkers(world).size(), 1U);
    // The husband comes first and must leave the checkpoint standing. The count is read only at
    // the end, so a call caused by him would show there too.
    root("Husband").placeAt(goal);
    root("Husband").show();
    run(0.1F);
    EXPECT_TRUE(goal.activeSelf());
    root("Player").placeAt(goal);
    run(0.1F);
    EXPECT_FALSE(goal.activeSelf());
    // She still stands on the spot when it is shown again, and even so it does not fire a second
    // time.
    goal.show();
    run(0.1F);
    EXPECT_EQ(fired, 1);
}

}  // namespace
}  // namespace bloom
