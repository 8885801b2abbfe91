/*
 * Plays the close-up chores with simulated fingers: washing the baby's head, wiping, flushing,
 * vacuuming, rubbing hands and doing dishes. The shampoo tests play the opened level up to the
 * head rubbing. The others call stage(), which clears the bath away and loads a single template in
 * its place. Progress is read from fill bars, percent texts and the visibility of objects, and
 * completion from an event counter or the Done object.
 */
#include <gtest/gtest.h>

#include "blocks/minigames/cleaning_progress.h"
#include "blocks/minigames/flush.h"
#include "core/services/instruction_line.h"
#include "engine/animation/animator.h"
#include "engine/paint/brush.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "playtest/tester.h"

namespace bloom {
namespace {

class CloseUps : public testing::Test {
protected:
    CloseUps() {
        session.game().openLevel(91);
        session.run(0.1F);
    }

    // Puts a template in the house in place of the bath. Its `onDone` may show Done.
    Object& stage(const std::string& description) {
        // The bath and its button are put away first so that they don't share the screen with the
        // template. Done is made, hidden, before the load, because templates name it as
        // /Done.show. Until stage() has run, the done reference is empty.
        session.at("BathTime").hide();
        session.at("CasualButton").hide();
        done = world.create("Done", false);
        return world.load(Data::parse(description, "test"));
    }
    void hold(std::string_view button, float seconds) {
        session.input().press(Session::forefinger, session.canvases().pointToPress(session.at(button)).value());
        session.run(seconds);
        session.liftFingers();
    }
    void reachTheShampoo() {
        Tester(session).playUntil([&] { return session.at("HeadRubbing").activeInHierarchy(); });
    }
    float fillOf(std::string_view bar) { return session.at(bar).below("Fill").get<Image>().fillAmount; }
    vec2 onScreen(vec3 point) { return Camera::main(world)->worldToScreen(point); }

    Session session;
    World& world = session.world();
    Ref<Object> done;
};

TEST_F(CloseUps, RubbingFillsTheBarOnlyWhileItPaintsSomethingNew) {
    reachTheShampoo();
    // With the animation stopped the head keeps still under the finger; a moving head would bring
    // unpainted skin to it and the bar would go on filling.
    session.at("Care/Baby").get<Animator>().speed = 0;
    session.run(2);
    EXPECT_TRUE(session.at("CleanBar").activeSelf());
    EXPECT_EQ(session.at("CleanBar/Percent").get<Text>().text, "0 %");

    session.input().press(Session::forefinger, onScreen(session.at("HeadAim").position()));
    session.run(1.5F);
    const float fill = fillOf("CleanBar");
    EXPECT_GT(fill, 0);
    // The finger is still down in the same spot, where all is painted by now, so two more seconds
    // must add nothing at all.
    session.run(2);
    EXPECT_EQ(fillOf("CleanBar"), fill);

    const auto& sound = session.at("HeadSound").get<AudioSource>();
    // The sound goes with the finger and not with the bar, which has long stopped growing here.
    EXPECT_TRUE(sound.isPlaying());
    // The finger leaves the head before it lifts, so the release doesn't happen over the painted
    // surface. The sound must stop all the same.
    session.input().move(Session::forefinger, {5, 300});
    session.step();
    session.liftFingers();
    session.step();
    EXPECT_FALSE(sound.isPlaying()) << "the finger was lifted beside the baby";
}

TEST_F(CloseUps, ASurfacePaintedAllAtOnceStillCountsAsDone) {
    reachTheShampoo();
    // So large a brush covers the surface with one short stroke, and progress jumps to the end
    // without passing the values in between.
    session.at("HeadRubbing").get<Brush>().radius = 1;
    int successes = 0;
    auto& watcher = session.at("HeadPainter").get<BabyCleaningProgress>();
    watcher._successEvent.add(&watcher, [&] { ++successes; });
    session.drag({640, 400}, {650, 400}, 0.15F);
    session.run(3);
    // Three seconds after the stroke the count is still exactly one: the jump neither misses the
    // success nor repeats it.
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(session.at("CleanBar").activeSelf());
}

TEST_F(CloseUps, TheUprightBrushPressesOnAndLiftsOff) {
    Object& wall = stage(R"(
position: [0, 50, -2.2]
children:
  - {name: Cam, position: [0, 0, 2], rotation: [0, 180, 0], components: {Camera: {}}}
  - {name: Tiles, components: {BoxCollider: {size: [1, 1, 0.1]}, eraserCasual: {camera: Cam, brush: Sponge}}}
  - {name: Sponge}
)");
    // The tiles are centred at z = -2.2 and 0.1 thick, so their face towards the camera is at
    // -2.15, where this point lies.
    const vec3 spot{0.3F, 50.2F, -2.15F};
    session.input().press(Session::forefinger, onScreen(spot));
    session.run(1);
    // Pressed, the sponge stands 0.05 in front of the face; lifted, it draws back to 0.15 but
    // keeps its x and y.
    EXPECT_LT(glm::distance(wall.below("Sponge").position(), vec3(0.3F, 50.2F, -2.1F)), 0.01F);
    session.liftFingers();
    session.run(1);
    EXPECT_LT(glm::distance(wall.below("Sponge").position(), vec3(0.3F, 50.2F, -2)), 0.01F);
}

TEST_F(CloseUps, TheFlushFallsBackWhenLetGoAndEndsOnce) {
    Object& flush = stage("{use: minigames/flush, with: {FlushButton: {active: true}, FlushBar: {active: true}}}");
    int flushes = 0;
    auto& controller = flush.below("Controller").get<FlushController>();
    controller._doneEvent.add(&controller, [&] { ++flushes; });
    session.run(0.5F);
    // Four seconds fill the bar to about half, and five seconds without a finger bring it down to
    // about 0.1.
    hold("FlushButton", 4);
    EXPECT_NEAR(fillOf("FlushBar"), 0.5, 0.02);
    session.run(5);
    EXPECT_NEAR(fillOf("FlushBar"), 0.1, 0.01);
    // This hold stops short of the end. The two that follow together pass it, and the second must
    // not count a second flush.
    hold("FlushButton", 7.2F);
    EXPECT_EQ(flushes, 0);
    hold("FlushButton", 1);
    hold("FlushButton", 1);
    EXPECT_EQ(flushes, 1);
}

TEST_F(CloseUps, TheVacuumGoesWhereItIsSentAndCountsEachPieceOnce) {
    // As the carpet level sets it: the task on the line, and the walking controls put away.
    stage("{use: minigames/vacuum, args: {onDone: /Done.show}}");
    world.instance<InstructionsController>()->ShowInstruction("Tap anywhere on the carpet to remove vacuum cleaner. ");
    session.at("Hud/Controls").hide();
    Tester tester(session);
    const Text& percent = session.at("TimedBar/Percent").get<Text>();
    // The texts are matched exactly and in order, so a piece counted twice could carry the figure
    // past one of them, and the wait would fail.
    for (const char* expected : {"12%", "38%"}) tester.playUntil([&] { return percent.text == expected; }, 30);
    EXPECT_FALSE(done->activeSelf());
    tester.playUntil([&] { return done->activeSelf(); }, 60);
    // The bar is hidden by now, but its text can still be read and must show the final figure.
    EXPECT_EQ(percent.text, "100%");
    EXPECT_FALSE(session.at("TimedBar").activeSelf());
}

TEST_F(CloseUps, TheHandsStayOverTheBasinAndTheRubAddsUp) {
    Object& hands = stage("{use: minigames/hand_rub, args: {onDone: /Done.show}}").below("Hands");
    session.run(0.5F);
    EXPECT_TRUE(session.at("Splashes").activeSelf());
    const float height = hands.position().y;
    // The drag goes nearly to the screen's left edge, yet the hands stop at z = -6.1 and keep
    // their height. At that end the splashes are off.
    session.drag({640, 360}, {20, 360}, 4);
    EXPECT_NEAR(hands.position().z, -6.1F, 0.01F);
    EXPECT_NEAR(hands.position().y, height, 1e-4F);
    EXPECT_FALSE(session.at("Splashes").activeSelf());

    hold("RubButton", 4);
    session.run(3);
    // Rubbing adds up across pauses, unlike the flush: 4 s and 4.3 s make 8.3 s, not yet enough,
    // and 0.4 s more makes 8.7 s, which is. The 3 s rest takes nothing away.
    hold("RubButton", 4.3F);
    EXPECT_FALSE(done->activeSelf());
    hold("RubButton", 0.4F);
    EXPECT_TRUE(done->activeSelf());
}

TEST_F(CloseUps, TheWashingUpEndsWithTheFourthPlate) {
    stage("{use: minigames/dishes, args: {onDone: /Done.show}}");
    for (int plate = 1; plate <= 4; ++plate) {
        EXPECT_TRUE(session.at("Dirty" + std::to_string(plate)).activeSelf());
        // Looked at before each wash, so Done may not appear after the first, second or third
        // plate.
        EXPECT_FALSE(done->activeSelf());
        session.press("WashButton");
        session.run(1.5F);
        EXPECT_TRUE(session.at("Clean" + std::to_string(plate)).activeSelf());
    }
    EXPECT_TRUE(done->activeSelf());
}

}  // namespace
}  // namespace bloom
