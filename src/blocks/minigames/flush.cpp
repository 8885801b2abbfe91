/*
 * Lowers the water while the flush button is pressed and raises it again when it is not, until the
 * fill image is full. The button methods set pressed, the animation and the sound, and onUpdate
 * moves the water and derives the fill from its height. At a full fill it fires the event,
 * releases the button and hides the object.
 */
#include "blocks/minigames/flush.h"

#include <cmath>

#include "core/interaction/glow.h"
#include "engine/base/log.h"

namespace bloom {

REGISTER_COMPONENT(FlushController)

namespace {
constexpr float restingLevel = 1.99F, brim = 2, fullDepth = 20, bottom = -21, unitsPerSecond = 3;
}

void FlushController::onStart() {
    flushAnimator = flushButton->tryGet<Animator>();
    flushButton->get<GlowingMaterial_Setting>().enable();
}

void FlushController::poseButton(bool down) {
    if (!flushAnimator) return;
    flushAnimator->setFlag("down", down);
    flushAnimator->setFlag("up", !down);
}

void FlushController::ButtonPressed() {
    if (!running()) return;
    pressed = true;
    poseButton(true);
    // The sound starts once for each press, however often this is called before the release.
    if (std::exchange(allowFlushSound, false)) flushSound->play();
}

void FlushController::ButtonUnPressed() {
    pressed = false;
    poseButton(false);
    allowFlushSound = true;
    flushSound->stop();
}

void FlushController::NormalizeLevel() {
    vec3 level = waterLevel->localPosition();
    // At the bottom itself onUpdate would no longer move the water, so it is kept just above.
    if (level.y < bottom) level.y = bottom + 0.001F;
    // Landing exactly on the brim would hold the water there for good.
    if (level.y > brim) level.y = restingLevel;
    waterLevel->setLocalPosition(level);
}

void FlushController::onUpdate() {
    vec3 level = waterLevel->localPosition();
    if (std::abs(level.y) > restingLevel) {
        // A level of -10 gives 0.5, and -20 fills the image before the bottom at -21 is reached.
        flushFill->fillAmount = clamp01(std::abs(level.y) / fullDepth);
        log::debug("Fill {}", flushFill->fillAmount);
    }
    if (flushFill->fillAmount >= 1) {
        _doneEvent.invoke();
        log::info("Done");
        ButtonUnPressed();
        return object().hide();
    }
    if (pressed) flushButton->get<GlowingMaterial_Setting>().Remove_Glowing();
    if (level.y <= bottom || level.y >= brim) return;
    log::debug("{}", pressed ? "true" : "false");
    level.y += (pressed ? -unitsPerSecond : unitsPerSecond) * deltaTime();
    waterLevel->setLocalPosition(level);
    NormalizeLevel();
}

}  // namespace bloom
