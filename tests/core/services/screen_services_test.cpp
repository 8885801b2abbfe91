/*
 * Drives the instruction line, the narration box and the countdown through the real HUD and checks
 * what the player would see at chosen moments. The fixture loads the rig and runs the clock, so
 * each expectation depends on the seconds run before it. Changing an animation's length in the HUD
 * can therefore move these checks to the wrong side of a swap.
 */
#include "core/services/instruction_line.h"
#include "core/services/narration.h"
#include "core/services/widgets.h"
#include "core/walking_scene.h"

namespace bloom {
namespace {

using ScreenServicesTest = WalkingScene;

TEST_F(ScreenServicesTest, TheInstructionLineAlwaysEndsOnTheNewestText) {
    auto& line = add("{use: hud/instruction_line}").get<InstructionsController>();
    // A reference to the live text, so each later check reads what is on the line at that moment.
    const std::string& shown = line.instructionText->text;
    line.ShowInstruction("First. ");
    EXPECT_EQ(shown, "First. ");
    EXPECT_FALSE(line.tick->activeSelf());

    line.ShowInstruction("Second");
    run(0.2F);
    // This comes 0.2 s into the swap to "Second". At 0.9 s the old text is still up with its tick,
    // and by 1.7 s the line has gone to "Third", the newest text given.
    line.ShowInstruction("Third");
    run(0.7F);
    EXPECT_EQ(shown, "First. ");
    EXPECT_TRUE(line.tick->activeSelf());
    run(0.8F);
    EXPECT_EQ(shown, "Third");
    EXPECT_EQ(line.instructionBox->localPosition(), vec3(0));
    // Counts the calls, including "Second", which was overtaken before the checks could see it.
    EXPECT_EQ(line.instructionNumber, 3);

    // Put away during a swap, as opening the store does, the line drops it: the newest text waits for the next one.
    line.ShowInstruction("Fourth");
    run(0.7F);
    line.DisappearIt();
    line.object().show();
    run(1.5F);
    EXPECT_EQ(shown, "Third");
    line.ShowInstruction("Fifth");
    run(1.6F);
    EXPECT_EQ(shown, "Fifth");
    EXPECT_EQ(line.instructionBox->get<Group>().alpha, 1);
}

TEST_F(ScreenServicesTest, AFinishedLineIsPutAwayAndOnlyStoresALaterTask) {
    auto& line = add("{use: hud/instruction_line}").get<InstructionsController>();
    line.ShowInstruction("Walk over there.");
    line.ShowInstruction("Now press the button.");
    run(0.7F);
    line.FinalDone();  // in the middle of a swap, which never completes
    EXPECT_TRUE(line.tick->activeSelf());
    EXPECT_FALSE(line.object().activeSelf());
    // After FinalDone a new task reaches instructionNow only. The visible text stays as it was,
    // even after the 1.6 s that would otherwise complete a swap.
    line.ShowInstruction("And once more.");
    run(1.6F);
    EXPECT_EQ(line.instructionText->text, "Walk over there.");
    EXPECT_EQ(line.instructionNow, "And once more.");

    line.object().show();  // the next level starts afresh, with a first instruction that fades in
    line.resetForLevel();
    line.ShowInstruction("A new level.");
    EXPECT_EQ(line.instructionText->text, "A new level.");
    EXPECT_FALSE(line.tick->activeSelf());
}

// A cut-scene takes the view away and the old task with it; a task given with a cut belongs to it and stays.
TEST_F(ScreenServicesTest, TheInstructionLineGivesWayWhileTheViewIsAwayFromPlay) {
    auto& line = add("{use: hud/instruction_line}").get<InstructionsController>();
    Object& view = root("FollowCamera");
    const auto shown = [&] { return line.instructionText->enabled() && line.tickBox->activeInHierarchy(); };
    line.ShowInstruction("Walk over there.");
    run(0.6F);
    view.hide();
    EXPECT_FALSE(shown());
    view.show();
    EXPECT_TRUE(shown());
    run(0.6F);
    EXPECT_EQ(line.instructionBox->get<Group>().alpha, 1);

    // No time runs between this call and hiding the view, which is what makes the task part of the
    // cut. "Walk over there." was already 0.6 s old when the view went, so it was hidden.
    line.ShowInstruction("Watch the tap.");
    view.hide();
    run(1.6F);
    EXPECT_TRUE(shown());
    EXPECT_EQ(line.instructionText->text, "Watch the tap.");
    view.show();

    // Once dismissed, the old task must not return with the view, unlike the first hide and show
    // above.
    line.DisappearInstruction();  // as a chat does, which takes the view away too
    view.hide();
    view.show();
    EXPECT_FALSE(shown());
    view.hide();
    line.ShowInstruction("Tap to wash your hands.");
    EXPECT_TRUE(shown());
}

TEST_F(ScreenServicesTest, ANarrationIgnoresTapsWhileTypingAndGivesTheControlsBack) {
    // The first element's narrator is Mother, yet the box is expected to show this saved name in
    // her place.
    session.saved().setString("player", "Mia");
    Object& story = add(R"({components: {narrationLevel: {narratorElements: [
        {narrator: Mother, conversationString: What a lovely morning it is.},
        {narrator: David, conversationString: Yes!, _stringEvent: {.setTag: second}}]}}})");
    auto& box = registry()._narrationHandler->get<narrationHandler>();
    bool ended = false;
    box._newEvent.add(&box, [&] { ended = true; });
    EXPECT_FALSE(registry().fpsCanvas->activeSelf());
    // The press lasts only 0.05 s into the first line, while it is still typing, so it must not
    // move on. The same press after a further 0.6 s does. "Yes!" is short enough to be finished
    // after 0.2 s.
    pressAction();
    EXPECT_EQ(box.narratorText->text, "Mia");
    run(0.6F);
    pressAction();
    EXPECT_EQ(box.narratorText->text, "David");
    EXPECT_EQ(story.tag, "second");
    run(0.2F);
    pressAction();
    EXPECT_TRUE(ended && registry().fpsCanvas->activeSelf());
    EXPECT_FALSE(box.object().activeSelf());
}

TEST_F(ScreenServicesTest, TheCountdownFiresASecondAfterZeroAndStartsEmptyEachTime) {
    auto& timer = root("Hud/Countdown").get<timerCount>();
    int fired = 0;
    timer._timerEvent.add(&timer, [&] { ++fired; });
    for (int round = 1; round <= 2; ++round) {
        // The time is set before showing, because the text and fill are checked straight after
        // show() with no frame run between. With 2 on the clock, zero is reached by 2.8 s and the
        // event has come by 3.2 s. The listener is added once, outside the loop, so fired equals
        // round only if each showing fires once.
        timer.time = 2;
        timer.object().show();
        EXPECT_EQ(timer.timerText->text, "00:02");
        EXPECT_EQ(timer.timerFill->fillAmount, 0);
        run(2.8F);
        EXPECT_EQ(timer.timerText->text, "00:00");
        EXPECT_FALSE(registry().fpsNonDrag->activeSelf());
        run(0.4F);
        EXPECT_EQ(fired, round);
        EXPECT_TRUE(registry().fpsNonDrag->activeSelf());
    }
}

}  // namespace
}  // namespace bloom
