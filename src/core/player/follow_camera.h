#pragma once

#include <array>

#include "engine/world/component.h"
#include "engine/world/scene_instance.h"

namespace engine {
class Camera;
}

namespace bloom {

using namespace engine;

// Orbits a pivot above the player, the object "targetLookAt", coming in as close as walls and ceilings require, and
// turns with the look drag. It follows in the physics step. A level may turn it toward something (`Lerp_To`), or turn
// its object itself: the camera takes that rotation over. At distance 0 it is a pair of eyes.
class ThirdPersonCamera : public Component, public SceneInstance<ThirdPersonCamera> {
public:
    OptionalRef<Object> target;
    OptionalRef<Object> body;  // shown exactly while this camera's object is, so a close-up never has two of her
    float smoothCameraRotation = 12;
    LayerMask cullingLayer{1};
    LayerMask hiddenUpClose{0};  // left out of the picture when a corner pushes the camera against her head
    bool lockCamera = false;
    float rightOffset = 0;
    float defaultDistance = 2.5F, height = 1.4F, smoothFollow = 10;
    float xMouseSensitivity = 3, yMouseSensitivity = 3;  // degrees a pixel, on a screen 720 high
    float yMinLimit = -40, yMaxLimit = 80;
    float xMinLimit = -360, xMaxLimit = 360;  // kept, not read
    int indexList = 0, indexLookPoint = 0;    // kept, not read
    float offSetPlayerPivot = 0;
    std::string currentStateName;  // kept, not read
    float restingPitch = 0;        // how far it looks down when it is given a level rotation
    float checkHeightRadius = 0.4F, clipPlaneMargin = 0, cullingHeight = 0.2F, cullingMinDist = 0.1F;
    SCENE_FIELDS(target, body, smoothCameraRotation, cullingLayer, hiddenUpClose, lockCamera, rightOffset,
                 defaultDistance, height, smoothFollow, xMouseSensitivity, yMouseSensitivity, yMinLimit, yMaxLimit,
                 xMinLimit, xMaxLimit, indexList, indexLookPoint, offSetPlayerPivot, currentStateName, restingPitch,
                 checkHeightRadius, clipPlaneMargin, cullingHeight, cullingMinDist)
    SCENE_OPERATIONS(LockCamMovement, SetMainTarget, Init_2)

    bool Cam_Changing_Pos = false;  // a Lerp_To turn is under way, and the follow waits
    Ref<Object> currentTarget;      // what it actually follows
    vec2 movementSpeed{0};          // the last look input, (x, -y)
    Ref<Object> targetLookAt;       // the pivot
    vec3 currentTargetPos{0}, lookPoint{0}, current_cPos{0}, desired_cPos{0};
    float distance = 5;
    float mouseX = 0, mouseY = 0;  // the pitch and the yaw, in degrees, that the pivot turns to
    float currentHeight = 0, cullingDistance = 0;
    float forward = -1;  // behind the pivot

    // The four corners of the near plane, as the camera would stand at a place with its present orientation.
    struct ClipPlanePoints {
        vec3 UpperLeft{0}, UpperRight{0}, LowerLeft{0}, LowerRight{0};
    };

    static Ref<ThirdPersonCamera> instance(World& world) { return _instance(world); }

    void Init();
    void Init_2();
    void SetTarget(Object* newTarget) { currentTarget = newTarget ? newTarget : target.get(); }
    void SetMainTarget(Object& newTarget);
    Ray ScreenPointToRay(vec2 Point) const;
    void RotateCamera(float x, float y);
    void LockCamMovement(bool This) { lockCamera = This; }
    void Lerp_To(Object& _Target, float t, bool Can_Deactiavte);
    void FollowTarget_New(Object* m_Target);

    vec2 anglesTowards(vec3 point) const;  // the pitch and yaw that put a point under the centre dot
    float yaw() const;

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onUpdate() override;
    void onPhysicsStep() override;
    void onDisable() override;
    void giveInstructionsWay(bool away);

    Routine Lerp_delay(Ref<Object> _Target, float t, bool Can_Deactiavte);
    void makePivot(vec3 at);
    void CameraMovement();
    void placeAtEyes(vec3 camDir);
    ClipPlanePoints NearClipPlanePoints(vec3 position, float clipPlaneMarginNow) const;
    bool CullingRayCast(vec3 from, const ClipPlanePoints& to, float length, LayerMask layers);
    float freeLength(vec3 from, vec3 direction, float wanted) const;
    void adoptRotation(quat rotation);
    void noticeOutsideChanges();
    void keepHerOutOfTheLens();
    float aside() const;

    Camera* _camera = nullptr;
    RunningRoutine Lerp_delay_Routene;
    float frameTime = 0;  // the frame's own, which the follow steps by
    quat lastRotation = noRotation;
    bool movedByLevel = false;
};

}  // namespace bloom
