/*
 * Runs tweened props and animation flows from short YAML snippets in a bare world, stepped at
 * sixty frames a second. The tween tests share one drawer that slides from x = 1 to x = 3, and
 * look at where it stands after a second or so and again after about two. The flow test reads the
 * animator's state name and the object's tag at moments chosen around each state's end.
 */
#include <gtest/gtest.h>

#include "blocks/cutscenes/prop_tween.h"
#include "blocks/cutscenes/state_flow.h"
#include "engine/animation/animator.h"

namespace bloom {
namespace {

class PropMotionTest : public testing::Test {
protected:
    void run(float seconds) {
        for (int i = 0; i < int(seconds * 60); ++i) world.frame(1.F / 60);
        // Every run also fails on any fault the world has collected so far, so the tests needn't
        // check for that themselves.
        EXPECT_TRUE(world.faults().empty());
    }
    Object& load(const std::string& yaml) { return world.load(Data::parse(yaml, "test.yaml")); }
    // Final_Position is an offset, not a place: 2 added to the start at x = 1 gives the open
    // position x = 3. The settings go in after a comma, which YAML allows to trail when they are
    // empty.
    Custom_Animator& drawer(const std::string& settings) {
        return load(
                   "{position: [1, 0, 0], components: {Custom_Animator: {_Animation_Handler: {Final_Position: [2, 0, "
                   "0], " +
                   settings + "}}}}")
            .get<Custom_Animator>();
    }

    World world;
};

TEST_F(PropMotionTest, ADrawerHiddenWhileOpenStillClosesToWhereItBegan) {
    auto& tween = drawer("");
    int opened = 0;
    tween.Action_Event.add(&tween, [&] { ++opened; });
    tween.Single_Button_On_OFF(false);
    run(1.2F);
    EXPECT_FLOAT_EQ(tween.object().position().x, 3);
    EXPECT_TRUE(tween._Animation_Handler.open);
    // Hiding and showing in mid-use must not make the open position the new start; the drawer
    // would then no longer close to x = 1.
    tween.object().hide();
    tween.object().show();
    tween.Single_Button_On_OFF(true);
    run(1.2F);
    EXPECT_FLOAT_EQ(tween.object().position().x, 1);
    // Two moves were made, but the event may be raised for only one of them.
    EXPECT_EQ(opened, 1);
}

TEST_F(PropMotionTest, CyclesAndLoopsComeBack) {
    for (const auto& [settings, stillRunning] : {std::pair{"Is_Complete_Cycle: true", false},
                                                 {"Do_Looping: true", false},
                                                 {"Do_Looping: true, Is_Invert_Loop: true", true}}) {
        auto& tween = drawer(settings);
        tween.Do_Complete_Cycle();
        run(1);
        EXPECT_NEAR(tween.object().position().x, 3, 0.1) << settings;
        // 1.06 s is cut to 63 frames, so with the 60 before it the drawer is read 2.05 s after the
        // start. The wide tolerance leaves room for the inverted loop, which is still running
        // then.
        run(1.06F);
        EXPECT_NEAR(tween.object().position().x, 1, 0.1) << settings;
        EXPECT_EQ(tween._Animation_Handler.Is_Enable, stillRunning) << settings;
    }
}

// A door turns the short way round, and a copy of its settings runs just like the door, there and back.
TEST_F(PropMotionTest, ACopiedTweenRunsLikeItsSourceAndTurnsTheShortWayRound) {
    // From 350 to 10 the short way is 20 degrees up, so halfway is 360. The result isn't wrapped
    // to 0, and a plain blend would give 180.
    EXPECT_NEAR(Custom_Animator::Smooth_lerp_Angle({350, 0, 0}, {10, 0, 0}, 0.5F).x, 360, 1e-3F);
    // A fraction of 2 is held at 1: the result stops at 90 and doesn't run on to 180.
    EXPECT_NEAR(Custom_Animator::Smooth_lerp_Angle({0, 0, 0}, {0, 90, 0}, 2).y, 90, 1e-3F);

    auto& source = drawer("Is_Complete_Cycle: true");
    auto& copy = drawer("");
    // The copy was loaded without Is_Complete_Cycle, so it can only come back to x = 1 if the
    // setting arrives with the copied data.
    copy._Animation_Handler = Data_Copying::copy_anim_data(source._Animation_Handler);
    for (Custom_Animator* tween : {&source, &copy}) tween->Do_Complete_Cycle();
    run(1);
    EXPECT_NEAR(copy.Out_Pos_Value.x, source.Out_Pos_Value.x, 1e-4F);
    EXPECT_NEAR(copy.object().position().x, 3, 0.1F);
    run(1.06F);
    EXPECT_NEAR(copy.object().position().x, 1, 0.1F);
    EXPECT_FALSE(copy._Animation_Handler.Is_Enable);
    EXPECT_EQ(copy.One_Cycle, 0);
}

TEST_F(PropMotionTest, AFlowHoldsEachStateForItsClipAndDelayAndAnEmptyLoopDoesNothing) {
    const std::string animator =
        "components:\n  Animator: {graph: {states: {Locomotion: {}, Idle: {clip: {length: 1}}, ByeBye: {}}}}\n";
    // This flow loops but has no AnimFlow entries. It stays in the world during the runs below,
    // where it must neither hang nor raise a fault.
    load(animator + "  CutSceneAnimController: {Activate_OnEnable: true, FlowLoop: true}");
    Object& actor = load(animator + R"(  CutSceneAnimController:
    Activate_OnEnable: true
    FlowLoop: true
    AnimFlow: [{_CutScene_Animation: Idle, Delay: 1}, {_CutScene_Animation: ByeBye, Delay: 1, _event: {.setTag: waved}}])");
    // Idle lasts its 1 s clip plus 1 s delay, so it is still on at 1.9 s. ByeBye has no clip and
    // lasts only its delay, from 2 s to 3 s.
    run(1.9F);
    EXPECT_EQ(actor.get<Animator>().stateName(), "Idle");
    run(0.5F);
    EXPECT_EQ(actor.get<Animator>().stateName(), "ByeBye");
    // A state's event comes at its end, not its start: at 2.4 s the tag is untouched, and at 3.4 s
    // it is set and the loop is back at Idle.
    EXPECT_EQ(actor.tag, "Untagged");
    run(1);
    EXPECT_EQ(actor.get<Animator>().stateName(), "Idle");
    EXPECT_EQ(actor.tag, "waved");
}

}  // namespace
}  // namespace bloom
