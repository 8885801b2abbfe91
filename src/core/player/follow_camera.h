#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Orbits a pivot over the player's shoulder, coming in as close as walls require. At distance 0 it is a pair of eyes.
// It takes over a rotation that a level writes to its object; while the component is disabled a level may move the
// object as it likes, and the old view comes back afterwards.
class ThirdPersonCamera : public Component {
public:
    OptionalRef<Object> target;
    OptionalRef<Object> body;  // shown exactly while this camera's object is, so a close-up never has two of her
    LayerMask cullingLayer{1};
    LayerMask hiddenUpClose{0};  // left out of the picture when a corner pushes the camera against her head
    float defaultDistance = 2.5F, height = 1.4F, offSetPlayerPivot = 0;
    float rightOffset = 0;  // metres of sideways shift for each metre of `defaultDistance`
    float smoothCameraRotation = 12, smoothFollow = 10;
    float xMouseSensitivity = 3, yMouseSensitivity = 3;  // degrees a pixel, on a screen 720 high
    float yMinLimit = -40, yMaxLimit = 80;
    float restingPitch = 0;  // how far it looks down when it is given a level rotation
    float widerUpClose = 0;  // degrees of view that it gains when walls push it in
    // Looking down past `leanFrom` degrees it comes in over her shoulder, until at `yMaxLimit` it is `leanDistance`
    // metres from the pivot and `leanAside` to her right: so it sees what lies at her feet.
    float leanFrom = 90, leanDistance = 0, leanAside = 0;
    bool lockCamera = false;
    SCENE_FIELDS(target, body, cullingLayer, hiddenUpClose, defaultDistance, height, offSetPlayerPivot, rightOffset,
                 smoothCameraRotation, smoothFollow, xMouseSensitivity, yMouseSensitivity, yMinLimit, yMaxLimit,
                 restingPitch, widerUpClose, leanFrom, leanDistance, leanAside, lockCamera)
    SCENE_OPERATIONS(LockCamMovement, SetMainTarget)

    bool Cam_Changing_Pos = false;  // a Lerp_To turn is under way
    float mouseX = 0, mouseY = 0;   // the pitch and the yaw that it is turning to

    void Init();
    void SetTarget(Object* newTarget) { currentTarget = newTarget ? newTarget : target.get(); }
    void SetMainTarget(Object& newTarget);
    Ray ScreenPointToRay(vec2 point) const;
    void RotateCamera(float x, float y);
    void LockCamMovement(bool locked) { lockCamera = locked; }
    // Turns until `goal` is under the centre dot. Look input stays locked afterwards unless `unlock` is set.
    void Lerp_To(Object& goal, float seconds, bool unlock);

    vec2 anglesTowards(vec3 point) const;  // the pitch and yaw that put a point under the centre dot
    // Where it would like to be at a pitch, with nothing in the way: how far to her right and how far back.
    float wantedAside(float pitch) const;
    float wantedDistance(float pitch) const;
    float yaw() const { return angles.y; }

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onLateUpdate() override;
    void onDisable() override;
    void giveInstructionsWay(bool away);

    Routine turnTowards(Ref<Object> goal, float duration, bool unlock);
    void adoptRotation(quat rotation);
    bool noticeOutsideChanges();  // whether a level has turned it
    void keepOutOfWalls(float elapsed);
    void adjustLens(float blend);
    vec2 roomFrom(vec3 from, float yawDegrees, float mostAside) const;
    float leaning(float pitch) const;
    float freeLength(vec3 from, vec3 direction, float wanted) const;
    vec3 head() const;

    Ref<Object> currentTarget;
    RunningRoutine turning;
    vec2 angles{0};  // pitch and yaw now
    float distance = 0, shoulder = 0, lift = 0, widened = 0, turningRate = 0;
    quat lastRotation = noRotation, targetRotationWhenHidden = noRotation;
    vec3 lastHead{0}, walking{0};
    bool justShown = true, movedByLevel = false;
};

}  // namespace bloom
