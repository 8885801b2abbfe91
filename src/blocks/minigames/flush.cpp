#include "blocks/minigames/flush.h"

#include <cmath>

#include "core/interaction/glow.h"
#include "engine/animation/animator.h"

namespace bloom {

REGISTER_COMPONENT(FlushController)

namespace {
constexpr float restingLevel = 1.99F, brim = 2, fullDepth = 20, bottom = -21, unitsPerSecond = 3;
}

void FlushController::onStart() { flushButton->get<GlowingMaterial_Setting>().enable(); }

void FlushController::poseButton(bool down) {
    auto& animator = flushButton->get<Animator>();
    animator.setFlag("down", down);
    animator.setFlag("up", !down);
}

void FlushController::ButtonPressed() {
    if (!running()) return;
    poseButton(true);
    if (!std::exchange(pressed, true)) flushSound->play();
}

void FlushController::ButtonUnPressed() {
    pressed = false;
    poseButton(false);
    flushSound->stop();
}

void FlushController::onUpdate() {
    vec3 level = waterLevel->localPosition();
    if (std::abs(level.y) >= restingLevel) flushFill->fillAmount = clamp01(std::abs(level.y) / fullDepth);
    if (flushFill->fillAmount >= 1) {
        _doneEvent.invoke();
        ButtonUnPressed();
        return object().hide();
    }
    if (pressed) flushButton->get<GlowingMaterial_Setting>().Remove_Glowing();
    if (level.y <= bottom || level.y >= brim) return;
    level.y += (pressed ? -unitsPerSecond : unitsPerSecond) * deltaTime();
    // Landing exactly on the brim would hold the water there for good.
    level.y = level.y >= brim ? restingLevel : std::max(level.y, bottom + 0.001F);
    waterLevel->setLocalPosition(level);
}

}  // namespace bloom
