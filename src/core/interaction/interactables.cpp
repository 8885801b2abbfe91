#include "core/interaction/interactables.h"

#include "core/interaction/look_ray.h"
#include "core/services/minimap.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/base/log.h"

namespace bloom {
namespace {

constexpr float reachSeconds = 0.15F;

void playOnBank(World& world, const SoundClip& sound) {
    if (sound) world.instance<mainMenuAudio>()->play(sound);
}

}  // namespace

REGISTER_COMPONENT(pickableObject)
REGISTER_COMPONENT(engageScript)
REGISTER_COMPONENT(interactableObject)
REGISTER_COMPONENT(checkPointScript)
REGISTER_COMPONENT(CollideEventCall)
REGISTER_COMPONENT(OnBecome_Visible)

void pickableObject::onStart() {
    if (offAnimator) _IK->animator->disable();
}

void pickableObject::onDisable() {
    if (!object().activeInHierarchy()) callHandsBack();
}

void pickableObject::activateObject() {
    if (!whipAnimation) return take();
    if (!IKObject && !leftIKOBJ) return _objEvent.invoke();
    if (!reaching.running()) reaching = start(reach());  // the press is still pending on every frame of the reach
}

Routine pickableObject::reach() {
    const auto registry = world().instance<ReferenceManager>();
    if (std::exchange(pickSoundBool, false)) {
        registry->whipSoundPlay();
        after(0.5F, [this] { pickSoundBool = true; });
    }
    if (IKObject) sendHand(registry->rightIK, _IK->rightHandObj);
    if (leftIKOBJ) sendHand(registry->leftIK, _IK->LeftHandObj);
    _IK->ikActive = true;
    co_await seconds(reachSeconds);
    callHandsBack();
    if (enabled()) take();  // a level may have put it out of play meanwhile, for taking something else
}

// The shared target goes to the thing itself, so the arm stretches the right way however she stands.
void pickableObject::sendHand(Object& reachTarget, Ref<Object>& handGoal) {
    borrowedTargets.emplace_back(reachTarget, reachTarget.localPose());
    const auto* box = tryGet<BoxCollider>();
    reachTarget.setPose({box ? box->worldCentre() : object().position(), _IK->object().rotation()});
    reachTarget.show();
    handGoal = reachTarget;
}

void pickableObject::callHandsBack() {
    for (const auto& [target, restingPose] : std::exchange(borrowedTargets, {})) {
        if (!target) continue;
        target->hide();
        target->setLocalPose(restingPose);
    }
}

void pickableObject::take() {
    _IK->ikActive = true;
    if (IKObject) _IK->rightHandObj = IKObject;
    if (leftIKOBJ) _IK->LeftHandObj = leftIKOBJ;
    if (handChildObject) handChildObject->show();
    playOnBank(world(), sound);
    world().instance<ReferenceManager>()->currentPickedObject = object();
    _objEvent.invoke();
    object().hide();
}

void engageScript::engageFunc() {
    const long frame = world().frameCount();
    if (std::exchange(lastFrame, frame) < frame - 1) playOnBank(world(), sound);  // once for a press that lingers
    _engageEvent.invoke();
}

void interactableObject::onStart() { interactCtrl = tryGet<ClipPlayer>(); }

void interactableObject::performAction() {
    if (interacted) return;
    _rayCast = currentRay(world());
    if (!_rayCast || !std::exchange(_rayCast->clicked, false)) return;
    action = !triggered;
    playOnBank(world(), action ? firstSound : secondSound);
    if (!interactCtrl) interactCtrl = get<ClipPlayer>();
    interactCtrl->play(action ? firstAnim : secondAnim);
    Event& event = action ? _firstEvent : _secondEvent;
    event.invoke();
    event.clear();
    triggered = action;
}

void checkPointScript::onEnable() { placeMapMarker(mapItem, object()); }
void checkPointScript::onDisable() { removeMapMarker(mapItem); }

void checkPointScript::onTriggerEnter(Object& other) {
    removeMapMarker(mapItem);
    if (other.tag != "Player") return;
    playOnBank(world(), sound);
    _checkEvent.invoke();
    _checkEvent.clear();
    object().hide();
}

void CollideEventCall::onTriggerEnter(Object& other) {
    if (other.tag != "doctor") return;
    _collidedEvent.invoke();
    object().hide();
}

void OnBecome_Visible::onUpdate() {
    if (!OneTime) return;
    const Ray ray{_RayStart_Target->position(), _RayStart_Target->forward()};
    _raycastHit = world().system<Physics>().raycast(ray, 100, _layerMask);
    if (!_raycastHit || _raycastHit->object().tag != "MainCam") return;
    log::info("Become_Visible--------------------------");
    _event.invoke();
    disable();
}

}  // namespace bloom
