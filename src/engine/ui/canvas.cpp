/*
 * Lays out the widgets of the running canvases and draws them. Canvases enter themselves in a
 * shared list when created; shown sorts the running ones and walks each one's objects from parent
 * to child, passing placement, opacity, clipping and touch rules down. The result is a flat list
 * in drawing order, which drawCanvases paints from first to last.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/painter.h"
#include "engine/ui/button.h"

namespace engine {

REGISTER_COMPONENT(Canvas)
REGISTER_COMPONENT(Group)
REGISTER_COMPONENT(InputGate)

Placement Canvas::placementOn(vec2 screenSize) {
    // The smaller ratio lets the whole design fit, and the longer side gains room: a design of
    // 1000 by 500 on a screen of 1000 by 1000 has scale 1 and an area of 1000 by 1000.
    const float scale = std::min(screenSize.x / designSize.x, screenSize.y / designSize.y);
    const vec2 half = screenSize * 0.5F;
    return {{-half / scale, half / scale}, half, {scale, 0}, {0, scale}, scale};
}

void Canvas::onCreate() {
    auto& known = world().system<Canvases>().canvases_;
    // References to canvases that are gone are cleared out here, whenever another is created.
    std::erase_if(known, [](const Ref<Canvas>& canvas) { return !canvas; });
    known.emplace_back(this);
}

Tween Group::fadeTo(float goal, float seconds) {
    // An earlier fade still running would go on writing alpha against the new one.
    fade_.kill();
    return fade_ = tween(seconds, [this, from = alpha, goal](float t) { alpha = mixClamped(from, goal, t); });
}

void InputGate::onLoad() { world().system<Canvases>().gate_ = this; }

namespace {

// Groups can only narrow what they inherit: an alpha of 0.5 within 0.5 gives 0.25, and a child
// cannot switch touches back on under a parent that has them off.
void applyGroup(const Object& object, ShownWidget& state) {
    const Group* group = object.tryGet<Group>();
    if (!group || !group->enabled()) return;
    state.alpha *= clamp01(group->alpha);
    state.interactable &= group->interactable;
    state.blocksTouches &= group->blocksTouches;
    if (group->clips) state.clip = state.clip.overlap(state.placement.onScreen());
}

// The state is passed by value, so what a group changes reaches its own object and those below,
// not its siblings.
void collect(const Object& object, ShownWidget state, bool forDrawing, std::vector<ShownWidget>& widgets) {
    // A pressed button only looks smaller: a finger at its edge must not slip off it.
    if (const Button* button = forDrawing ? object.tryGet<Button>() : nullptr) {
        state.placement.right *= button->shownScale();
        state.placement.up *= button->shownScale();
    }
    applyGroup(object, state);
    for (const auto& component : object.components()) {
        state.widget = dynamic_cast<Widget*>(component.get());
        if (state.widget && state.widget->running()) widgets.push_back(state);
    }
    // Kept apart because the loop overwrites state.placement for each child.
    const Placement around = state.placement;
    for (const auto& child : object.children()) {
        // A canvas below another is skipped here, since shown starts from it separately; otherwise
        // its widgets would be listed twice.
        if (!child->activeSelf() || child->tryGet<Canvas>()) continue;
        state.placement = around.ofChild(*child);
        collect(*child, state, forDrawing, widgets);
    }
}

}  // namespace

std::vector<ShownWidget> Canvases::shown(bool forDrawing) const {
    std::vector<const Canvas*> inOrder;
    for (const auto& canvas : canvases_)
        if (canvas && canvas->running()) inOrder.push_back(canvas.get());
    // Stable, so canvases of equal sortOrder stay in the order in which they were created.
    std::ranges::stable_sort(inOrder, {}, &Canvas::sortOrder);

    const vec2 screen = world_.system<Input>().screenSize();
    std::vector<ShownWidget> widgets;
    for (const Canvas* canvas : inOrder)
        collect(canvas->object(), {.placement = Canvas::placementOn(screen), .clip = {{0, 0}, screen}}, forDrawing,
                widgets);
    return widgets;
}

void drawCanvases(World& world, Painter& painter) {
    for (const ShownWidget& item : world.system<Canvases>().shown(true)) {
        if (item.alpha <= 0) continue;
        painter.setClip(Painter::Clip{item.clip.low, item.clip.high});
        world.guarded(item.widget, [&] { item.widget->draw(painter, item.placement, item.alpha); });
    }
    painter.setClip({});
}

}  // namespace engine
