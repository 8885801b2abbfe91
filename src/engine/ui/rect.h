// Where things are on a canvas. Canvas units count right and up; a canvas is at least 1280 by 720 of them.
#pragma once

#include "engine/world/component.h"

namespace engine {

// An upright rectangle.
struct Area {
    vec2 low{0}, high{0};

    vec2 size() const { return high - low; }
    vec2 centre() const { return (low + high) * 0.5F; }
    vec2 at(vec2 fraction) const { return low + size() * fraction; }
    bool contains(vec2 point) const;
    Area grown(vec2 margin) const { return {low - margin, high + margin}; }
    Area overlap(const Area& other) const;
};

// An object's rectangle in its own units, and how those lie on the screen.
struct Placement {
    Area area;
    vec2 origin{0}, right{1, 0}, up{0, 1};  // in pixels
    float pixelsPerUnit = 1;                // of the canvas, whatever the object's own scale

    vec2 toScreen(vec2 local) const { return origin + right * local.x + up * local.y; }
    vec2 toLocal(vec2 screen) const;  // not finite for an object scaled to nothing
    Area onScreen() const;
    Placement ofChild(const Object& child) const;
};

// Both work on hidden objects too. An object that is on no canvas is placed as if the screen were one.
Placement placementOf(const Object& object);
void setScreenPosition(Object& object, vec2 pixels);
inline vec2 screenPositionOf(const Object& object) { return placementOf(object).origin; }

// A part of the parent's rectangle, in fractions. Written as [x, y], [left, bottom, right, top] or a name: centre,
// left, right, top, bottom, topLeft, topRight, bottomLeft, bottomRight, fill, fillTop, fillMiddle, fillBottom,
// fillLeft, fillRight.
struct Anchor : Area {
    Anchor(vec2 low = vec2(0.5F), vec2 high = vec2(0.5F)) : Area{low, high} {}
};
void readField(const Value& value, Anchor& anchor);

// Gives an object its rectangle. Its local position moves it from its anchor, and its scale and its turn about z apply
// around its pivot. An object without one covers its parent.
class Rect : public Component {
public:
    Anchor anchor;
    vec2 size{0};  // added to what the anchor spans, so a negative one is a margin
    vec2 pivot{0.5F};
    SCENE_FIELDS(anchor, size, pivot)
};

// Sets the shown children out in a row, a column or a grid, in place of their anchors.
class Layout : public Component {
public:
    vec2 step{100};    // from one cell's centre to the next
    int columns = 0;   // 0 is a single row, 1 a column
    vec2 align{0.5F};  // of the block of cells in this rectangle; [0, 1] is the top left
    bool fit = false;  // the rectangle is as large as the cells, as the content of a ScrollView must be
    SCENE_FIELDS(step, columns, align, fit)

    vec2 extent() const;
    vec2 cellOf(const Object& child, const Area& area) const;
};

}  // namespace engine
