// Small components that move the object they sit on.
#pragma once

#include "engine/world/component.h"

namespace engine {
class Camera;
}

namespace bloom {

using namespace engine;

// While enabled it hops onto its target: a bib tossed into the basket.
class Mover : public Component {
public:
    OptionalRef<Object> _target;
    Curve newCurve{{{0, 0}, {0.5F, 1}, {1, 0}}};
    float Max_Amplitude = 1, fixedTime = 1;
    SCENE_FIELDS(_target, newCurve, Max_Amplitude, fixedTime)

    float val = 0;

protected:
    void hop();

private:
    void onUpdate() override;

    bool OneTime = true;
    vec3 Ini_Pos{0};
};

// The same hop, while `lerpIt` is set; it clears that near the target.
class LerpCurve : public Mover {
public:
    bool lerpIt = false;
    SCENE_FIELDS_AFTER(Mover, lerpIt)

private:
    void onUpdate() override;
};

// Travels in a straight line in a given time. It keeps both ends of the line in two markers.
class MoverNew : public Component {
public:
    Ref<Object> startPosition, target;
    float timeToReachTarget = 1;
    SCENE_FIELDS(startPosition, target, timeToReachTarget)

    void SetDestination(vec3 destination, float time);

private:
    void onStart() override;
    void onUpdate() override;

    float t = 0;
};

// Travels in a straight line at a given speed.
class LerpItScript : public Component {
public:
    Ref<Object> lerpDestination;
    float speed = 0.1F;
    SCENE_FIELDS(lerpDestination, speed)
    SCENE_OPERATIONS(LerpNow)

    void LerpNow();

private:
    Routine travel(vec3 from, vec3 to);
};

// Stays under the finger, on a plane of fixed z.
class DraggingControl : public Component {
public:
    Ref<Camera> camera;
    void sceneFields(Fields&) override;

    void OnDrag(vec3 TouchPos, vec3 Direction);

private:
    void onUpdate() override;
};

}  // namespace bloom
