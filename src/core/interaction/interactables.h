// What the player picks up, uses, opens and walks to. Levels listen to their events.
#pragma once

#include "core/player/hand_ik.h"
#include "engine/animation/clip.h"
#include "engine/animation/clip_player.h"
#include "engine/audio/sound_clip.h"
#include "engine/physics/physics.h"

namespace bloom {

class raycastModule;

// Taken with a short reach of the hand; then its copy in the hand shows and it hides itself.
// With `whipAnimation` and no grip it only fires its event.
class pickableObject : public Component {
public:
    OptionalRef<IKControl> _IK;
    OptionalRef<Object> handChildObject;
    OptionalRef<Object> IKObject, leftIKOBJ;  // where the right and the left hand go afterwards
    Event _objEvent;                          // keeps its listeners
    bool offAnimator = false, pickSoundBool = true, whipAnimation = true;
    SoundClip sound;  // of the thing itself as it is taken: keys jingle, paper rustles
    SCENE_FIELDS(_IK, handChildObject, IKObject, leftIKOBJ, _objEvent, offAnimator, pickSoundBool, whipAnimation, sound)
    SCENE_OPERATIONS(activateObject)

    void activateObject();

private:
    void onStart() override;
    void onDisable() override;
    Routine reach();
    void sendHand(Object& reachTarget, Ref<Object>& handGoal);
    void callHandsBack();
    void take();

    RunningRoutine reaching;
    std::vector<std::pair<Ref<Object>, Pose>> borrowedTargets;
};

// A place to put something, or a device to use.
class engageScript : public Component {
public:
    Event _engageEvent;  // keeps its listeners until the target is disarmed
    SoundClip sound;
    SCENE_FIELDS(_engageEvent, sound)
    SCENE_OPERATIONS(engageFunc)

    void engageFunc();

private:
    long lastFrame = -2;
};

// A drawer, a fridge door: each press does the other of its two actions, on the object's ClipPlayer.
class interactableObject : public Component {
public:
    Clip firstAnim, secondAnim;
    SoundClip firstSound, secondSound;
    bool interacted = false;          // locked
    bool triggered = false;           // the second action is next
    Event _firstEvent, _secondEvent;  // each is emptied when it has fired
    SCENE_FIELDS(firstAnim, secondAnim, firstSound, secondSound, interacted, triggered, _firstEvent, _secondEvent)
    SCENE_OPERATIONS(performAction)

    bool action = false;  // it stands open
    Ref<ClipPlayer> interactCtrl;
    Ref<raycastModule> _rayCast;  // the look ray in use, taken afresh at each press: the husband has his own

    void performAction();  // only while a press is pending, which it uses up

private:
    void onStart() override;
};

// A place to walk to, marked on the minimap. It fires once and hides itself.
class checkPointScript : public Component {
public:
    Event _checkEvent;
    SoundClip sound;
    SCENE_FIELDS(_checkEvent, sound)

    Ref<Object> mapItem;

    void onTriggerEnter(Object& other) override;

private:
    void onEnable() override;
    void onDisable() override;
};

// Fires when the doctor walks in, and hides itself.
class CollideEventCall : public Component {
public:
    Event _collidedEvent;
    SCENE_FIELDS(_collidedEvent)

    void onTriggerEnter(Object& other) override;
};

// Fires once, when a ray from a marker meets the camera.
class OnBecome_Visible : public Component {
public:
    Event _event;
    Ref<Object> _RayStart_Target;
    LayerMask _layerMask;
    bool OneTime = true;
    SCENE_FIELDS(_event, _RayStart_Target, _layerMask, OneTime)

    std::optional<RayHit> _raycastHit;

private:
    void onUpdate() override;
};

}  // namespace bloom
