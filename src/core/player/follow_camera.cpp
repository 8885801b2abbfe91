#include "core/player/follow_camera.h"

#include <algorithm>
#include <cmath>

#include "core/player/shared_statics.h"
#include "core/services/instruction_line.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/character_body.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace bloom {
namespace {

constexpr float lensRadius = 0.16F;     // keeps the corners of the near plane out of walls
constexpr float headClearance = 0.36F;  // a line of sight this far from the middle of her head passes her hair
constexpr float tooClose = 0.7F;

// An angle brought into -360..360 and then held between two limits.
float ClampAngle(float angle, float min, float max) {
    while (angle < -360) angle += 360;
    while (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

}  // namespace

REGISTER_COMPONENT(ThirdPersonCamera)

void ThirdPersonCamera::onCreate() {
    currentTarget = target;
    _camera = tryGet<Camera>();
}

// While the component alone is off a level may move the object as it likes: the old view comes back afterwards.
void ThirdPersonCamera::onEnable() {
    world().system<SharedStatics>().followCamera = this;
    if (body) body->show();
    giveInstructionsWay(false);
    if (std::exchange(movedByLevel, false))
        lastRotation = object().rotation();  // not a turn to take over: the pivot still holds the view of before
    else
        noticeOutsideChanges();
    // Shown for the first time, it stands behind her in this very frame, not where its object was left; shown again
    // after a level moved it (to a marker on the floor, say), it is back behind her before that frame is drawn.
    if (!targetLookAt)
        Init();
    else if (target && currentTarget && !Cam_Changing_Pos)
        CameraMovement();
}

void ThirdPersonCamera::onStart() {
    if (!targetLookAt) Init();
}

void ThirdPersonCamera::onDisable() {
    movedByLevel = !enabled();
    if (enabled()) {
        if (body) body->hide();
        // Hidden in the middle of a turn, the turn is over: it would otherwise never follow again.
        if (Cam_Changing_Pos) Cam_Changing_Pos = lockCamera = false;
    }
    giveInstructionsWay(true);
}

// A cut-scene or a close-up takes the player's view away, and the task of before with it.
void ThirdPersonCamera::giveInstructionsWay(bool away) {
    if (const auto line = InstructionsController::_instance(world())) line->giveWay(away);
}

void ThirdPersonCamera::makePivot(vec3 at) {
    if (targetLookAt) targetLookAt->destroy();  // a fresh pivot each time, and no old ones left lying about
    targetLookAt = world().create("targetLookAt");
    targetLookAt->setPosition(at);
}

// A camera that nobody has turned starts behind its target.
void ThirdPersonCamera::Init() {
    if (!target) return;
    _camera = tryGet<Camera>();
    currentTarget = target;
    currentTargetPos = currentTarget->position() + axisUp * offSetPlayerPivot;
    makePivot(vec3(0));
    adoptRotation(object().rotation() == noRotation ? target->rotation() : object().rotation());
    distance = defaultDistance;
    currentHeight = height;
    CameraMovement();  // in place at once, not a step late
}

void ThirdPersonCamera::Init_2() {
    if (!target) return;
    _camera = tryGet<Camera>();
    currentTarget = target;
    currentTargetPos = currentTarget->position() + axisUp * offSetPlayerPivot;
    makePivot(currentTarget->position());
    targetLookAt->setRotation(euler(mouseX, mouseY, 0));
    distance = defaultDistance;
    currentHeight = height;
}

void ThirdPersonCamera::SetMainTarget(Object& newTarget) {
    target = newTarget;
    currentTarget = newTarget;
    const vec3 degrees = eulerAngles(newTarget.rotation());
    mouseX = degrees.x;
    mouseY = degrees.y;
    Init();
}

void ThirdPersonCamera::FollowTarget_New(Object* /*m_Target*/) {
    const vec3 degrees = object().localEulerAngles();
    mouseY = degrees.x;
    mouseX = degrees.y;
    log::error("{},{}", mouseY, mouseX);
}

Ray ThirdPersonCamera::ScreenPointToRay(vec2 Point) const { return get<Camera>().screenRay(Point); }

// A rotation given to it from outside becomes its own; a level one looks down a little, over her shoulder.
void ThirdPersonCamera::adoptRotation(quat rotation) {
    const vec3 degrees = eulerAngles(rotation);
    const float pitch = signedAngle(degrees.x);
    mouseX = std::clamp(std::abs(pitch) < 0.01F ? restingPitch : pitch, yMinLimit, yMaxLimit);
    mouseY = degrees.y;
    if (targetLookAt) targetLookAt->setRotation(euler(mouseX, mouseY, 0));
    lastRotation = object().rotation();
}

// A level that turns the camera's object itself, as it places her for a task, turns the pivot with it.
void ThirdPersonCamera::noticeOutsideChanges() {
    if (Cam_Changing_Pos || !targetLookAt) return;
    if (degreesBetween(object().rotation(), lastRotation) > 0.5F) adoptRotation(object().rotation());
}

void ThirdPersonCamera::RotateCamera(float x, float y) {
    mouseX -= yMouseSensitivity * y;
    mouseY += xMouseSensitivity * x;
    movementSpeed = {x, -y};
    if (lockCamera) {
        // Kept signed, so that looking up by 50 degrees is never mistaken for looking down by 80 once unlocked.
        const vec3 own = eulerAngles(object().rotation());
        mouseX = signedAngle(own.x);
        mouseY = own.y;
        return;
    }
    // While it looks up by less than the limit, the pitch goes unclamped for this call.
    const float pitchNow = eulerAngles(object().rotation()).x;
    if (pitchNow <= yMinLimit + 360) mouseX = ClampAngle(mouseX, yMinLimit, yMaxLimit);
}

void ThirdPersonCamera::Lerp_To(Object& _Target, float t, bool Can_Deactiavte) {
    Lerp_delay_Routene.stop();
    if (!targetLookAt) Init();  // asked before its first frame: it turns from where it will stand
    Cam_Changing_Pos = lockCamera = true;
    if (!object().activeInHierarchy()) {
        // Hidden, it turns at once, ready for when it is shown.
        object().setRotation(lookRotation(_Target.position() - object().position()));
        if (targetLookAt) targetLookAt->setRotation(object().rotation());
        adoptRotation(object().rotation());
        lockCamera = !Can_Deactiavte;
        Cam_Changing_Pos = false;
        return;
    }
    Lerp_delay_Routene = start(Lerp_delay(_Target, t, Can_Deactiavte));
}

Routine ThirdPersonCamera::Lerp_delay(Ref<Object> _Target, float t, bool Can_Deactiavte) {
    float u = 0;
    const quat from = object().rotation();
    const quat goal = lookRotation(_Target->position() - object().position());
    while (u <= 1) {
        u += t > 0 ? deltaTime() / t : INFINITY;
        object().setRotation(slerpClamped(from, goal, u));
        co_await nextFrame();
    }
    if (targetLookAt) targetLookAt->setRotation(object().rotation());
    const vec3 degrees = eulerAngles(object().rotation());
    mouseX = signedAngle(degrees.x);
    mouseY = degrees.y;
    lastRotation = object().rotation();
    if (Can_Deactiavte) lockCamera = false;
    Cam_Changing_Pos = false;
}

void ThirdPersonCamera::onUpdate() { frameTime = deltaTime(); }

void ThirdPersonCamera::onPhysicsStep() {
    if (!target || !targetLookAt) return;
    if (!currentTarget || Cam_Changing_Pos) return;
    noticeOutsideChanges();
    CameraMovement();
}

void ThirdPersonCamera::CameraMovement() {
    const float dt = frameTime;
    distance = mixClamped(distance, defaultDistance, smoothFollow * dt);
    cullingDistance = mixClamped(cullingDistance, distance, dt);
    const quat pivot = targetLookAt->rotation();
    const vec3 camDir = glm::normalize(forward * (pivot * axisForward) + rightOffset * (pivot * axisRight));

    currentTargetPos = currentTarget->position() + axisUp * offSetPlayerPivot;
    desired_cPos = currentTargetPos + axisUp * height;
    current_cPos = currentTargetPos + axisUp * currentHeight;
    const ClipPlanePoints planePoints = NearClipPlanePoints(current_cPos + camDir * distance, clipPlaneMargin);
    const ClipPlanePoints oldPoints = NearClipPlanePoints(desired_cPos + camDir * distance, clipPlaneMargin);

    if (defaultDistance <= 0) return placeAtEyes(camDir);  // a pair of eyes has no way to come in

    // Head room: under a low ceiling the pivot may come down toward `cullingHeight`.
    if (const auto above = world().system<Physics>().sphereCast({currentTargetPos, axisUp}, checkHeightRadius,
                                                                cullingHeight + 0.2F, cullingLayer)) {
        if (std::abs(cullingHeight - height) > 0.0001F)
            cullingHeight = mixClamped(height, cullingHeight,
                                       clamp01((above->distance - 0.2F - height) / (cullingHeight - height)));
    }

    // With the full height the view is blocked: it comes in, and very close up the pivot comes down too.
    if (CullingRayCast(desired_cPos, oldPoints, distance + 0.2F, cullingLayer)) {
        const float reported = cullingDistance;
        distance = reported - 0.2F;
        if (distance < defaultDistance) {
            const float blend = cullingMinDist > 0 ? clamp01((reported - cullingMinDist) / cullingMinDist) : 1;
            currentHeight = mixClamped(cullingHeight, height, blend);
            current_cPos = currentTargetPos + axisUp * currentHeight;
        }
    } else {
        currentHeight = height;
    }
    if (CullingRayCast(current_cPos, planePoints, distance, cullingLayer))
        distance = std::clamp(cullingDistance, 0.F, defaultDistance);
    // Four rays slip past the edge of a wall, and a camera at the very distance of a hit has the wall in its near
    // plane: a sweep of the lens's own size keeps it on the player's side.
    distance = std::clamp(freeLength(current_cPos, camDir, distance), 0.F, std::max(distance, 0.F));

    const vec3 right = pivot * axisRight;
    lookPoint = current_cPos + (pivot * axisForward) * 2.F + right * glm::dot(camDir * distance, right);
    targetLookAt->setPosition(current_cPos);
    targetLookAt->setRotation(slerpClamped(pivot, euler(mouseX, mouseY, 0), smoothCameraRotation * dt));
    const vec3 place = current_cPos + camDir * distance;
    const vec3 towards = lookPoint - place;
    object().setPose({place, glm::length(towards) > 0.0001F ? lookRotation(towards) : object().rotation()});
    movementSpeed = vec2(0);
    lastRotation = object().rotation();
    keepHerOutOfTheLens();
}

void ThirdPersonCamera::placeAtEyes(vec3 camDir) {
    distance = 0;
    currentHeight = height;
    current_cPos = desired_cPos;
    const quat pivot = targetLookAt->rotation();
    lookPoint = current_cPos + (pivot * axisForward) * 2.F;
    targetLookAt->setPosition(current_cPos);
    targetLookAt->setRotation(slerpClamped(pivot, euler(mouseX, mouseY, 0), smoothCameraRotation * frameTime));
    object().setPose({current_cPos + camDir * distance, targetLookAt->rotation()});
    // What his hands hold hangs from the view, so turning it can swing that into a wall: he steps back from the wall.
    if (auto* body = currentTarget->tryGet<CharacterBody>(); body && object().rotation() != lastRotation)
        if (const vec3 stepped = body->settle(); stepped != vec3(0)) {
            current_cPos += stepped;
            targetLookAt->setPosition(current_cPos);
            object().setPosition(object().position() + stepped);
        }
    movementSpeed = vec2(0);
    lastRotation = object().rotation();
}

ThirdPersonCamera::ClipPlanePoints ThirdPersonCamera::NearClipPlanePoints(vec3 position,
                                                                          float clipPlaneMarginNow) const {
    ClipPlanePoints points;
    if (!_camera) return points;
    const vec2 screen = world().system<Input>().screenSize();
    const float aspect = screen.y > 0 ? screen.x / screen.y : 1;
    const float near = _camera->nearClip;
    const float halfFieldOfView = _camera->fieldOfView * 0.5F * 0.0174532924F;
    const float h = std::tan(halfFieldOfView) * near * (1 + clipPlaneMarginNow);
    const float w = h * aspect;
    const quat rotation = object().rotation();
    const vec3 right = rotation * axisRight * w, up = rotation * axisUp * h, ahead = rotation * axisForward * near;
    points.LowerRight = position + right - up + ahead;
    points.LowerLeft = position - right - up + ahead;
    points.UpperRight = position + right + up + ahead;
    points.UpperLeft = position - right + up + ahead;
    return points;
}

bool ThirdPersonCamera::CullingRayCast(vec3 from, const ClipPlanePoints& to, float length, LayerMask layers) {
    bool value = false;
    auto& physics = world().system<Physics>();
    bool first = true;
    for (const vec3 corner : {to.LowerLeft, to.LowerRight, to.UpperLeft, to.UpperRight}) {
        const vec3 way = corner - from;
        const auto hit = glm::length(way) < 0.0001F
                             ? std::nullopt
                             : physics.raycast({from, glm::normalize(way)}, length, layers, Triggers::ignore);
        // The first ray that meets something sets the distance; a later one only ever shortens it. A ray that meets
        // nothing leaves no say to an older distance: one left from before (none at all on her first frame) would pull
        // the pivot down to her feet.
        if (!hit) continue;
        cullingDistance = first ? hit->distance : std::min(cullingDistance, hit->distance);
        value = true;
        first = false;
    }
    return value;
}

float ThirdPersonCamera::freeLength(vec3 from, vec3 direction, float wanted) const {
    if (wanted < 0.001F) return 0;
    constexpr float gap = 0.01F;  // so that the next sweep does not start touching
    const auto hit = world().system<Physics>().sphereCast({from, direction}, lensRadius, wanted + gap, cullingLayer);
    return hit ? std::max(hit->distance - gap, 0.F) : wanted;
}

// Pushed against her head by a corner, or looking down past it from close by, the camera leaves her out of the picture.
void ThirdPersonCamera::keepHerOutOfTheLens() {
    if (!_camera || !hiddenUpClose.bits) return;
    const vec3 head = currentTarget->position() + axisUp * (offSetPlayerPivot + height);
    const vec3 toHead = head - object().position();
    const bool headOnTheDot = glm::dot(toHead, object().forward()) > 0 &&
                              glm::length(glm::cross(toHead, object().forward())) < headClearance * 0.7F;
    const bool inHerHair = glm::length(toHead) < tooClose || headOnTheDot;
    _camera->layers.bits =
        inHerHair ? _camera->layers.bits & ~hiddenUpClose.bits : _camera->layers.bits | hiddenUpClose.bits;
}

float ThirdPersonCamera::yaw() const { return eulerAngles(object().rotation()).y; }

// How far beside the pivot the centre ray runs: the camera looks along the pivot's forward, from its shoulder.
float ThirdPersonCamera::aside() const {
    const float length = std::hypot(forward, rightOffset);
    return length > 0 ? distance * rightOffset / length : 0;
}

// The ray through the centre dot runs along the pivot's forward, `aside` to its right. A few rounds settle the yaw.
vec2 ThirdPersonCamera::anglesTowards(vec3 point) const {
    const vec3 from = targetLookAt ? current_cPos : object().position();
    const vec3 offset = point - from;
    const float across = std::hypot(offset.x, offset.z);
    const float besideHer = targetLookAt ? aside() : 0;
    const float turn = std::asin(std::min(besideHer / std::max(across, 0.01F), 0.95F));
    const float pitch = glm::degrees(std::atan2(-offset.y, across * std::cos(turn)));
    return {std::clamp(pitch, yMinLimit, yMaxLimit), glm::degrees(std::atan2(offset.x, offset.z) - turn)};
}

}  // namespace bloom
