/*
 * Turns a press on a door or cupboard into a flipped state and the clip that goes with it. A
 * locked door shows a message instead, and a door that has moved rests briefly before it can be
 * found by its tag again.
 */
#include "core/interaction/doors.h"

#include "core/interaction/glow.h"
#include "core/interaction/look_ray.h"
#include "core/services/sound_bank.h"
#include "engine/animation/clip_player.h"

namespace bloom {
namespace {

void letPathsThrough(Object& leaf) {
    for (Collider* collider : leaf.allBelow<Collider>()) collider->blocksPaths = false;
}

}  // namespace

REGISTER_COMPONENT(doorOpenClose)
REGISTER_COMPONENT(CupboardController)
REGISTER_COMPONENT(doorLerp)
REGISTER_COMPONENT(CloseDoor)

// A leaf that stands open is an obstacle like any other.
void doorOpenClose::onLoad() {
    if (!open) letPathsThrough(object());
}

void doorOpenClose::doorFunc() {
    if (locked) {
        // Pressing again while the message is up restarts its three seconds without repeating the
        // sound.
        if (!lockedMessage.running()) world().instance<mainMenuAudio>()->WrongErrorPlay();
        lockedMessage.stop();
        lockedMessage = start(sayLocked());
        return;
    }
    _rayCast = currentRay(world());
    if (_rayCast) _rayCast->clicked = false;
    open = !open;
    letPathsThrough(object());
    world().instance<mainMenuAudio>()->play(open ? firstSound : secondSound);
    get<ClipPlayer>().play(open ? openAnimation : closeAnimation);
    start(rest());
}

Routine doorOpenClose::sayLocked() {
    lockedText->show();
    co_await seconds(3);
    lockedText->hide();
}

Routine doorOpenClose::rest() {
    // For 1.5 seconds whatever looks for the "door" tag passes this one over. Afterwards the tag
    // is "door", whatever it was before.
    object().tag = "Untagged";
    co_await seconds(1.5F);
    object().tag = "door";
}

void CupboardController::onLoad() { letPathsThrough(object()); }

void CupboardController::CupboardAction() {
    _rayCast = currentRay(world());
    // Taking the click clears it, so one press moves the cupboard once.
    if (!_rayCast || !std::exchange(_rayCast->clicked, false)) return;
    get<ClipPlayer>().play(std::exchange(opened, !opened) ? openCupboard : closeCupboard);
    if (auto* glow = tryGet<GlowingMaterial_Setting>()) glow->Remove_Glowing();
}

}  // namespace bloom
