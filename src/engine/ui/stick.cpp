/*
 * Both touches and direction keys end in push(), which sets the value and moves the handle, and a
 * held touch keeps onUpdate from overwriting it.
 */
#include "engine/ui/stick.h"

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(Stick)

void Stick::push(vec2 direction) {
    const float length = glm::length(direction);
    if (length > 1) direction /= length;
    // The dead zone silences the value, while the handle still follows the finger.
    value_ = length > deadZone ? direction : vec2(0);
    if (handle) handle->setLocalPosition(vec3(direction * reach, 0));
}

void Stick::onDrag(const Touch& touch) {
    const Placement placement = placementOf(object());
    held_ = true;
    // With a reach of 60, a touch 30 units from the centre gives 0.5.
    push((placement.toLocal(touch.position) - placement.area.centre()) / reach);
}

void Stick::onRelease(const Touch&) {
    held_ = false;
    recentre();
}

void Stick::onUpdate() {
    if (held_) return;
    const vec2 keys = world().system<Input>().keyDirection();
    push(keys != vec2(0) && world().system<Canvases>().pointToPress(object()) ? keys : vec2(0));
}

void Stick::onDisable() {
    held_ = false;
    recentre();
}

}  // namespace engine
