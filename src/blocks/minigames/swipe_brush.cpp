/*
 * Two components cast a ray from the finger each frame and ease a brush toward the point it hits.
 * The first keeps the brush at a height above the ground and, through rub and rest, drives the
 * hand animation, sound and bubbles. The second keeps it at a fixed z and drives the shared
 * cleaning sound. Both lift the brush while nobody presses.
 */
#include "blocks/minigames/swipe_brush.h"

#include <algorithm>

#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/paint/brush.h"
#include "engine/physics/physics.h"

namespace bloom {

REGISTER_COMPONENT(eraser)
REGISTER_COMPONENT(eraserCasual)

namespace {

std::optional<RayHit> along(const Camera& camera, const Ray& ray, LayerMask layers) {
    return camera.world().system<Physics>().raycast(ray, 1000, layers);
}

void glide(Object& brush, vec3 goal) {
    // Covers a share of what is left each frame: a quarter at 60 frames a second.
    brush.setPosition(mixClamped(brush.position(), goal, 15 * brush.world().deltaTime()));
}

}  // namespace

void eraser::onStart() {
    world().instance<ReferenceManager>()->handAnimator->speed = 0;
    yPos = hitObjTransform->position().y;
}

void eraser::onEnable() {
    lowerObj->show();
    detectionCube->show();
}

void eraser::onDisable() {
    if (detectionCube) detectionCube->hide();
}

void eraser::onUpdate() {
    // Handed over every frame, so the painting follows if `brush` is changed.
    if (auto* paint = tryGet<Brush>()) paint->tip = brush;
    const bool pressed = world().system<Input>().pointerHeld();
    // Also when the finger has slid off the baby first, or the rubbing would be heard for ever.
    if (!pressed) rest();
    const Input& input = world().system<Input>();
    const bool moving = input.touchCount() > 0 && input.touches().front().phase == TouchPhase::moved;
    ray3 = camera->screenRay(moving ? input.touches().front().position : input.pointer());
    const auto hit = along(camera, ray3, moveDetect);
    if (!hit) {
        // A finger held down outside the area leaves the brush where it was; only a released one
        // sends it to rest.
        if (!pressed && restSpot) glide(brush, restSpot->position());
        return;
    }
    vec3 goal{hit->point.x, pressed ? yPos : yPos + lift, hit->point.z};
    // Far from the finger, the brush first travels over at its own height and only then comes down, so that it
    // passes over her face on its way from her head to her tummy instead of through it.
    constexpr float near = 0.04F;
    // Measured over the ground, in x and z. A brush at height 1.3 with its goal 0.2 m away at 1.0
    // stays at 1.3 until it is within 4 cm; a lower brush may still rise on the way.
    if (glm::distance(vec2(brush->position().x, brush->position().z), vec2(goal.x, goal.z)) > near)
        goal.y = std::max(goal.y, brush->position().y);
    glide(brush, goal);
    brush->setRotation(lookRotation(hit->normal));
    if (pressed) rub();
}

void eraser::rub() {
    world().instance<ReferenceManager>()->handAnimator->speed = 1;
    // The exchange lets this through once a stroke, though rub runs every frame; rest arms it
    // again, and likewise the sound below.
    if (particleEffect && std::exchange(bubbleTemp, false)) {
        log::debug("bubbleTrue");
        bubbles->show();
    }
    if (playSound && std::exchange(soundTemp, false)) audioSource->play();
}

void eraser::rest() {
    world().instance<ReferenceManager>()->handAnimator->speed = 0;
    soundTemp = true;
    if (particleEffect) {
        log::debug("bubbleFalse");
        bubbles->hide();
        bubbleTemp = true;
    }
    if (playSound) audioSource->stop();
}

void eraserCasual::onUpdate() {
    constexpr float lift = 0.1F;
    mainMenuAudio& sounds = world().instance<mainMenuAudio>();
    const Input& input = world().system<Input>();
    // Kept for frames in which the pointer is held but no touch is listed.
    if (input.touchCount() > 0) Last_Touch_Pos = input.touches().front().position;
    if (!input.pointerHeld()) {
        sounds.CleaningSoundStop();
        // Before the first hit lastHit is not a real point, so the brush stays put. With the
        // default offset it lifts from z -2.1 to -2.0.
        if (firstTouched) glide(brush, {lastHit.x, lastHit.y, brushOffset + lift});
        return;
    }
    sounds.CleaningSoundPlay();
    const auto hit = along(camera, camera->screenRay(Last_Touch_Pos), TargetLayer);
    if (!hit) return;
    firstTouched = true;
    lastHit = hit->point;
    // This collider does not draw the brush while the finger is down, but its point is already
    // stored and is where the brush goes on release.
    if (hit->object().name == "Dummy_Collider") return;
    glide(brush, {hit->point.x, hit->point.y, brushOffset});
    brush->setRotation(lookRotation(hit->normal));
}

}  // namespace bloom
