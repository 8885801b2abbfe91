/*
 * Runs the hand washing: holding the button plays the rubbing clip and sets the progress bar
 * going, while a ray from the pointer steers the hands within a small rectangle. The press and
 * release handlers set a flag that the update reads each frame, and the bar's completion is passed
 * on as taskCompleted. Two separate components switch the soap and hand materials, and the splash
 * under the tap.
 */
#include "blocks/minigames/hand_rub.h"

#include <algorithm>

#include "core/services/reference_manager.h"
#include "core/services/widgets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

REGISTER_COMPONENT(touchModule)

namespace {
constexpr float animTime = 8.5F, animatorSpeed = 1.7F;
constexpr vec2 basinLow{-2.621F, -6.1F}, basinHigh{-2.329F, -5.624F};  // world x and z
}  // namespace

void touchModule::onStart() {
    auto& bar = taskProgressBar->get<TaskProgressBar>();
    // Whatever listened to the bar before is dropped, so its completion reaches this task alone.
    bar._completeEvent.clear();
    bar._completeEvent.add(this, [this] { taskCompleted.invoke(); });
    bar.MaxTime = animTime;
    // Speed 0 holds the clip still until the first press.
    gameObjectAnimator->speed = 0;
    swipeButton->show();
    taskProgressBar->show();
    // The height is read once; later moves change only x and z.
    yPos = ladyHandParent->position().y;
}

void touchModule::onUpdate() {
    log::debug("isLerping{}", isLerping ? "True" : "False");
    if (pressed) setRubbing(true);
    const Input& input = world().system<Input>();
    if (!input.pointerHeld()) return;
    const bool moving = input.touchCount() > 0 && input.touches().front().phase == TouchPhase::moved;
    const auto hit = world().system<Physics>().raycast(
        washroomCam->screenRay(moving ? input.touches().front().position : input.pointer()));
    // When the ray meets nothing, the hands stay where they are.
    if (!hit || !isLerping) return;
    xPos = hit->point.x;
    zPos = hit->point.z;
    // The bounds are vec2, so their y holds world z: a hit at x -2.0, z -6.5 becomes -2.329, -6.1.
    zValue = std::clamp(zPos, basinLow.y, basinHigh.y);
    xValue = std::clamp(xPos, basinLow.x, basinHigh.x);
    // Covers a share of the remaining way each frame, about a fifteenth at 60 frames a second, so
    // the hands trail the finger softly.
    ladyHandParent->setPosition(mixClamped(ladyHandParent->position(), {xValue, yPos, zValue}, 4 * deltaTime()));
}

void touchModule::setRubbing(bool rubbing) {
    gameObjectAnimator->speed = rubbing ? animatorSpeed : 0;
    taskProgressBar->get<TaskProgressBar>().doit = rubbing;
}

// Only the flag and the sound change here; the clip and the bar start at the next update.
void touchModule::clickUnPressed() {
    pressed = true;
    rubbingHandsAudio->play();
}

void touchModule::UpNow() {
    // The flag has to be cleared, or the next update would switch the rubbing on again.
    pressed = false;
    setRubbing(false);
    rubbingHandsAudio->stop();
}

// Takes the events of the washing clip.
class particleHandler : public Component {
public:
    Ref<Object> particles;
    Ref<MeshRenderer> ladyMesh;
    SharedMaterial cleanHands, dirtyHands;
    OptionalRef<Object> soapFluid;
    SCENE_FIELDS(particles, ladyMesh, cleanHands, dirtyHands, soapFluid)
    SCENE_OPERATIONS(turnOn, turnOff, DirtyHands, CleanHands, soapFluidPour)

    void turnOn() { showSoap(true); }
    void turnOff() { showSoap(false); }
    void DirtyHands() { ReferenceManager::Update_Material(ladyMesh, 0, dirtyHands); }
    void CleanHands() { ReferenceManager::Update_Material(ladyMesh, 0, cleanHands); }
    void soapFluidPour() {}

private:
    void showSoap(bool shown) {
        particles->setActive(shown);
        if (soapFluid) soapFluid->setActive(shown);
    }
};
REGISTER_COMPONENT(particleHandler)

// Splashes while the hands are under the tap.
class HandWashParticles : public Component {
public:
    Ref<Object> handWashparticles;
    SCENE_FIELDS(handWashparticles)

    void onTriggerEnter(Object& other) override {
        if (other.name == "handsCollider") handWashparticles->show();
    }
    void onTriggerExit(Object& other) override {
        if (other.name == "handsCollider") handWashparticles->hide();
    }
};
REGISTER_COMPONENT(HandWashParticles)

}  // namespace bloom
