/*
 * Runs the dinner as a fixed chain in which each step disarms its own object and arms the next:
 * fridge door, dish, microwave door, turntable, switch, countdown, roasted dish, table. The
 * derived level supplies the dishes and texts, and is called back through roasted() and served().
 * The chain itself stops after served() and does not start Succeed().
 */
#include "levels/kit/microwave_baking.h"

#include "core/interaction/glow.h"
#include "core/services/widgets.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

void MicrowaveBaking::dress(Object& thing, const SharedMaterial& look) {
    // Materials are matched by name, not by identity, so separate copies with the same name are
    // replaced too.
    for (MeshRenderer* renderer : thing.allBelow<MeshRenderer>())
        for (SharedMaterial& material : renderer->materials)
            if (material->name == look->name) material = look;
}

void MicrowaveBaking::onStart() {
    standAt(initPos);
    followCamera().setRotation(initPos->rotation());
    resumePlay();
    showAt(husband(), husbandSitPos);
    setFlag(husband(), "sitting");
    // Both dishes share one held copy and the same grips, so whichever is picked, it is heldFood()
    // that appears in her hands.
    for (Object* dish : {&food(), &ovenFood()})
        holdOnPick(*dish, heldFood(), props().roastIKRight, props().roastIKLeft);
    armOpen(lowerDoor(), &MicrowaveBaking::DoorOpened);
    props().timer->get<timerCount>().time = 10;
    instruct("Open the fridge door. ");
}

// The fridge stays open until the dish is out of it: a player once shut it on the dish, and nothing glowed to open it.
void MicrowaveBaking::DoorOpened() {
    unlight(lowerDoor());
    lowerDoor().get<interactableObject>()._firstEvent.clear();  // a later opening is nothing to this level
    armPick(food(), &MicrowaveBaking::PickChicken);
    instruct(texts().take);
    if (doorSoundAtFridge()) sounds().play(sounds().ovenOpen);
}

void MicrowaveBaking::PickChicken() {
    disarmPick(food());
    // Only the tag comes back, without the glow: the fridge can be used again, but the player is
    // pointed to the microwave.
    lowerDoor().tag = "interactable";
    ovenDoor->get<BoxCollider>().enable();
    armOpen(ovenDoor, &MicrowaveBaking::OvenOpened);
    instruct("Open the microwave. ");
}

// From here the level swings the microwave door itself.
void MicrowaveBaking::OvenOpened() {
    ovenDoor->get<BoxCollider>().disable();
    unlight(ovenDoor);
    ovenDoor->get<interactableObject>()._firstEvent.clear();
    ovenDoor->get<interactableObject>().disable();
    armEngage(ovenPlaceObj, &MicrowaveBaking::RoastPlacedOven);
    instruct(texts().putIn);
    if (!doorSoundAtFridge()) sounds().play(sounds().ovenOpen);
}

void MicrowaveBaking::RoastPlacedOven() {
    disarmEngage(ovenPlaceObj);
    // The held copy is swapped for the dish on the turntable, and the hands let go of their grips,
    // before the door starts to close.
    heldFood().hide();
    ovenFood().show();
    _IKMain().ikActive = false;
    playDoor(ovenDoorCloseClip);
    start(ClosingDoor());
}

Routine MicrowaveBaking::ClosingDoor() {
    // The switch can't be engaged until 1.5 s after the closing clip has started.
    co_await seconds(1.5F);
    armEngage(ovenInteract, &MicrowaveBaking::OvenInteracted);
    instruct("Turn on the microwave. ");
}

void MicrowaveBaking::OvenInteracted() {
    sounds().ovenSource->play();
    disarmEngage(ovenInteract);
    ovenPlate->get<ClipPlayer>().play(ovenInteractClip);
    auto& countdown = props().timer->get<timerCount>();
    // Set again right before the timer is shown, so the countdown starts from 10 whatever became
    // of the value set in onStart().
    countdown.time = 10;
    props().timer->show();
    listen(countdown._timerEvent, &MicrowaveBaking::TimeEnd);
    ovenLight->show();
}

void MicrowaveBaking::TimeEnd() {
    // Everything OvenInteracted() switched on is switched off again here: the sound, the plate,
    // the timer and the light.
    sounds().ovenSource->stop();
    ovenPlate->get<ClipPlayer>().stop();
    props().timer->hide();
    playDoor(ovenDoorOpenClip);
    armPick(ovenFood(), &MicrowaveBaking::ChickenPicked);
    ovenLight->hide();
    instruct(texts().takeRoasted);
    sounds().play(sounds().ovenOpen);
}

void MicrowaveBaking::ChickenPicked() {
    playDoor(ovenDoorCloseClip);
    disarmPick(ovenFood());
    roasted();
    armEngage(tablePlaceObj, &MicrowaveBaking::RoastServed);
    instruct(texts().lastPlace);
}

void MicrowaveBaking::RoastServed() {
    disarmEngage(tablePlaceObj);
    // The hook runs while the held dish is still shown and gripped; both are dropped as soon as it
    // returns.
    served();
    heldFood().hide();
    _IKMain().ikActive = false;
}

Routine MicrowaveBaking::Succeed() {
    co_await seconds(1.5F);
    succeed();
}

void MicrowaveBaking::playDoor(const Clip& clip) {
    auto& swing = ovenDoor->get<ClipPlayer>();
    // Enabled on each call, so the clip plays whether the player component was on or off.
    swing.enable();
    swing.play(clip);
}

}  // namespace bloom
