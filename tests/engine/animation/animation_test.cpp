/*
 * Plays clips and state graphs on small objects described in YAML, steps the world at 60 frames a
 * second and compares poses, fields and event counts with values worked out by hand. Single clips
 * go through ClipPlayer; the graph tests share one lamp whose height tells which state is playing.
 * The last two tests use a real character model to check its feet and hands. Faults the world
 * gathers during a test make it fail at the end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/errors.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// Gives clips something to drive besides a pose: keys write level and events call add. Only names
// listed in the macros are used from YAML; count is read directly by the tests.
class Dial : public Component {
public:
    float level = 0;
    int count = 0;
    SCENE_FIELDS(level)
    SCENE_OPERATIONS(add)

    void add(int amount) { count += amount; }
};
REGISTER_COMPONENT(Dial)

#define EXPECT_AT(actual, ...) EXPECT_LT(distance(actual, vec3(__VA_ARGS__)), 0.002F)

class AnimationTest : public testing::Test {
protected:
    void TearDown() override {
        for (const Fault& fault : world.faults()) ADD_FAILURE() << fault.message;
    }
    void run(float seconds) {
        // Rounds to whole frames, so 0.25 s is 15 frames and 1/60 s is exactly one. Truncating
        // could lose a frame to floating point error.
        for (int i = 0; i < int(std::lround(seconds * 60)); ++i) world.frame(1.F / 60);
    }
    Object& load(const std::string& yaml) { return world.load(Data::parse(yaml, "test.yaml")); }
    static Clip clip(Object& object, const std::string& yaml) {
        return Value(Data::parse(yaml, "test.yaml"), object).as<Clip>();
    }
    // Off, low and high put the object at heights 0, 1 and 2. Flash and warm have no such keys, so
    // tests that use them ask for the state's name.
    Animator& lamp() {
        return load(R"(
components:
  Animator:
    graph:
      states:
        off: {triggers: reset}
        low: {flags: low, clip: {keys: {0: {move: [0, 1, 0]}}}}
        high: {flags: high, clip: {keys: {0: {move: [0, 2, 0]}}}}
        flash: {flags: flash, finish: true, clip: {length: 1}}
        warm: {flags: warm, enter: {length: 1}, clip: {}, exit: {length: 1}}
)")
            .get<Animator>();
    }
    Object& woman() { return load("{model: people/mother, components: {Animator: {graph: mother}}}"); }

    World world;
};

TEST_F(AnimationTest, OneClipOpensAnyDoorFromItsRestAndCanBeTurnedBackHalfWay) {
    Object& door = load("{rotation: [0, 90, 0], position: [1, 0, 0], components: {ClipPlayer: {}}}");
    auto& player = door.get<ClipPlayer>();
    // Turn and move are measured from the rest pose, in the door's own axes. Half way through, the
    // yaw is 90 + 40 = 130, and half a unit along the door's forward, which points along +x at
    // rest, brings x to 1.5.
    player.play(clip(door, "keys: {1: {turn: [0, 80, 0], move: [0, 0, 1]}}"));
    run(0.5F);
    EXPECT_NEAR(door.eulerAngles().y, 130, 0.1);
    EXPECT_AT(door.position(), 1.5F, 0, 0);
    // A turn of zero means back to rest, not stay put. The door starts from the 130 it had
    // reached, without a jump, and ends at 90.
    player.play(clip(door, "keys: {1: {turn: [0, 0, 0]}}"));
    EXPECT_NEAR(door.eulerAngles().y, 130, 0.1);
    run(1.1F);
    EXPECT_NEAR(door.eulerAngles().y, 90, 0.1);
    EXPECT_FALSE(player.playing());
}

TEST_F(AnimationTest, ShowingRestartsTheDefaultClipWithItsSpotsFieldsPartsAndEvents) {
    Object& root = load(R"(
children:
  - {name: Spot, position: [5, 0, 0], rotation: [0, 90, 0]}
  - {name: Target, position: [0, 0, 0]}
  - name: Camera
    active: false
    children: [{name: Flag}]
    components:
      Dial: {}
      ClipPlayer:
        clip:
          keys:
            0: {position: [0, 0, -1], Dial.level: 2}
            1: {at: Spot, offset: [0, 0, 1], look: Target, Dial.level: 4}
          parts: {Flag: {0.5: {active: false}}}
          events: {0: {add: 1}, 1: {add: 10}}
)");
    Object& camera = root.below("Camera");
    camera.show();
    EXPECT_AT(camera.position(), 0, 0, -1);
    run(0.25F);
    EXPECT_TRUE(camera.below("Flag").activeSelf());
    // Hidden after 0.25 s, the clip has fired only its event at 0 and not reached the Flag key at
    // 0.5. The second showing starts over and fires both events, so count ends at 1 + 1 + 10 = 12.
    camera.hide();
    run(2);
    camera.show();
    EXPECT_EQ(camera.get<Dial>().level, 2);
    run(2);
    EXPECT_EQ(camera.get<Dial>().count, 12);
    EXPECT_EQ(camera.get<Dial>().level, 4);
    EXPECT_FALSE(camera.below("Flag").activeSelf());
    // Spot stands at x = 5 turned by 90 degrees, so an offset of one along its forward gives x =
    // 6. Looking at Target in the origin from there means facing -x.
    EXPECT_AT(camera.position(), 6, 0, 0);
    EXPECT_AT(camera.forward(), -1, 0, 0);
}

TEST_F(AnimationTest, ALoopCallsEachEventOnceAPass) {
    Object& object =
        load("components: {Dial: {}, ClipPlayer: {clip: {loop: true, events: {0: {add: 1}, 1: {add: 10}}}}}");
    run(3.5F);
    // The last event makes the clip one second long. In 3.5 s the event at 0 fires at 0, 1, 2 and
    // 3, and the one at 1 fires three times: 4 + 30 = 34.
    EXPECT_EQ(object.get<Dial>().count, 34);
}

TEST_F(AnimationTest, TheLaterFlagWinsAndClearingItGivesWayToTheEarlier) {
    Animator& animator = lamp();
    // The third step raises high again while it is already up. That must not make it the latest
    // flag, so low keeps the height at 1 until it is cleared.
    const std::vector<std::tuple<const char*, bool, float>> steps{
        {"high", true, 2}, {"low", true, 1}, {"high", true, 1}, {"low", false, 2}, {"high", false, 0}};
    for (const auto& [flag, raised, height] : steps) {
        animator.setFlag(flag, raised);
        run(0.5F);
        EXPECT_NEAR(animator.object().position().y, height, 1e-4) << flag << raised;
    }
}

TEST_F(AnimationTest, AGraphWrittenOverAPlayingOneTakesOverFromItsStart) {
    Animator& animator = lamp();
    animator.raiseFlag("high");
    run(0.5F);
    const char* dimmer = "{states: {dim: {clip: {keys: {0: {move: [0, 3, 0]}}}}, bright: {flags: high, clip: {}}}}";
    animator.graph = Value(Data::parse(dimmer, "test.yaml"), animator.object()).as<AnimatorGraph>();
    run(0.5F);
    EXPECT_EQ(animator.stateName(), "bright") << "the raised flag carries over";
    EXPECT_FALSE(animator.hasState("low"));
    animator.clearFlag("high");
    run(0.5F);
    EXPECT_EQ(animator.stateName(), "dim");
    EXPECT_NEAR(animator.object().position().y, 3, 1e-4) << "from the rest pose, not from where the old graph left it";
}

TEST_F(AnimationTest, HidingResetsButFlagsSetJustAfterShowingApplyWithoutAFade) {
    Animator& animator = lamp();
    animator.raiseFlag("low");
    run(0.5F);
    // Disabling the component keeps its flags; it is hiding the object that clears them.
    animator.disable();
    EXPECT_TRUE(animator.flag("low"));
    animator.object().hide();
    animator.object().show();
    animator.enable();
    EXPECT_FALSE(animator.flag("low"));
    animator.raiseFlag("high");
    // One frame is enough to stand at exactly 2, where a fade would still be part of the way
    // there.
    run(1.F / 60);
    EXPECT_FLOAT_EQ(animator.object().position().y, 2);

    // With the speed at zero, even a trigger followed by a whole second leaves the pose where it
    // was.
    animator.speed = 0;
    animator.trigger("reset");
    run(1);
    EXPECT_FLOAT_EQ(animator.object().position().y, 2);
}

TEST_F(AnimationTest, FinishingAndExitClipsOutliveTheirFlags) {
    Animator& animator = lamp();
    for (const char* name : {"flash", "warm"}) {
        animator.raiseFlag(name);
        run(0.1F);
        animator.clearFlag(name);
        // At 0.8 s both states are still playing though their flags fell at 0.1 s, and by 1.3 s
        // both are over. For warm this means the exit clip starts when the flag falls, as playing
        // out the one-second enter first would take it to about 2 s.
        run(0.7F);
        EXPECT_EQ(animator.stateName(), name);
        run(0.5F);
        EXPECT_EQ(animator.stateName(), "off");
    }
}

TEST_F(AnimationTest, MistakesAreNamed) {
    EXPECT_THAT([&] { lamp().raiseFlag("hihg"); }, ThrowsMessage<SceneError>(HasSubstr("did you mean \"high\"")));
    // Each pair is a faulty clip and a fragment the message must contain. The YAML sits on one
    // line, so every error must also point to test.yaml:1.
    const std::vector<std::pair<std::string, std::string>> cases{{"body/wlak", "wlak"},
                                                                 {"{keys: {1: {}, 0.5: {}}}", "in order"},
                                                                 {"{keys: {soon: {}}}", "not a time"},
                                                                 {"{keys: {0: {postion: 1}}}", "position"},
                                                                 {"{keys: {0: {Dial.levle: 1}}}", "level"},
                                                                 {"{parts: {Lid: {0: {scale: 1}}}}", "Lid"},
                                                                 {"{events: {1: ad}}", "add"}};
    for (const auto& mistake : cases)
        EXPECT_THAT([&] { load("components: {Dial: {}, ClipPlayer: {clip: " + mistake.first + "}}"); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr(mistake.second))));
}

TEST_F(AnimationTest, APlantedFootKeepsToTheGroundAtAnyPace) {
    for (const float pace : {0.5F, 1.1F, 1.5F, 1.9F}) {
        Object& person = woman();
        const Object& foot = person.below("RightFoot");
        int planted = 0;
        vec3 last(0);
        for (int frame = 0; frame < 240; ++frame) {
            // The test moves the body itself, so the walk has to match its stride to the pace or
            // the feet will slide.
            person.setPosition(person.position() + axisForward * (pace / 60));
            run(1.F / 60);
            const bool flat = std::abs(foot.forward().y) < 0.06F && foot.position().y < 0.078F;
            // Skips the first second while the walk settles, and compares only two flat frames in
            // a row. A zero vector in last means the foot was not flat in the previous frame.
            if (frame > 60 && flat && last != vec3(0)) {
                EXPECT_LT(std::abs(foot.position().z - last.z) * 60, 0.15F) << "at " << pace << " m/s";
                ++planted;
            }
            last = flat ? foot.position() : vec3(0);
        }
        // Without this, a foot that never counted as flat would pass with nothing compared.
        EXPECT_GT(planted, 20) << pace;
    }
}

TEST_F(AnimationTest, AHandEasesOnToItsGoalFollowsItInTheSameFrameAndLetsGo) {
    Object& person = woman();
    person.setPose({{3, 0, 1}, euler(0, 70, 0)});
    Object& goal = person.addChild("Goal");
    goal.setLocalPose({{-0.15F, 1, 0.3F}, euler(0, 10, 40)});
    const Object& grip = person.below("LeftGrip");
    run(0.1F);
    person.get<Animator>().reach(Hand::left, &goal);
    run(1.F / 60);
    EXPECT_GT(distance(grip.position(), goal.position()), 0.1F);
    run(0.5F);
    // The goal jumps by about 0.11 and the hand must be on it after a single frame. Easing applies
    // to taking hold, not to following.
    goal.setLocalPosition({-0.2F, 1.1F, 0.3F});
    run(1.F / 60);
    EXPECT_AT(grip.position(), goal.position());
    EXPECT_LT(degreesBetween(grip.rotation(), goal.rotation()), 1);
    // Nobody tells the animator to let go; destroying the goal must be enough for the hand to sink
    // from 1.1 to below 0.95.
    goal.destroy();
    run(0.5F);
    EXPECT_LT(grip.position().y, 0.95F);
}

}  // namespace
}  // namespace engine
