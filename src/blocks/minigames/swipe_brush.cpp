#include "blocks/minigames/swipe_brush.h"

#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/paint/brush.h"
#include "engine/physics/physics.h"

namespace bloom {

REGISTER_COMPONENT(eraser)
REGISTER_COMPONENT(eraserCasual)

namespace {

std::optional<RayHit> underFinger(const Camera& camera, LayerMask layers) {
    World& world = camera.world();
    return world.system<Physics>().raycast(camera.screenRay(world.system<Input>().pointer()), 1000, layers);
}

void glide(Object& brush, vec3 goal) {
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
    if (auto* paint = tryGet<Brush>()) paint->tip = brush;
    const bool pressed = world().system<Input>().pointerHeld();
    // Also when the finger has slid off the baby first, or the rubbing would be heard for ever.
    if (!pressed) rest();
    const auto hit = underFinger(camera, moveDetect);
    if (!hit) return;
    glide(brush, {hit->point.x, yPos, hit->point.z});
    brush->setRotation(lookRotation(hit->normal));
    if (pressed) rub();
}

void eraser::rub() {
    world().instance<ReferenceManager>()->handAnimator->speed = 1;
    if (particleEffect && std::exchange(bubbleTemp, false)) bubbles->show();
    if (playSound && std::exchange(soundTemp, false)) audioSource->play();
}

void eraser::rest() {
    world().instance<ReferenceManager>()->handAnimator->speed = 0;
    soundTemp = bubbleTemp = true;
    if (particleEffect) bubbles->hide();
    if (playSound) audioSource->stop();
}

void eraserCasual::onUpdate() {
    constexpr float lift = 0.1F;
    mainMenuAudio& sounds = world().instance<mainMenuAudio>();
    if (!world().system<Input>().pointerHeld()) {
        sounds.CleaningSoundStop();
        if (lastHit) glide(brush, {lastHit->x, lastHit->y, brushOffset + lift});
        return;
    }
    sounds.CleaningSoundPlay();
    const auto hit = underFinger(camera, TargetLayer);
    if (!hit) return;
    lastHit = hit->point;
    if (hit->object().name == "Dummy_Collider") return;
    glide(brush, {hit->point.x, hit->point.y, brushOffset});
    brush->setRotation(lookRotation(hit->normal));
}

}  // namespace bloom
