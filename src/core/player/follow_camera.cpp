#include "core/player/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "core/player/shared_statics.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace bloom {
namespace {

constexpr float lensRadius = 0.16F;     // keeps the corners of the near plane out of walls
constexpr float headClearance = 0.36F;  // a line of sight this far from the middle of her head passes her hair
constexpr float tooClose = 0.62F;
constexpr float teleport = 0.6F;

float blendOver(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// Gives way at once, and comes back gently.
float yield(float value, float room, float blend) { return room < value ? room : value + (room - value) * blend; }

}  // namespace

REGISTER_COMPONENT(ThirdPersonCamera)

void ThirdPersonCamera::onCreate() {
    currentTarget = target;
    shoulder = rightOffset * defaultDistance;
}

void ThirdPersonCamera::onEnable() {
    world().system<SharedStatics>().followCamera = this;
    if (body) body->show();
    justShown = true;
}

void ThirdPersonCamera::onStart() {
    if (!Cam_Changing_Pos) Init();
}

void ThirdPersonCamera::onDisable() {
    movedByLevel = !enabled();
    if (body && !movedByLevel) body->hide();
    if (currentTarget) targetRotationWhenHidden = currentTarget->rotation();
    if (turning.running() && !movedByLevel) Cam_Changing_Pos = lockCamera = false;  // hiding ends the turn
}

// A camera that nobody has turned starts behind its target.
void ThirdPersonCamera::Init() {
    if (!target) return;
    currentTarget = target;
    adoptRotation(object().rotation() == noRotation ? target->rotation() : object().rotation());
    targetRotationWhenHidden = target->rotation();
    justShown = true;
}

void ThirdPersonCamera::SetMainTarget(Object& newTarget) {
    target = newTarget;
    Init();
}

Ray ThirdPersonCamera::ScreenPointToRay(vec2 point) const { return get<Camera>().screenRay(point); }

void ThirdPersonCamera::adoptRotation(quat rotation) {
    const vec3 degrees = eulerAngles(rotation);
    const float pitch = signedAngle(degrees.x);
    mouseX = std::clamp(std::abs(pitch) < 0.01F ? restingPitch : pitch, yMinLimit, yMaxLimit);
    mouseY = degrees.y;
    angles = {mouseX, mouseY};
    lastRotation = object().rotation();
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
    if (lockCamera) return;
    mouseX = std::clamp(signedAngle(mouseX) - yMouseSensitivity * y, yMinLimit, yMaxLimit);
    mouseY += xMouseSensitivity * x;
}

void ThirdPersonCamera::Lerp_To(Object& goal, float seconds, bool unlock) {
    turning.stop();
    if (!target) return;
    if (justShown) Init();
    if (seconds <= 0 || !object().activeInHierarchy()) {
        const vec2 towards = anglesTowards(goal.position());
        object().setRotation(euler(towards.x, towards.y, 0));
        adoptRotation(object().rotation());
        Cam_Changing_Pos = false;
        lockCamera = !unlock;
        return;
    }
    Cam_Changing_Pos = lockCamera = true;
    turning = start(turnTowards(goal, seconds, unlock));
}

Routine ThirdPersonCamera::turnTowards(Ref<Object> goal, float duration, bool unlock) {
    const vec2 from = angles, to = anglesTowards(goal->position());
    for (float done = 0; done < 1;) {
        done = clamp01(done + deltaTime() / duration);
        angles = from + vec2(to.x - from.x, signedAngle(to.y - from.y)) * done;
        mouseX = angles.x;
        mouseY = angles.y;
        co_await nextFrame();
    }
    lockCamera = !unlock;
    Cam_Changing_Pos = false;
}

vec2 ThirdPersonCamera::anglesTowards(vec3 point) const {
    const vec3 offset = point - head();
    const float across = std::hypot(offset.x, offset.z);
    const float aside = std::asin(std::min(shoulder / std::max(across, 0.01F), 0.95F));
    const float turn = glm::degrees(std::atan2(offset.x, offset.z) - aside);
    const float pitch = glm::degrees(std::atan2(lift - offset.y, across * std::cos(aside)));
    return {std::clamp(pitch, yMinLimit, yMaxLimit), turn};
}

void ThirdPersonCamera::onLateUpdate() {
    if (!currentTarget) return;
    noticeOutsideChanges();
    angles += (vec2(mouseX, mouseY) - angles) * blendOver(smoothCameraRotation, deltaTime());
    const bool cut = justShown || glm::distance(head(), lastHead) > teleport;
    place(cut ? 1 : blendOver(smoothFollow, deltaTime()));
    lastHead = head();
    justShown = movedByLevel = false;
}

void ThirdPersonCamera::noticeOutsideChanges() {
    if (movedByLevel) return;
    if (degreesBetween(object().rotation(), lastRotation) > 0.5F)
        adoptRotation(object().rotation());
    else if (justShown && degreesBetween(currentTarget->rotation(), targetRotationWhenHidden) > 0.5F)
        adoptRotation(currentTarget->rotation());  // she was put somewhere new while a close-up ran
}

vec3 ThirdPersonCamera::head() const { return currentTarget->position() + axisUp * (offSetPlayerPivot + height); }

vec3 ThirdPersonCamera::pivot(float yawDegrees) const {
    return head() + axisUp * lift + turn(yawDegrees, axisUp) * axisRight * shoulder;
}

void ThirdPersonCamera::place(float blend) {
    const quat view = euler(angles.x, angles.y, 0);
    const vec3 back = -(view * axisForward);
    if (defaultDistance > 0) {
        const float wanted = rightOffset * defaultDistance;
        shoulder = yield(shoulder, freeLength(head() + axisUp * lift, view * axisRight, wanted), blend);
        // With a wall at her right hand it looks over her head instead of past it.
        const float covered = std::max(std::min(headClearance, wanted) - shoulder, 0.F) / headClearance;
        const float over = headClearance * std::sqrt(covered) / std::max((view * axisUp).y, 0.7F);
        lift += (freeLength(head(), axisUp, over) - lift) * blend;
        distance = yield(distance, freeLength(pivot(angles.y), back, defaultDistance), blend);
    } else {
        shoulder = lift = distance = 0;
    }
    object().setPose({pivot(angles.y) + back * distance, view});
    lastRotation = object().rotation();

    if (auto* camera = tryGet<Camera>()) {
        const bool inHerHair = glm::distance(object().position(), head()) < tooClose;
        camera->layers.bits =
            inHerHair ? camera->layers.bits & ~hiddenUpClose.bits : camera->layers.bits | hiddenUpClose.bits;
    }
}

float ThirdPersonCamera::freeLength(vec3 from, vec3 direction, float wanted) const {
    if (wanted < 0.001F) return 0;
    constexpr float gap = 0.01F;  // so that the next sweep does not start touching
    const auto hit = world().system<Physics>().sphereCast({from, direction}, lensRadius, wanted + gap, cullingLayer);
    return hit ? std::max(hit->distance - gap, 0.F) : wanted;
}

}  // namespace bloom
