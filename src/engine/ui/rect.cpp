/*
 * Works out where an object lies by walking up its parents to a canvas, or to the whole screen if
 * there is none, and applying ofChild once per step on the way back down. Each step takes a span
 * from the anchor or from the parent's Layout, sizes the rectangle, then turns and scales its
 * axes. Nothing is cached here, so a placement reflects the tree at the moment of the call.
 */
#include "engine/ui/rect.h"

#include <algorithm>
#include <cmath>

#include "engine/base/errors.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"

namespace engine {

REGISTER_COMPONENT(Rect)
REGISTER_COMPONENT(Layout)

bool Area::contains(vec2 point) const {
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

// Areas that don't meet give an empty one: the high corner is never let below the low.
Area Area::overlap(const Area& other) const {
    const vec2 corner = glm::max(low, other.low);
    return {corner, glm::max(corner, glm::min(high, other.high))};
}

// Solves offset = right * x + up * y by Cramer's rule, so it also holds for axes that are skewed
// by turned and unevenly scaled parents. Axes with no extent make the divisor zero.
vec2 Placement::toLocal(vec2 screen) const {
    const vec2 offset = screen - origin;
    return vec2(offset.x * up.y - offset.y * up.x, offset.y * right.x - offset.x * right.y) /
           (right.x * up.y - right.y * up.x);
}

// The upright box around a rectangle that may be turned: each axis adds the absolute value of its
// reach to both directions.
Area Placement::onScreen() const {
    const vec2 centre = toScreen(area.centre());
    return Area{centre, centre}.grown((glm::abs(right) * area.size().x + glm::abs(up) * area.size().y) * 0.5F);
}

Placement Placement::ofChild(const Object& child) const {
    const Rect* rect = child.tryGet<Rect>();
    const vec2 pivot = rect ? rect->pivot : vec2(0.5F);
    Area span = rect ? Area{area.at(rect->anchor.low), area.at(rect->anchor.high)} : area;
    // A cell is a point, so the anchor's span drops out and the size comes from the Rect's own
    // `size`.
    if (const Layout* layout = child.parent() ? child.parent()->tryGet<Layout>() : nullptr)
        span.low = span.high = layout->cellOf(child, area);
    vec2 size = glm::max(span.size() + (rect ? rect->size : vec2(0)), vec2(0));
    if (const Layout* own = child.tryGet<Layout>(); own && own->fit) size = glm::max(size, own->extent());

    const vec2 childRight = child.localRotation() * axisRight * child.localScale().x;
    const vec2 childUp = child.localRotation() * axisUp * child.localScale().y;
    // Local zero is the pivot: a size of 100 by 40 with pivot (0, 0.5) gives an area from (0, -20)
    // to (100, 20).
    return {.area = {-size * pivot, size * (1.0F - pivot)},
            .origin = toScreen(span.at(pivot) + vec2(child.localPosition())),
            .right = right * childRight.x + up * childRight.y,
            .up = right * childUp.x + up * childUp.y,
            .pixelsPerUnit = pixelsPerUnit};
}

namespace {

Placement placementAround(const Object& object) {
    if (object.parent()) return placementOf(*object.parent());
    return Canvas::placementOn(object.world().system<Input>().screenSize());
}

}  // namespace

Placement placementOf(const Object& object) {
    if (object.tryGet<Canvas>()) return Canvas::placementOn(object.world().system<Input>().screenSize());
    return placementAround(object).ofChild(object);
}

void setScreenPosition(Object& object, vec2 pixels) {
    const Placement around = placementAround(object);
    // Both points are taken into the parent's space, where the local position is measured, and
    // their difference is the move needed. A parent scaled to nothing gives no finite answer, and
    // the object then stays put.
    const vec2 shift = around.toLocal(pixels) - around.toLocal(around.ofChild(object).origin);
    if (std::isfinite(shift.x + shift.y)) object.setLocalPosition(object.localPosition() + vec3(shift, 0));
}

void readField(const Value& value, Anchor& anchor) {
    if (value.isList()) {
        // Two numbers make a point, used for both corners.
        const vec4 edges = value.list().size() == 2 ? vec4(value.as<vec2>(), value.as<vec2>()) : value.as<vec4>();
        anchor = {{edges.x, edges.y}, {edges.z, edges.w}};
        return;
    }
    static const std::pair<const char*, vec4> named[] = {
        {"centre", {0.5, 0.5, 0.5, 0.5}}, {"left", {0, 0.5, 0, 0.5}},   {"right", {1, 0.5, 1, 0.5}},
        {"top", {0.5, 1, 0.5, 1}},        {"bottom", {0.5, 0, 0.5, 0}}, {"topLeft", {0, 1, 0, 1}},
        {"topRight", {1, 1, 1, 1}},       {"bottomLeft", {0, 0, 0, 0}}, {"bottomRight", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},           {"fillTop", {0, 1, 1, 1}},    {"fillMiddle", {0, 0.5, 1, 0.5}},
        {"fillBottom", {0, 0, 1, 0}},     {"fillLeft", {0, 0, 0, 1}},   {"fillRight", {1, 0, 1, 1}}};
    std::vector<std::string> names;
    for (const auto& [name, edges] : named) {
        if (value.text() == name) {
            anchor = {{edges.x, edges.y}, {edges.z, edges.w}};
            return;
        }
        names.emplace_back(name);
    }
    value.fail(unknownName("anchor", value.text(), names));
}

vec2 Layout::extent() const {
    const int count = int(std::ranges::count_if(object().children(), [](auto& child) { return child->activeSelf(); }));
    // At least 1, so that a row with no shown children doesn't divide by zero below. Five children
    // in two columns make (5 + 1) / 2 = 3 rows.
    const int across = columns > 0 ? columns : std::max(count, 1);
    return step * vec2(std::min(count, across), (count + across - 1) / across);
}

vec2 Layout::cellOf(const Object& child, const Area& area) const {
    int index = 0;
    for (const auto& sibling : object().children()) {
        if (sibling.get() == &child) break;
        // Hidden siblings take up no cell.
        index += sibling->activeSelf();
    }
    const vec2 cell = columns > 0 ? vec2(index % columns, index / columns) : vec2(index, 0);
    const vec2 size = extent();
    const vec2 topLeft = area.low + (area.size() - size) * align + vec2(0, size.y);
    // Rows run downwards, hence the -1. With steps of 100 and two columns, index 3 is cell (1, 1),
    // whose centre is 150 right of and 150 below the block's top left.
    return topLeft + (cell + 0.5F) * step * vec2(1, -1);
}

}  // namespace engine
