#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// The hand that shows a drag: it slides over and over from one thing in the scene to another until it is hidden.
class ExampleClass : public Component {
public:
    OptionalRef<Object> startPos, targetPos;  // set before it is shown
    OptionalRef<Object> Cam;                  // by default the main camera
    float speed = 200;                        // canvas units a second
    SCENE_FIELDS(startPos, targetPos, Cam, speed)

private:
    void onEnable() override { age = 0; }
    void onStart() override;
    void onLateUpdate() override;
    std::optional<vec2> pointOver(const Object& thing) const;

    float age = 0;
};

}  // namespace bloom
