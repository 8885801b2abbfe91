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
    SCENE_FIELDS(_target, newCurve, Max_Amplitude, fixedTime, _startPoint)

    float val = 0;
    // Kept by the scenes, not read.
    OptionalRef<Object> _startPoint;
    float _animationTimePosition = 0, currentAngle = 0, targetAngle = 0;

    // On its way to the target: what it carries is flying, held by nobody.
    virtual bool underway() const;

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

    bool underway() const override { return running() && lerpIt; }

private:
    void onUpdate() override;
};

// Travels in a straight line in a given time. It keeps both ends of the line in two markers.
class MoverNew : public Component {
public:
    Ref<Object> startPosition, target;
    OptionalRef<Object> destination1;  // not used
    float timeToReachTarget = 1;
    SCENE_FIELDS(startPosition, target, destination1, timeToReachTarget)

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

    vec3 Ini_pos{0};
    vec2 Last_Touch_Pos{0};  // not read
    bool firstTouched = true;

    void OnDrag(vec3 TouchPos, vec3 Direction);

private:
    void onStart() override {
        firstTouched = false;
        Ini_pos = object().position();
    }
    void onUpdate() override;
};

}  // namespace bloom
