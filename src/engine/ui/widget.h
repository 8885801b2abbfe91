#pragma once

#include "engine/input/input.h"
#include "engine/ui/rect.h"

namespace engine {

class Painter;

// A component that shows on a canvas, takes touches there, or both. Later objects lie over earlier ones.
class Widget : public Component {
public:
    virtual void draw(Painter& /*painter*/, const Placement& /*placement*/, float /*alpha*/) {}
    // Whether a finger at this point of its rectangle's space stops here.
    virtual bool stopsTouch(const Placement& /*placement*/, vec2 /*local*/) const { return false; }
};

// Takes the fingers that come down on its rectangle, or on a child that blocks them, and keeps each until it lifts.
class TouchHandler : public Widget {
public:
    float touchMargin = 0;  // how far outside the rectangle a thumb still counts
    // A key that stands for a tap, whenever a finger could reach it. Of several with one key the topmost gets it.
    Key key = Key::none;
    SCENE_FIELDS(touchMargin, key)

    virtual void onPress(const Touch& /*touch*/) {}
    virtual void onDrag(const Touch& /*touch*/) {}  // every frame while it is held, moving or not
    // Always follows a press; as cancelled if this was hidden or covered by a scroll view's drag meanwhile.
    virtual void onRelease(const Touch& /*touch*/) {}
    virtual void onTap() {}  // after a release over it

    bool stopsTouch(const Placement& placement, vec2 local) const override {
        return placement.area.grown(vec2(touchMargin)).contains(local);
    }
};

}  // namespace engine
