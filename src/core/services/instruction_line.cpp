/*
 * Runs the task line: brings a text in, swaps it for the next and hides it. The first instruction
 * after a reset is written at once and fades in, while later ones show the tick and go through the
 * swap routine. Movement runs through one routine, waitR, and one tween, gliding, so stopping both
 * brings the line to rest. Visibility is kept apart from movement in two flags: the line shows
 * while wanted is set and away is not.
 */
#include "core/services/instruction_line.h"

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace bloom {
namespace {

// Paces the whole swap: half a second with the tick showing, half a second sliding out, then half
// a second coming in. The new text is written after 1 second and fully in after 1.5.
constexpr float beat = 0.5F;
constexpr float exitY = -50;

}  // namespace

REGISTER_COMPONENT(InstructionsController)

void InstructionsController::onCreate() { widest = instructionBox->get<Rect>().size.x; }

void InstructionsController::ShowInstruction(const std::string& currentInstruction) {
    away = false;
    // Lets giveWay ignore a request to go away made later in this same frame. If that request came
    // first, clearing away above has already undone it.
    askedInFrame = world().frameCount();
    setShown(true);
    instructionNow = currentInstruction;
    if (instructionNumber++ == 0) {
        settle();
        // settle leaves the box fully visible, so it has to be made transparent again before the
        // fade.
        instructionBox->get<Group>().alpha = 0;
        glide(1, 0);
        return;
    }
    tick->show();
    if (!running()) return;
    if (chime) chime->get<AudioSource>().play();
    if (!waitR.running()) waitR = start(swap());  // one that is under way brings the newest text in
}

Routine InstructionsController::swap() {
    co_await seconds(beat);
    glide(0, exitY);
    co_await seconds(beat);
    if (instructionNumber < 1) co_return;
    log::debug("Appear");
    // The text is read only now: if A starts the swap and B arrives 0.4 seconds later, B alone is
    // written.
    write(instructionNow);
    tick->hide();
    instructionBox->setLocalPosition(topPoint->localPosition());
    glide(1, 0);
}

void InstructionsController::glide(float alpha, float y) {
    // The start values are taken from the box as it is now, so a glide that replaces an unfinished
    // one carries on from there without a jump.
    const float fromAlpha = instructionBox->get<Group>().alpha, fromY = instructionBox->localPosition().y;
    gliding.kill();
    const auto step = [=, this](float t) {
        instructionBox->get<Group>().alpha = mixClamped(fromAlpha, alpha, t);
        instructionBox->setLocalPosition({0, mixClamped(fromY, y, t), 0});
    };
    gliding = tween(beat, step, Ease::linear);
}

// The box is only as wide as its words.
void InstructionsController::write(const std::string& text) {
    instructionText->text = text;
    if (widest <= 0) return;
    float& width = instructionBox->get<Rect>().size.x;
    // Measure at full width: in a box still narrowed for the last text, a longer one would be
    // measured against the wrong space.
    width = widest;
    const float spare = placementOf(instructionText->object()).area.size().x - instructionText->lettersArea().size().x;
    // Keeps up to 24 units of slack. With widest at 600 and 200 to spare, the width becomes 424;
    // with 10 to spare it stays 600.
    width -= std::max(spare - 24, 0.F);
}

void InstructionsController::settle() {
    waitR.stop();
    gliding.kill();
    write(instructionNow);
    tick->hide();
    instructionBox->get<Group>().alpha = 1;
    instructionBox->setLocalPosition(vec3(0));
}

// Put away in the middle of a swap, the line drops it: the new text waits for the next instruction.
void InstructionsController::onDisable() {
    waitR.stop();
    gliding.kill();
}

void InstructionsController::FinalDone() {
    tick->show();
    object().hide();
}

void InstructionsController::TempShow() {
    log::info("Called");
    ShowInstruction(mainInstruction);
}

void InstructionsController::DisappearInstruction() { setShown(false); }

void InstructionsController::resetForLevel() {
    away = false;
    instructionNumber = 0;
    instructionNow.clear();
    settle();
    setShown(false);
}

void InstructionsController::giveWay(bool goingAway) {
    if (goingAway == away || (goingAway && askedInFrame == world().frameCount())) return;
    away = goingAway;
    if (away) awayFromFrame = world().frameCount();
    apply();
    // Back in play it fades in again, unless a new task is on its way in anyway.
    const bool blink = awayFromFrame == world().frameCount();
    // A view that left and came back within one frame causes no new fade, and a swap or glide
    // under way is left to finish by itself.
    if (!away && wanted && !blink && !waitR.running() && !gliding.running()) {
        instructionBox->get<Group>().alpha = 0;
        glide(1, 0);
    }
}

void InstructionsController::setShown(bool shown) {
    wanted = shown;
    apply();
}

void InstructionsController::apply() {
    // Going away leaves wanted untouched, so coming back restores whatever was asked for
    // meanwhile.
    const bool shown = wanted && !away;
    instructionBox->get<Image>().setEnabled(shown);
    instructionText->setEnabled(shown);
    tickBox->setActive(shown);
}

}  // namespace bloom
