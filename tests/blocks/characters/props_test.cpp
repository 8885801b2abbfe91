/*
 * Loads small hand-written scenes and drives their props as a clip or a button would: one click on
 * an object with an InvokeEvent makes the listed calls on Props by name, and the result is read
 * back from the named children. No session or level is opened, so time passes only when a test
 * steps a frame of a sixtieth of a second. An object that a call should show starts hidden, so
 * that the check sees a real change.
 */
#include <gtest/gtest.h>

#include "core/player/event_helpers.h"

namespace bloom {
namespace {

// The loop goes round four times though feederHeap has three entries. The third tip brings up
// Full; the fourth has no further heap to show, and must leave Full on and raise no fault.
TEST(Props, EverySpoonfulIsFullAndTheFeederTakesOnlyThree) {
    World world;
    const Object& props = world.load(Data::parse(R"(
components:
  sugarCoffeePour: {spoonObject: Sugar}
  powderMilkController: {spoonHeap: Powder, feederHeap: [Low, Half, Full]}
children:
  - {name: Scoop, components: {InvokeEvent: {_invokeEvent: [Props.getIt, Props.powderPick]}}}
  - {name: Tip, components: {InvokeEvent: {_invokeEvent: [Props.pourIt, Props.powdrerDone]}}}
  - {name: Sugar, active: false}
  - {name: Powder, active: false}
  - {name: Low, active: false}
  - {name: Half, active: false}
  - {name: Full, active: false}
name: Props
)",
                                                 "props"));
    for (int spoonful = 1; spoonful <= 4; ++spoonful) {
        props.below("Scoop").get<InvokeEvent>().ClickedNow();
        EXPECT_TRUE(props.below("Sugar").activeSelf());
        // Checked on every pass, not just the first: the same Sugar object serves each spoonful,
        // so whatever the last pour did to its size must be undone by the next pick.
        EXPECT_EQ(props.below("Sugar").localScale(), vec3(1));
        props.below("Tip").get<InvokeEvent>().ClickedNow();
        // Twenty frames are a third of a second, the time both spoons have to empty and vanish
        // before the next scoop.
        for (int frame = 0; frame < 20; ++frame) world.frame(1 / 60.F);
        EXPECT_FALSE(props.below("Sugar").activeSelf());
        EXPECT_FALSE(props.below("Powder").activeSelf());
        // Expected false for spoonfuls 1 and 2, true for 3 and 4.
        EXPECT_EQ(props.below("Full").activeSelf(), spoonful >= 3);
    }
    EXPECT_TRUE(world.faults().empty());
}

// The props that no level's clips call yet, each called once as a clip or a button would.
TEST(Props, EachPropDoesWhatItsCallSaysOnceAndNoMore) {
    World world;
    const Object& props = world.load(Data::parse(R"(
name: Props
components:
  AudioSource: {}
  bodySprayScript: {leftSprayParticles: LeftSpray, rightSprayParticles: RightSpray, leftHandBottle: LeftBottle, rightHandBottle: RightBottle, sprayAudio: .}
  powderScript: {powderParticles: Puff, powderSound: PuffSound, powderAudio: .}
  PowderSpritesControl: {powderSprites: [S0, S1, S2], powderSound: .}
  CapsulePourScript: {capsuleActive: false, capsuleParticles: Capsules}
  lotionScript: {lotionHeap: Heap}
  toothPastePosition: {toothBrushPos: BrushSpot, toothBrush: Brush}
  forkSaladHandler: {saladFork: [Fork0, Fork1], saladTablePieces: [Piece0, Piece1]}
children:
  - name: Do
    components:
      InvokeEvent:
        _invokeEvent: [Props.leftHand, Props.rightParticlesOn, Props.powderOn, Props.SecondSpriteOn, Props.capsuleOn, Props.lotionHeapOn, Props.reposition, Props.saladPicked]
  - name: Undo
    components:
      InvokeEvent: {_invokeEvent: [Props.rightParticlesOff, Props.powderOff, Props.lotionHeapOff, Props.saladEaten, Props.bottleOFF]}
  - {name: LeftSpray, active: false}
  - {name: RightSpray, active: false}
  - {name: LeftBottle, active: false}
  - {name: RightBottle}
  - {name: Puff, active: false}
  - {name: PuffSound}
  - {name: S0, active: false}
  - {name: S1, active: false}
  - {name: S2, active: false}
  - {name: Capsules, active: false}
  - {name: Heap, active: false}
  - {name: BrushSpot, position: [1, 2, 3], rotation: [0, 90, 0]}
  - {name: Brush}
  - {name: Fork0, active: false}
  - {name: Fork1, active: false}
  - {name: Piece0}
  - {name: Piece1}
  - name: Food
    components: {FoodRandomize: {foodGroups: [Food/G0, Food/G1]}}
    children: [{name: G0, active: false}, {name: G1, active: false}]
  - {name: ShowerSpot, position: [0, 2.2, 0]}
  - {name: Joint}
  - {name: Shower, components: {showerReposition: {newPosition: ShowerSpot, joint22: Joint}}}
  - name: Bar
    active: false
    components: {barController: {instructor: Teacher, dialogueBar: Strip, dialogueText: Words}}
  - {name: Teacher, active: false}
  - {name: Strip, active: false}
  - {name: Words, active: false}
)",
                                                 "props"));
    // The product is cut to whole frames: 0.1 s steps 6 of them, 0.5 s steps 30 and 5.1 s steps
    // 306. Less than a sixtieth of a second would step none.
    const auto run = [&](float seconds) {
        for (int frame = 0; frame < int(seconds * 60); ++frame) world.frame(1 / 60.F);
    };
    const auto shown = [&](std::string_view name) { return props.below(name).activeSelf(); };
    // FoodRandomize and showerReposition have no button here; they get these first frames to do
    // their work before anything is clicked.
    run(0.1F);
    // With two of each, the last is never drawn.
    EXPECT_TRUE(shown("Food/G0"));
    EXPECT_FALSE(shown("Food/G1"));
    // Joint is loaded without a position, so standing exactly at ShowerSpot shows that it was
    // moved there.
    EXPECT_EQ(props.below("Joint").position(), vec3(0, 2.2F, 0));

    // Eight calls go out in this one click, and no frame is stepped before the checks, so their
    // effects have to be immediate.
    props.below("Do").get<InvokeEvent>().ClickedNow();
    // The element type of the list is deduced from the first entry, which is why that one alone
    // spells out std::pair. RightBottle starts visible and has to go when the left hand takes
    // over. S0 stays off because the second sprite is index 1, and Capsules stays hidden even
    // after capsuleOn, since the scene sets capsuleActive to false.
    for (const auto& [name, expected] : {std::pair{"LeftBottle", true},
                                         {"RightBottle", false},
                                         {"RightSpray", true},
                                         {"Puff", true},
                                         {"S1", true},
                                         {"S0", false},
                                         {"Capsules", false},
                                         {"Heap", true},
                                         {"Fork0", true},
                                         {"Piece0", false}})
        EXPECT_EQ(shown(name), expected) << name;
    EXPECT_EQ(props.below("Brush").position(), vec3(1, 2, 3));

    props.below("Undo").get<InvokeEvent>().ClickedNow();
    // PuffSound is visible from the start, so its absence here comes from powderOff; the other
    // four were shown by the Do click.
    for (const char* name : {"RightSpray", "Puff", "PuffSound", "Heap", "Fork0"}) EXPECT_FALSE(shown(name)) << name;
    // bottleOFF works late: straight after the click the bottle is still there, and only after
    // another 5.1 s must both be gone.
    EXPECT_TRUE(shown("LeftBottle"));
    run(5.1F);
    EXPECT_FALSE(shown("LeftBottle") || shown("RightBottle"));

    // Bar is loaded inactive, so its sequence starts with this show(). After 0.5 s Teacher and
    // Strip are up without Words; 0.6 s more brings the total to 1.1 s, by which time Words has
    // joined them.
    props.below("Bar").show();
    run(0.5F);
    EXPECT_TRUE(shown("Teacher") && shown("Strip"));
    EXPECT_FALSE(shown("Words"));
    run(0.6F);
    EXPECT_TRUE(shown("Words"));
}

}  // namespace
}  // namespace bloom
