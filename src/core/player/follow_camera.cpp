#include "core/player/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "core/player/shared_statics.h"
#include "core/services/instruction_line.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace bloom {
namespace {

constexpr float lensRadius = 0.16F;     // keeps the corners of the near plane out of walls
constexpr float headClearance = 0.36F;  // a line of sight this far from the middle of her head passes her hair
constexpr float tooClose = 0.7F;
constexpr float teleport = 0.6F;
constexpr float givingWay = 10, steadying = 15;  // rates, a second
constexpr float longEnoughToSettle = 10;

float blendOver(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

}  // namespace

REGISTER_COMPONENT(ThirdPersonCamera)

void ThirdPersonCamera::onCreate() {
    currentTarget = target;
    shoulder = wantedAside(restingPitch);
}

void ThirdPersonCamera::onEnable() {
    world().system<SharedStatics>().followCamera = this;
    if (body) body->show();
    justShown = true;
    giveInstructionsWay(false);
}

void ThirdPersonCamera::onStart() {
    if (!Cam_Changing_Pos) Init();
}

void ThirdPersonCamera::onDisable() {
    movedByLevel = !enabled();
    if (body && !movedByLevel) body->hide();
    if (currentTarget) targetRotationWhenHidden = currentTarget->rotation();
    if (turning.running() && !movedByLevel) Cam_Changing_Pos = lockCamera = false;  // hiding ends the turn
    giveInstructionsWay(true);
}

// A cut-scene or a close-up takes the player's view away, and the task of before with it.
void ThirdPersonCamera::giveInstructionsWay(bool away) {
    if (const auto line = world().instance<InstructionsController>()) line->giveWay(away);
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

// The dot lies on the line through the point beside her head. How far beside depends on the pitch itself, so a few
// rounds settle it; a wall at her side keeps its share of the room.
vec2 ThirdPersonCamera::anglesTowards(vec3 point) const {
    const vec3 offset = point - head();
    const float across = std::hypot(offset.x, offset.z);
    const float now = wantedAside(angles.x), room = now > 0.001F ? std::min(shoulder / now, 1.F) : 1;
    vec2 towards{angles.x, 0};
    for (int round = 0; round < 6; ++round) {
        const float besideHer = room * wantedAside(towards.x);
        const float aside = std::asin(std::min(besideHer / std::max(across, 0.01F), 0.95F));
        const float pitch = glm::degrees(std::atan2(lift - offset.y, across * std::cos(aside)));
        towards = {std::clamp(pitch, yMinLimit, yMaxLimit), glm::degrees(std::atan2(offset.x, offset.z) - aside)};
    }
    return towards;
}

float ThirdPersonCamera::leaning(float pitch) const {
    return leanFrom < yMaxLimit ? smoothStep(leanFrom, yMaxLimit, pitch) : 0;
}

float ThirdPersonCamera::wantedAside(float pitch) const {
    return mixClamped(rightOffset * defaultDistance, leanAside, leaning(pitch));
}

float ThirdPersonCamera::wantedDistance(float pitch) const {
    return mixClamped(defaultDistance, leanDistance, leaning(pitch));
}

void ThirdPersonCamera::onLateUpdate() {
    if (!currentTarget) return;
    const bool cut = noticeOutsideChanges() || justShown || glm::distance(head(), lastHead) > teleport;
    const float elapsed = deltaTime();
    const vec2 turned = (vec2(mouseX, mouseY) - angles) * blendOver(smoothCameraRotation, elapsed);
    angles += turned;
    if (cut) {
        walking = vec3(0);
        turningRate = 0;
    } else if (elapsed > 0) {
        walking = mixClamped(walking, (head() - lastHead) / elapsed, blendOver(steadying, elapsed));
        turningRate = mixClamped(turningRate, turned.y / elapsed, blendOver(steadying, elapsed));
    }
    if (defaultDistance > 0)
        keepOutOfWalls(cut ? longEnoughToSettle : elapsed);
    else
        shoulder = lift = distance = 0;

    const quat view = euler(angles.x, angles.y, 0);
    object().setPose({head() + axisUp * lift + view * vec3(shoulder, 0, -distance), view});
    adjustLens(cut ? 1 : blendOver(smoothFollow, elapsed));
    lastRotation = object().rotation();
    lastHead = head();
    justShown = movedByLevel = false;
}

bool ThirdPersonCamera::noticeOutsideChanges() {
    if (movedByLevel) return false;
    const bool turned = degreesBetween(object().rotation(), lastRotation) > 0.5F;
    const bool putSomewhereNew =
        justShown && degreesBetween(currentTarget->rotation(), targetRotationWhenHidden) > 0.5F;
    if (turned || putSomewhereNew) adoptRotation(turned ? object().rotation() : currentTarget->rotation());
    return turned;
}

vec3 ThirdPersonCamera::head() const { return currentTarget->position() + axisUp * (offSetPlayerPivot + height); }

// How far to her right, and from there how far back, there is room for the camera.
vec2 ThirdPersonCamera::roomFrom(vec3 from, float yawDegrees, float mostAside) const {
    const quat view = euler(angles.x, yawDegrees, 0);
    const vec3 right = view * axisRight, back = view * -axisForward;
    const float aside = freeLength(from, right, mostAside);
    return {aside, freeLength(from + right * aside, back, wantedDistance(angles.x))};
}

// It looks a moment ahead along her walk and the turn, and starts to glide in before a door post cuts across.
void ThirdPersonCamera::keepOutOfWalls(float elapsed) {
    const vec3 from = head() + axisUp * lift;
    const float wanted = wantedAside(angles.x), pace = glm::length(walking);
    vec2 goal = roomFrom(from, angles.y, wanted);
    if (pace > 0.1F || std::abs(turningRate) > 5)
        for (float ahead : {0.12F, 0.28F}) {
            const vec3 there =
                pace > 0.1F ? from + walking / pace * freeLength(from, walking / pace, pace * ahead) : from;
            const vec2 coming = roomFrom(there, angles.y + std::clamp(turningRate * ahead, -30.F, 30.F), wanted);
            goal = glm::min(goal, coming);
        }
    const auto approach = [&](float value, float to) {
        return value + (to - value) * blendOver(to < value || distance < tooClose ? givingWay : smoothFollow, elapsed);
    };
    const vec2 room = roomFrom(from, angles.y, approach(shoulder, goal.x));
    shoulder = room.x;
    distance = std::min(approach(distance, goal.y), room.y);

    // With a wall at her right hand it looks over her head instead of past it.
    const float covered = std::max(std::min(headClearance, wanted) - shoulder, 0.F) / headClearance;
    const float over = headClearance * std::sqrt(covered) / std::max(std::cos(glm::radians(angles.x)), 0.7F);
    lift += (freeLength(head(), axisUp, over) - lift) * blendOver(smoothFollow, elapsed);
}

// Pushed in close it sees wider, so that she does not fill the picture.
void ThirdPersonCamera::adjustLens(float blend) {
    auto* camera = tryGet<Camera>();
    if (!camera || defaultDistance <= 0) return;
    const float change = (widerUpClose * smoothStep(0.15F, 0.7F, 1 - distance / defaultDistance) - widened) * blend;
    widened += change;
    camera->fieldOfView += change;
    // Close up, or looking down past her head from over it, she is left out of the picture.
    const vec3 toHead = head() - object().position();
    const bool headOnTheDot = glm::dot(toHead, object().forward()) > 0 &&
                              glm::length(glm::cross(toHead, object().forward())) < headClearance * 0.7F;
    const bool inHerHair = glm::length(toHead) < tooClose || headOnTheDot;
    camera->layers.bits =
        inHerHair ? camera->layers.bits & ~hiddenUpClose.bits : camera->layers.bits | hiddenUpClose.bits;
}

float ThirdPersonCamera::freeLength(vec3 from, vec3 direction, float wanted) const {
    if (wanted < 0.001F) return 0;
    constexpr float gap = 0.01F;  // so that the next sweep does not start touching
    const auto hit = world().system<Physics>().sphereCast({from, direction}, lensRadius, wanted + gap, cullingLayer);
    return hit ? std::max(hit->distance - gap, 0.F) : wanted;
}

}  // namespace bloom
