/*
 * Slides the content by changing its local position, with travel() measuring afresh how far it has
 * gone and how far it can go. Drags move it directly and set a speed; the wheel adds to that
 * speed, and onUpdate spends it while no finger holds the view. Every move passes through slide(),
 * which keeps it within the ends.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(ScrollView)

namespace {
constexpr float drag = 4;          // of coasting, per second
constexpr float notchSpeed = 500;  // units a second that one notch of the wheel adds
}  // namespace

ScrollView::Travel ScrollView::travel() const {
    const Area view = placementOf(object()).area;
    // A Placement made from the area alone has unit axes, so "screen" here means the view's own
    // units.
    const Area inner = Placement{view}.ofChild(content).onScreen();
    const vec2 spare = glm::max(inner.size() - view.size(), vec2(0));
    return horizontal ? Travel{view.low.x - inner.low.x, spare.x} : Travel{inner.high.y - view.high.y, spare.y};
}

void ScrollView::slide(float distance) {
    const auto [done, whole] = travel();
    // Content no larger than the view has a `whole` of 0 and is brought back to its start.
    const float step = std::clamp(done + distance, 0.0F, whole) - done;
    content->setLocalPosition(content->localPosition() + (horizontal ? -axisRight : axisUp) * step);
}

float ScrollView::fraction() const {
    const auto [done, whole] = travel();
    return whole > 0 ? clamp01(done / whole) : 0;
}

void ScrollView::scrollTo(float fraction) {
    const auto [done, whole] = travel();
    speed_ = 0;
    slide(whole * fraction - done);
}

void ScrollView::onPress(const Touch&) {
    held_ = true;
    speed_ = 0;
}

void ScrollView::onDrag(const Touch& touch) {
    const Placement placement = placementOf(object());
    // Adding the origin turns a movement in pixels into a point, as toLocal expects.
    const vec2 moved = placement.toLocal(placement.origin + touch.delta);
    const float distance = horizontal ? -moved.x : moved.y;
    if (!std::isfinite(distance)) return;
    slide(distance);
    speed_ = mixClamped(speed_, distance / std::max(world().realDeltaTime(), 0.001F), 0.4F);
}

void ScrollView::onRelease(const Touch&) { held_ = false; }

void ScrollView::onUpdate() {
    const Input& input = world().system<Input>();
    if (input.scrolled() != 0 && world().system<Canvases>().pointToPress(object()))
        speed_ -= input.scrolled() * notchSpeed;
    if (held_) return;
    slide(speed_ * world().realDeltaTime());
    // Exponential, so coasting slows alike at any frame rate: to about 37% in a quarter of a
    // second.
    speed_ *= std::exp(-drag * world().realDeltaTime());
}

}  // namespace engine
