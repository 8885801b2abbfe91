#include <algorithm>
#include <cmath>

#include "core/player/controls.h"
#include "core/player/shared_statics.h"
#include "engine/physics/character_body.h"

namespace bloom {

// A body that carries its own camera, for a scene without the shared rig. The drag turns the body and tilts the view.
class FirstPersonController : public Component {
public:
    Ref<Object> view;
    float walkSpeed = 2;
    Curve Walk_Smoothing{{{0, 0}, {1, 1}}};  // the share of the speed for how far the stick is pushed
    float XSensitivity = 0.2F, YSensitivity = 0.2F, MinimumX = -80, MaximumX = 80, smoothing = 20;
    float stepLength = 0.7F, headBob = 0.015F;
    std::vector<SoundClip> footstepSounds;
    bool Is_Mobile_Input = true;
    SCENE_FIELDS(view, walkSpeed, Walk_Smoothing, XSensitivity, YSensitivity, MinimumX, MaximumX, smoothing, stepLength,
                 headBob, footstepSounds, Is_Mobile_Input)

    vec3 RunAxis{0};
    bool JumpAxis = false;   // nothing asks for a jump
    float Custom_Timer = 0;  // how far the stick is pushed
    vec2 LookAxis{0};

private:
    void onStart() override {
        eyes = view->localPosition();
        pitch = signedAngle(view->localEulerAngles().x);
        yaw = object().eulerAngles().y;
    }

    void onUpdate() override {
        LookAxis = world().system<SharedStatics>().Mouse_Look_Input;
        yaw += LookAxis.x * XSensitivity;
        pitch = std::clamp(pitch - LookAxis.y * YSensitivity, MinimumX, MaximumX);
        object().setRotation(slerpClamped(object().rotation(), euler(0, yaw, 0), smoothing * deltaTime()));
        view->setLocalRotation(slerpClamped(view->localRotation(), euler(pitch, 0, 0), smoothing * deltaTime()));
    }

    void onPhysicsStep() override {
        const vec2 stick = world().system<SharedStatics>().Joy_Stick_Input;
        RunAxis = vec3(stick, 0);
        Custom_Timer = glm::length(stick);
        const vec3 direction = object().rotation() * vec3(RunAxis.x, 0, RunAxis.y) / std::max(Custom_Timer, 1.F);
        const vec3 moved =
            get<CharacterBody>().move(direction * (walkSpeed * Walk_Smoothing.evaluate(Custom_Timer) * deltaTime()));
        stepCycle += std::hypot(moved.x, moved.z) / stepLength;
        if (stepCycle >= 1 && footstepSounds.size() > 1)
            get<AudioSource>().playOnce(nextFootstep(footstepSounds, world().random()));
        stepCycle -= std::floor(stepCycle);
        view->setLocalPosition(eyes + axisUp * (headBob * std::sin(stepCycle * pi)));
    }

    vec3 eyes{0};
    float pitch = 0, yaw = 0, stepCycle = 0;
};
REGISTER_COMPONENT(FirstPersonController)

}  // namespace bloom
