#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// The hand that shows a drag: it slides over and over from one thing in the scene to another until it is hidden.
// Where it slides is taken once, when it is first shown.
class ExampleClass : public Component {
public:
    OptionalRef<Object> startPos, targetPos;  // set before it is first shown
    OptionalRef<Object> Cam;                  // by default the main camera
    float speed = 200;                        // canvas units a second
    SCENE_FIELDS(startPos, targetPos, Cam, speed)
    SCENE_OPERATIONS(GetValues)

    // x and y on the screen in pixels, z the distance in front of the camera.
    vec3 startScreenPos{0}, screenPos{0};
    float journeyLength = 0, fractionOfJourney = 0, distCovered = 0;
    double startTime = 0;

    // Writes both ends to the log a second later.
    void GetValues();

private:
    void onStart() override;
    std::optional<vec3> projected(const Object& thing) const;
    Routine RepositionIt(vec3 from);
};

}  // namespace bloom
