/*
 * Turns touches into events and a brief change of scale, worked out from the time of the last
 * press or release.
 */
#include "engine/ui/button.h"

#include "engine/audio/audio.h"

namespace engine {

REGISTER_COMPONENT(Button)

float Button::shownScale() const {
    const auto since = float(world().realTime() - changedAt_);
    // A press shows half sunk at once and fully sunk after 0.04 seconds.
    if (held_) return mixClamped(1, pressedScale, 0.5F + since / 0.08F);
    return pressedScale + (1 - pressedScale) * eased(Ease::outBack, clamp01(since / 0.2F));
}

void Button::onPress(const Touch&) {
    if (!interactable) return;
    held_ = true;
    changedAt_ = world().realTime();
    onDown.invoke();
}

void Button::onRelease(const Touch&) {
    // Asks held_, not interactable, so a button switched off while pressed still sends onUp.
    if (!held_) return;
    held_ = false;
    changedAt_ = world().realTime();
    onUp.invoke();
}

void Button::onTap() {
    if (!interactable) return;
    world().system<Audio>().play(sound);
    onClick.invoke();
}

}  // namespace engine
