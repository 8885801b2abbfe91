// Blocks that no level places yet, each tried once in a small scene of its own, so that a level can count on them.
#include <gtest/gtest.h>

#include "blocks/cutscenes/animation_events.h"
#include "blocks/dialogue/chat.h"
#include "blocks/minigames/egg_crate.h"
#include "blocks/minigames/slot_sorting.h"
#include "blocks/minigames/swipe_brush.h"
#include "core/flow/campaign.h"
#include "core/services/object_references.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/dragging.h"
#include "playtest/session.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

// Opens level 9 and lets it run for three seconds before each test, so that what stage() adds
// wakes in a world that is already going.
class UnplacedBlocks : public testing::Test {
protected:
    UnplacedBlocks() {
        session.game().openLevel(9);
        session.run(3);
    }
    Object& stage(const std::string& yaml) { return world.load(Data::parse(yaml, "fixture.yaml")); }

    // The world is a reference taken from the session, so the session has to be declared first:
    // members are initialised in the order of their declaration.
    Session session;
    World& world = session.world();
};

TEST_F(UnplacedBlocks, TheSheetTheRelayThePictureAndTheSpinEachDoTheirOneJob) {
    Object& root = stage(R"(
children:
  - {name: Sheet, model: props/mug, components: {AnimateSprites: {Columns: 2, Rows: 2, FramesPerSecond: 10}}}
  - name: Relay
    components: {AnimmationEventHandler: {My_events: [{.setTag: first}, {.setTag: second}]}}
  - {name: NextEvent, components: {camAnimFunc: {_camEvent: [Relay.AnimmationEventHandler::Call_Animation_Event]}}}
  - {name: FirstEvent, components: {camAnimFunc: {_camEvent: [{Relay.AnimmationEventHandler::Call_Animation_Event_Index: 0}]}}}
  - name: Pictures
    components: {randomEmoji: {successEmoji: [Pictures/A, Pictures/B, Pictures/C]}}
    children: [{name: A}, {name: B}, {name: C}]
  - {name: Spin, components: {AutoRotateCasual: {Speed: [0, 90, 0]}}}
)");
    // Four cells at ten a second, and then it rests on the last.
    Material& sheet = root.below("Sheet").get<MeshRenderer>().ownMaterial();
    // Two columns and two rows make a cell half the picture wide and half of it high.
    EXPECT_EQ(sheet.pictureScale, vec2(0.5F));
    session.run(0.6F);
    const vec2 last = sheet.pictureOffset;
    // Half a second more would be five cells. That is one beyond a full round of four, so a sheet
    // that looped would show another offset here.
    session.run(0.5F);
    EXPECT_EQ(sheet.pictureOffset, last);
    EXPECT_EQ(last, vec2(0.5F));

    // Each event of a clip calls the next list; one too many calls nothing.
    Object& relay = root.below("Relay");
    for (const char* expected : {"first", "second", "second"}) {
        root.below("NextEvent").get<camAnimFunc>().animEndCall();
        EXPECT_EQ(relay.tag, expected);
    }
    // The call by index names list 0 outright, so it still works after the relay has run past its
    // last list.
    root.below("FirstEvent").get<camAnimFunc>().animEndCall();
    EXPECT_EQ(relay.tag, "first");

    Object& pictures = root.below("Pictures");
    // Hiding and showing again makes it choose anew. Which picture comes up is left open; the
    // count must be one each time, so the picture of the round before has to be off.
    for (int shown = 0; shown < 3; ++shown) {
        pictures.hide();
        pictures.show();
        int active = 0;
        for (const char* name : {"A", "B", "C"}) active += pictures.below(name).activeSelf() ? 1 : 0;
        EXPECT_EQ(active, 1);
    }

    // At 90 degrees a second, one second turns it by a right angle, where the dot product of the
    // two directions is 0. The margin of 0.1 allows about six degrees.
    const vec3 before = root.below("Spin").forward();
    session.run(1);
    EXPECT_NEAR(glm::dot(before, root.below("Spin").forward()), 0, 0.1F);
}

TEST_F(UnplacedBlocks, AChatWithActorsStandsThemInPlaceWatchesTheSpeakerAndFadesToItsLevel) {
    Object& root = stage(R"(
children:
  - {name: Level, active: false}
  - {name: Spot, position: [1, 0, 2]}
  - name: Talk
    active: false
    components:
      LevelChatter:
        noCharacter: false
        chatPosition: Spot
        levelObject: Level
        chatClassElements:
          - Mother: "Shall we paint the nursery yellow?"
          - Father: "Yellow it is."
)");
    // The conversation runs in the scene's own chat controller, reached through the reference
    // manager. The Talk object only brings the lines, the spot and the level to wake.
    ReferenceManager& refs = world.instance<ReferenceManager>();
    auto& chat = refs.ChatControl->get<ChatController>();
    // Showing Talk is what starts the chat, so the fixture loads it inactive.
    root.below("Talk").show();
    session.run(0.5F);
    ASSERT_TRUE(chat.running());
    EXPECT_EQ(refs.ChatControl->position(), root.below("Spot").position());
    EXPECT_TRUE(chat.chatCam->activeSelf());
    EXPECT_LT(glm::distance(chat.rightCharacter->position(), chat.rightPos->position()), 0.01F);
    EXPECT_LT(glm::distance(chat.leftCharacter->position(), chat.leftPos->position()), 0.01F);
    // Her line is watched from where he stands.
    EXPECT_LT(glm::distance(chat.chatCam->position(), chat.fatherPos->position()), 0.01F);
    EXPECT_EQ(chat.chatText, "Shall we paint the nursery yellow?");

    // A tap moves on to the next line. The camera then changes sides, since it watches each
    // speaker from the other's place.
    session.tap({640, 300});
    session.run(1);
    EXPECT_EQ(chat.chatter, "Father");
    EXPECT_LT(glm::distance(chat.chatCam->position(), chat.motherPos->position()), 0.01F);
    EXPECT_FALSE(root.below("Level").activeSelf());

    // The second line was the last, so this tap ends the chat: the level wakes, the fade comes on
    // and both actors are put away.
    session.tap({640, 300});
    session.run(0.2F);
    EXPECT_FALSE(chat.running());
    EXPECT_TRUE(root.below("Level").activeSelf());
    EXPECT_TRUE(world.instance<ObjectReferences>()->fadeOut->activeSelf());
    EXPECT_FALSE(chat.rightCharacter->activeSelf());
    EXPECT_FALSE(chat.leftCharacter->activeSelf());
}

TEST_F(UnplacedBlocks, AHandlerPlaysAStateByNameOrByNumberAndATriggerLetsTheHusbandBy) {
    Object& root = stage(R"(
children:
  - name: Actor
    components:
      Animator: {graph: {states: {Idle: {}, Walking: {}, File_Interacting: {}, Communicating: {}}}}
      NavMeshAnimHandler: {Animation_State: Communicating}
  - {name: ByNumber, components: {camAnimFunc: {_camEvent: [{Actor.NavMeshAnimHandler::Update_Anim_State: 1}]}}}
  - {name: Watch, position: [0, 1, 40], components: {BoxCollider: {trigger: true}, HusbandDetected: {}}}
  - {name: Him, tag: husband, position: [0, 1, 45], components: {BoxCollider: {moving: true}}}
)");
    session.run(0.1F);
    Object& actor = root.below("Actor");
    // No call has been made yet: this state comes from the name in the handler's Animation_State.
    EXPECT_EQ(actor.get<Animator>().stateName(), "Communicating");
    // The event passes the number 1, which leads to Walking, the second state in the graph's list
    // when counted from 0.
    root.below("ByNumber").get<camAnimFunc>().animEndCall();
    session.run(0.1F);
    EXPECT_EQ(actor.get<Animator>().stateName(), "Walking");

    EXPECT_TRUE(root.below("Watch").activeSelf());
    // He starts five units beyond the trigger, at z 45 against 40, and the check before this shows
    // that it stays active while he is away. Moved onto it, he makes it hide itself.
    root.below("Him").setPosition({0, 1, 40});
    session.run(0.1F);
    EXPECT_FALSE(root.below("Watch").activeSelf());
}

}  // namespace
}  // namespace bloom

namespace bloom {
namespace {

// In the egg crate's scene, which has the puzzles' camera and sounds.
class UnplacedPuzzleBlocks : public testing::Test {
protected:
    UnplacedPuzzleBlocks() {
        session.game().openLevel(5);
        // The condition asks for the egg as well as the scene index, so that a test can look it up
        // by name at once. The scene is tested first, and the search is made only when that one is
        // in.
        Tester(session).playUntil([&] { return world.sceneIndex() == puzzleScene && world.find("Egg1"); });
        session.run(1);
    }

    Session session;
    World& world = session.world();
};

TEST_F(UnplacedPuzzleBlocks, AVegetableGlidesIntoTheSlotItTouchedAndMarksNothing) {
    Object& egg = session.at("Egg1");
    Object& cup = session.at("Cup1");
    // The potato is about to take the egg's place, and with both there the finger could pick up
    // the wrong one.
    egg.hide();
    Object& potato =
        world.load(Data::parse("{name: Potato, model: props/potato, components: {AimBox: {}, "
                               "GlowMaterialNew: {}, DragVegetabl: {thisEmptyPlace: " +
                                   cup.path() + ", speed: 1.2}}}",
                               "fixture.yaml"));
    potato.setPosition(egg.position());
    session.run(0.2F);
    ASSERT_TRUE(carry(session, potato, [&] { return &cup; }));
    // After the finger lets go the piece covers the rest of the way by itself, so its position is
    // compared only once it has had two seconds to arrive.
    session.run(2);
    EXPECT_LT(glm::distance(potato.position(), cup.position()), 0.01F);
    // The slot is taken now, yet its egg flag stays false, so a vegetable must not be counted as
    // an egg.
    EXPECT_FALSE(cup.get<CheckObjectFlag>().egg);
}

TEST_F(UnplacedPuzzleBlocks, TheWatchingCrateShowsAFreeSlotOnlyWhileAPieceIsHeld) {
    Object& root = world.load(Data::parse(R"(
children:
  - {name: Place, model: props/mug, components: {CheckObjectStatus: {}}}
  - {name: Crate, components: {EggControllerWithBroken: {emptyPlaces: [Place]}}}
)",
                                          "fixture.yaml"));
    Object& place = root.below("Place");
    // Whether the slot shows is read from its renderer, because Glowing switches the drawing and
    // not the object.
    const auto drawn = [&] { return place.allBelow<MeshRenderer>().front()->enabled(); };
    auto& crate = root.below("Crate").get<EggControllerWithBroken>();
    // The third round makes sure that the drawing comes back after it has been switched off.
    for (const bool held : {true, false, true}) {
        crate.glowUp = held;
        crate.Glowing(place);
        EXPECT_EQ(drawn(), held);
    }
    // glowUp is still true from the last round, so the slot being occupied is the only thing left
    // that can keep it from being drawn.
    place.get<CheckObjectStatus>().empty = false;
    crate.Glowing(place);
    EXPECT_FALSE(drawn());
}

TEST_F(UnplacedPuzzleBlocks, AnUprightBrushFollowsTheFingerAtItsDepthAndStandsOffWhenItLifts) {
    Camera& camera = Camera::main(world);
    const vec3 ahead = camera.object().position() + camera.object().forward() * 0.3F;  // nearer than the crate
    Object& wall = world.create("Wall");
    // Turned like the camera, the thin wall faces it squarely and gives the finger's ray a surface
    // to meet.
    wall.setPose({ahead, camera.object().rotation()});
    auto& box = wall.add<BoxCollider>();
    box.size = {6, 6, 0.02F};
    box.reshape();
    Object& brush = world.create("Brush");
    brush.setPosition(ahead + camera.object().up() * 0.1F);
    // Created inactive, so that camera, brush and offset are in place before the component first
    // wakes.
    auto& driver = world.create("Driver", false).add<eraserCasual>();
    driver.camera = camera;
    driver.brush = brush;
    // The offset is a depth along the world's z at which the brush works, here that of the wall.
    driver.brushOffset = ahead.z;
    driver.object().show();
    session.run(0.1F);

    // The finger goes down on the wall's centre as the camera sees it. The brush began 0.1 above
    // that, so it has to travel to get there.
    const vec2 middle = vec2(camera.worldToScreen(ahead));
    session.input().press(Session::forefinger, middle);
    session.run(1);
    EXPECT_LT(glm::distance(vec2(brush.position()), vec2(ahead)), 0.02F);
    EXPECT_NEAR(brush.position().z, ahead.z, 0.02F);
    session.liftFingers();
    session.run(1);
    // With no finger down it stands 0.1 off the working depth. The tolerance of 0.02 keeps the two
    // rests clearly apart.
    EXPECT_NEAR(brush.position().z, ahead.z + 0.1F, 0.02F);
}

}  // namespace
}  // namespace bloom
