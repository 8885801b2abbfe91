/*
 * Moves objects a step at a time, mostly by mixing two points with a clamped fraction. Two
 * components share one arcing hop and differ in when they stop; the straight movers take their
 * ends from markers, or fix them when a routine starts. Dragging follows a ray's hit or a given
 * touch point.
 */
#include "core/player/movers.h"

#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace bloom {

REGISTER_COMPONENT(Mover)
REGISTER_COMPONENT(LerpCurve)
REGISTER_COMPONENT(MoverNew)
REGISTER_COMPONENT(LerpItScript)
REGISTER_COMPONENT(DraggingControl)

void Mover::hop() {
    if (std::exchange(OneTime, false)) Ini_Pos = object().position();
    val += deltaTime() / fixedTime;
    // The curve lifts the aim, not the object: at val 0.5 the default curve and amplitude aim 1
    // above the target, so the object is 0.5 above the straight line.
    const vec3 aim = _target->position() + axisUp * (newCurve.evaluate(val) * Max_Amplitude);
    object().setPosition(mixClamped(Ini_Pos, aim, val));
}

bool Mover::underway() const {
    return running() && _target && glm::distance(object().position(), _target->position()) > 1e-5F;
}

void Mover::onUpdate() {
    if (glm::distance(object().position(), _target->position()) > 1e-5F) hop();
}

void LerpCurve::onUpdate() {
    if (!lerpIt) return;
    hop();
    lerpIt = glm::distance(object().position(), _target->position()) >= 0.1F;
}

void MoverNew::onStart() { SetDestination(object().position(), timeToReachTarget); }

void MoverNew::onUpdate() {
    t = timeToReachTarget > 0 ? t + deltaTime() / timeToReachTarget : 1;
    object().setPosition(mixClamped(startPosition->position(), target->position(), t));
}

void MoverNew::SetDestination(vec3 destination, float time) {
    t = 0;
    timeToReachTarget = time;
    // Starting from where the object is now avoids a jump when a new destination comes midway.
    startPosition->setPosition(object().position());
    target->setPosition(destination);
}

void LerpItScript::LerpNow() { start(travel(object().position(), lerpDestination->position())); }

Routine LerpItScript::travel(vec3 from, vec3 to) {
    const double startTime = world().time();
    const float journeyLength = glm::distance(from, to);
    // Zero length is skipped, as it would be divided by. The last pass may go past 1, and the
    // clamp then lands it on the end.
    for (float fraction = 0; journeyLength > 0 && fraction <= 1;) {
        fraction = float(world().time() - startTime) * speed / journeyLength;
        object().setPosition(mixClamped(from, to, fraction));
        co_await nextFrame();
    }
}

DEFINE_SCENE_FIELDS(DraggingControl, camera)

void DraggingControl::onUpdate() {
    constexpr float reach = 3, planeZ = -75.2F;
    const Input& input = world().system<Input>();
    if (!input.pointerHeld()) return;
    log::debug("enteredRay");
    if (const auto hit = world().system<Physics>().raycast(camera->screenRay(input.pointer()), reach))
        object().setPosition({hit->point.x, hit->point.y, planeZ});
}

void DraggingControl::OnDrag(vec3 TouchPos, vec3 Direction) {
    // Normalizing a zero vector would give NaN.
    const vec3 lead = Direction == vec3(0) ? Direction : glm::normalize(Direction) * 3.F;
    object().setPosition(mixClamped(object().position(), TouchPos + lead, 10 * deltaTime()));
}

}  // namespace bloom
