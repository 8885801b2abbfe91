// Components that turn, hold or shake the object they sit on. Only scene files name them.
#include <cmath>
#include <tuple>

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Turns the object to face Target every frame. With LockY_Axis set, the point looked at is first
// brought to the object's own height, so the object swings round but doesn't tilt: a target at
// height 5 seen from height 1 is treated as if it stood at height 1.
class SimpleLookAt : public Component {
public:
    OptionalRef<Object> Target;
    bool LockY_Axis = true;
    SCENE_FIELDS(Target, LockY_Axis)

private:
    void onUpdate() override {
        if (!Target) return;
        vec3 point = Target->position();
        if (LockY_Axis) point.y = object().position().y;
        // A point equal to the object's own position gives no direction to look in. With the
        // height locked this happens whenever the target is straight above or below, and the
        // object then keeps its last rotation.
        if (point != object().position()) object().lookAt(point);
    }
};
REGISTER_COMPONENT(SimpleLookAt)

static void spin(Object& object, vec3 degrees) {
    // The step is multiplied on the right, so it turns about the object's own axes as they stand
    // now. The result is fed back in on the next call, and normalising keeps rounding errors from
    // building up over many frames.
    object.setLocalRotation(glm::normalize(object.localRotation() * euler(degrees)));
}

class Rotator : public Component {
public:
    float RotationSpeed = 70;
    SCENE_FIELDS(RotationSpeed)

private:
    // RotationSpeed is in degrees per second: at 70, a frame of 0.02 seconds turns the object by
    // 1.4 degrees.
    void onUpdate() override { spin(object(), axisUp * (RotationSpeed * deltaTime())); }
};
REGISTER_COMPONENT(Rotator)

class AutoRotate : public Component {
public:
    vec3 Speed{0};
    SCENE_FIELDS(Speed)

private:
    void onUpdate() override { spin(object(), Speed * deltaTime()); }
};
REGISTER_COMPONENT(AutoRotate)

class rotateAround : public Component {
public:
    Ref<Object> parent;
    float angle = 0;
    SCENE_FIELDS(parent, angle)

private:
    // Here angle is a rate per second, not a total, and parent is the scene field, which need not
    // be the object's parent in the hierarchy.
    void onUpdate() override { object().rotateAround(parent->position(), axisRight, angle * deltaTime()); }
};
REGISTER_COMPONENT(rotateAround)

// Holds a fixed local rotation, whatever its parent does.
class ClampIndependent : public Component {
public:
    float rotationX = 0, rotationY = 0, rotationZ = 0;

private:
    // These fields are not scene fields, and whatever they held before is overwritten here. Code
    // that wants another rotation has to set them after the start; onLateUpdate reads them afresh
    // each time.
    void onStart() override { std::tie(rotationX, rotationY, rotationZ) = std::tuple(-90.F, 0.F, 0.F); }
    void onLateUpdate() override { object().setLocalEulerAngles({rotationX, rotationY, rotationZ}); }
};
REGISTER_COMPONENT(ClampIndependent)

class ClampNew : public Component {
public:
    float rotationX = 0, rotationY = 0, rotationZ = 0;

private:
    void onStart() override { std::tie(rotationX, rotationY, rotationZ) = std::tuple(0.F, -180.F, 0.F); }
    void onLateUpdate() override { object().setLocalEulerAngles({rotationX, rotationY, rotationZ}); }
};
REGISTER_COMPONENT(ClampNew)

// Hands its rotation, or its whole pose, on to another object.
class ClampingRotation : public Component {
public:
    float x = 0, y = 0, z = 0;
    Ref<Object> toRotateObj;
    bool isChild = false;
    SCENE_FIELDS(x, y, z, toRotateObj, isChild)

    float rotationX = 0, rotationY = 0, rotationZ = 0;

private:
    // x, y and z are read just this once. A later change to them does nothing; change rotationX,
    // rotationY and rotationZ instead.
    void onStart() override { std::tie(rotationX, rotationY, rotationZ) = std::tuple(x, y, z); }
    void onLateUpdate() override {
        // Without isChild the other object takes over this one's placement, and the rotation
        // fields go unused.
        if (!isChild) return toRotateObj->placeAt(object());
        object().setLocalEulerAngles({rotationX, rotationY, rotationZ});
        // This has to follow the line above: the world rotation handed on then already includes
        // the clamped local one. The other object's position is left alone.
        toRotateObj->setRotation(object().rotation());
    }
};
REGISTER_COMPONENT(ClampingRotation)

class LayerAsParent : public Component {
    void onEnable() override {
        // The layer is copied on enabling only, so a later change of the parent's layer is not
        // followed.
        if (const Object* parent = object().parent()) object().setLayer(parent->layer());
    }
};
REGISTER_COMPONENT(LayerAsParent)

class VibrateObject : public Component {
public:
    float speed = 20, amount = 0.01F;
    SCENE_FIELDS(speed, amount)

private:
    void onUpdate() override {
        if (deltaTime() <= 0) return;  // or it would slide away while the game is paused
        // Each step is added to the present position, so amount limits the step of one frame, not
        // the whole swing.
        object().setPosition(object().position() + axisRight * (float(std::sin(world().time() * speed)) * amount));
    }
};
REGISTER_COMPONENT(VibrateObject)

class PoppingRectEffect : public Component {
    void onEnable() override {
        // Switched off and on within half a second, the object would otherwise have two tweens
        // pulling at its scale.
        popping.kill();
        object().setLocalScale(vec3(0.5F));
        popping = tweenScale(object(), vec3(1), 0.5F).unscaled();
    }
    Tween popping;
};
REGISTER_COMPONENT(PoppingRectEffect)

}  // namespace bloom
