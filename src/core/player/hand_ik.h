#pragma once

#include <optional>

#include "engine/world/component.h"

namespace engine {
class Animator;
}

namespace bloom {

using namespace engine;

// Pulls a person's hands to markers and turns the head to a third. Levels write the fields directly.
class IKControl : public Component {
public:
    OptionalRef<Animator> animator;  // the one on this object, unless set
    bool ikActive = false;
    OptionalRef<Object> rightHandObj, LeftHandObj, lookObj;
    // Our goals are handed over every frame anyway, before the body is posed; the second is not read.
    bool In_Update = false, Is_DistanceBasedWeight = false;
    void sceneFields(Fields&) override;
    SCENE_OPERATIONS(release)

    static const std::vector<IKControl*>& drivers(World& world);  // those switched on, in the order they came on

    void lookAt_target(Object* target) { lookObj = target; }
    void release();  // off, and both hands free
    void apply();    // hands the goals to the animator; done every frame, just before it poses the body

protected:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;

    std::optional<quat> fixedRightAngle;

private:
    bool driving = false;
    bool openPalms_ = false;  // the person's body with open palms shows, not the one with holding hands
};

// For the walking models.
class IKControlTPS : public IKControl {};

// The right hand keeps the angle that its first goal had.
class IKControlSpecial : public IKControl {
public:
    OptionalRef<Object> generalCube;
    SCENE_FIELDS_AFTER(IKControl, generalCube)

private:
    void onStart() override { fixedRightAngle = rightHandObj->rotation(); }
};

// While it is shown, a driver holds these goals.
class IKActivator : public Component {
public:
    Ref<IKControl> _IKTPS;
    OptionalRef<Object> rightIK, leftIK, lookOBJ, handObject;
    SCENE_FIELDS(_IKTPS, rightIK, leftIK, lookOBJ, handObject)

private:
    void onEnable() override;
    void onDisable() override;
};

// While it is shown, a driver is enabled and has these goals. It leaves `ikActive` alone.
class Ik_Updater : public Component {
public:
    Ref<IKControl> _IK_Control;
    OptionalRef<Object> RH, LH, LookAt;
    SCENE_FIELDS(_IK_Control, RH, LH, LookAt)

private:
    void onEnable() override;
    void onDisable() override;
};

// On the hold between a person's two hands: whatever is shown below it, the goals of both hands meet its sides, so
// that the palms lie on what they carry however wide it is. A flat thing, a plate or a tray, rides on the palms, which
// turn up under its two ends; anything taller is held between them at its widest. Each hand turns about its palm so
// that the wrist, and the cuff or bracelet round it, stays out of what it holds. Under a flat thing, or against the
// straight sides of a box, the hands are open palms (the person's "OpenPalms" body shows while they reach there);
// round a rounded side they close as they do round anything held.
class CarryingHold : public Component {
public:
    static constexpr float palmDepth = 0.04F;   // a grip goal lies this far in front of the palm
    static constexpr float palmBehind = 0.02F;  // the goal is this far ahead of the palm's middle
    Ref<Object> right, left;
    SCENE_FIELDS(right, left)

    void seat();  // done whenever what is shown below the hold changes
    bool openPalms() const { return openPalms_; }

private:
    void onUpdate() override;

    std::vector<const Component*> carried_;  // what it was seated for
    bool openPalms_ = false;
};

}  // namespace bloom
