// How fingers and keys find their way to the widgets.
#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"

namespace engine {
namespace {

// Turns touches and a few keys into calls on touch handlers. Once a frame onInput() carries the
// held grabs forward through follow(), then begins new ones for fingers that have just landed and
// keys just pressed. Hit tests walk the shown widgets from the front, and the first that stops the
// point decides. Between frames grabs_ remembers which handler has which finger or key.
constexpr float scrollThreshold = 14;  // canvas units a finger travels before a press becomes a scroll
constexpr float faintestSeen = 0.05F;
constexpr int keyTouchId = -1;

const ShownWidget* topmostAt(const std::vector<ShownWidget>& widgets, vec2 point) {
    for (auto item = widgets.rbegin(); item != widgets.rend(); ++item)
        if (item->blocksTouches && item->clip.contains(point) &&
            item->widget->stopsTouch(item->placement, item->placement.toLocal(point)))
            return &*item;
    return nullptr;
}

TouchHandler* handlerFor(const ShownWidget* hit) {
    // A widget that is not interactable has already won the hit test, so the touch ends here and
    // does not reach what lies behind.
    if (!hit || !hit->interactable) return nullptr;
    for (const Object* object = &hit->widget->object(); object; object = object->parent()) {
        if (auto* handler = object->tryGet<TouchHandler>(); handler && handler->running()) return handler;
        // The canvas's own object has been asked by now; the objects above it are not.
        if (object->tryGet<Canvas>()) break;
    }
    return nullptr;
}

// The middle if that is free, or else any part that nothing covers.
std::optional<vec2> freePoint(const std::vector<ShownWidget>& widgets, const Area& area, const TouchHandler* handler) {
    // Tries up to 25 points, first (0.5, 0.5), then (0.7, 0.5), because a widget in front may
    // cover part of the area.
    for (const float y : {0.5F, 0.3F, 0.7F, 0.1F, 0.9F})
        for (const float x : {0.5F, 0.7F, 0.3F, 0.9F, 0.1F})
            if (handlerFor(topmostAt(widgets, area.at({x, y}))) == handler) return area.at({x, y});
    return {};
}

}  // namespace

bool Canvases::covers(vec2 screenPoint) const { return covers(shown(), screenPoint); }

bool Canvases::covers(const std::vector<ShownWidget>& shown, vec2 screenPoint) {
    return topmostAt(shown, screenPoint) != nullptr;
}

TouchHandler* Canvases::handlerAt(vec2 screenPoint) const { return handlerFor(topmostAt(shown(), screenPoint)); }

TouchHandler* Canvases::handlerAt(const std::vector<ShownWidget>& shown, vec2 screenPoint) {
    return handlerFor(topmostAt(shown, screenPoint));
}

std::vector<Pressable> Canvases::pressables() const { return pressables(shown()); }

std::vector<Pressable> Canvases::pressables(const std::vector<ShownWidget>& widgets) const {
    std::vector<Pressable> found;
    if (!acceptsInput()) return found;
    for (auto item = widgets.rbegin(); item != widgets.rend(); ++item) {
        auto* handler = dynamic_cast<TouchHandler*>(item->widget);
        if (!handler || item->alpha < faintestSeen) continue;
        if (const auto* button = dynamic_cast<Button*>(handler); button && !button->interactable) continue;
        // Clipped before a point is sought, so a button half scrolled out of view gets one in the
        // half that shows.
        const Area area = item->placement.onScreen().overlap(item->clip);
        if (area.size().x < 1 || area.size().y < 1) continue;
        if (const auto point = freePoint(widgets, area, handler)) found.push_back({handler, area, *point});
    }
    return found;
}

std::optional<vec2> Canvases::pointToPress(const Object& object) const {
    std::optional<vec2> point;
    for (const Pressable& pressable : pressables())
        if (pressable.handler->object().isWithin(object)) point = pressable.point;
    return point;
}

void Canvases::onInput() {
    const Input& input = world_.system<Input>();
    // Held grabs go first: a handler released in this frame can be pressed anew in it, and a new
    // press gets no drag until the next frame.
    std::erase_if(grabs_, [this](Grab& grab) { return !follow(grab); });

    for (const Touch& touch : input.touches())
        if (touch.phase == TouchPhase::began && acceptsInput())
            if (TouchHandler* handler = handlerAt(touch.position)) begin(*handler, touch, Key::none);

    for (const Key key : {Key::action, Key::confirm, Key::back, Key::left, Key::right}) {
        if (!input.keyPressed(key) || input.enteringText) continue;
        // Gathered afresh for each key, as the press before may have changed what is shown. While
        // the gate is closed the list is empty.
        const std::vector<Pressable> targets = pressables();
        const auto target = std::ranges::find(targets, key, [](const Pressable& each) { return each.handler->key; });
        if (target != targets.end())
            begin(*target->handler, {.id = keyTouchId, .position = target->point, .start = target->point}, key);
    }
}

// A handler has one finger at a time, so two fingers on a button do not press it twice.
void Canvases::begin(TouchHandler& handler, const Touch& touch, Key key) {
    if (std::ranges::any_of(grabs_, [&](const Grab& grab) { return grab.handler == &handler; })) return;
    grabs_.push_back({handler, touch, key});
    world_.guarded(&handler, [&] { handler.onPress(touch); });
}

// Passes this frame's news of a held finger on; false once it is gone.
bool Canvases::follow(Grab& grab) {
    if (!grab.handler) return false;
    const Input& input = world_.system<Input>();
    if (grab.key != Key::none)
        grab.touch.phase = input.keyHeld(grab.key) ? TouchPhase::stationary : TouchPhase::ended;
    else if (const Touch* now = input.touchWithId(grab.touch.id))
        grab.touch = *now;
    else
        grab.touch.phase = TouchPhase::cancelled;
    // This overrides even a finger lifted in this frame, so a handler that has stopped running
    // gets a release but no tap.
    if (!grab.handler->running() || !acceptsInput()) grab.touch.phase = TouchPhase::cancelled;

    world_.guarded(grab.handler.get(), [&] {
        if (!grab.touch.lifted()) {
            offerToScrollView(grab);
            grab.handler->onDrag(grab.touch);
            return;
        }
        // Asked before onRelease(), which may itself change the widgets. A finger that slid off
        // the handler ends without a tap.
        const bool tapped = grab.touch.phase == TouchPhase::ended && grab.handler == handlerAt(grab.touch.position);
        grab.handler->onRelease(grab.touch);
        if (tapped) grab.handler->onTap();
    });
    return !grab.touch.lifted();
}

void Canvases::offerToScrollView(Grab& grab) {
    auto* view = dynamic_cast<Button*>(grab.handler.get()) ? grab.handler->object().inParents<ScrollView>() : nullptr;
    if (!view || !view->running()) return;
    const float travelled = glm::distance(grab.touch.position, grab.touch.start);
    // At 2 pixels per unit the finger has to travel 28 pixels. A key's position stays equal to its
    // start, so it never becomes a scroll.
    if (travelled < scrollThreshold * placementOf(view->object()).pixelsPerUnit) return;
    // The button is told of a cancelled copy, while the grab's own touch stays alive for the view,
    // which follow() then sends a drag in the same frame.
    Touch taken = grab.touch;
    taken.phase = TouchPhase::cancelled;
    grab.handler->onRelease(taken);
    grab.handler = view;
    view->onPress(grab.touch);
}

}  // namespace engine
