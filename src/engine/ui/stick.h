#pragma once

#include "engine/ui/widget.h"

namespace engine {

// The on-screen stick. The direction keys push it too, as long as nothing covers it.
class Stick : public TouchHandler {
public:
    Ref<Object> handle;
    float reach = 60;  // how far the handle travels
    float deadZone = 0.1F;
    SCENE_FIELDS_AFTER(TouchHandler, handle, reach, deadZone)

    vec2 value() const { return value_; }  // at most 1 long
    void recentre() { push(vec2(0)); }

    void onPress(const Touch& touch) override { onDrag(touch); }
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

protected:
    void onUpdate() override;
    void onDisable() override;

private:
    void push(vec2 direction);

    vec2 value_{0};
    bool held_ = false;
};

}  // namespace engine
