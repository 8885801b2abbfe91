#include "core/player/third_person.h"

#include "core/interaction/look_ray.h"
#include "core/player/follow_camera.h"
#include "core/player/shared_statics.h"
#include "engine/physics/character_body.h"
#include "engine/ui/canvas.h"

namespace bloom {

REGISTER_COMPONENT(ThirdPersonMotor)
REGISTER_COMPONENT(ThirdPersonInput)

void ThirdPersonMotor::walk(vec3 wish) {
    if (lockMovement) wish = vec3(0);
    const vec3 wanted = wish * (strafeRunningSpeed * stride);
    const bool slowing = glm::dot(wanted - velocity, velocity) < 0;
    velocity = moveTowards(velocity, wanted, (slowing ? braking : acceleration) * deltaTime());
    speed = glm::length(velocity);
    // Turned first, so that the step keeps what she carries out of the wall that the turn swung it towards.
    face(wish);
    get<CharacterBody>().move(velocity * deltaTime());
}

void ThirdPersonMotor::halt() {
    velocity = vec3(0);
    speed = 0;
}

void ThirdPersonMotor::face(vec3 direction) {
    direction.y = 0;
    if (glm::length(direction) < 0.01F) return;
    const quat goal = lookRotation(direction);
    const float left = degreesBetween(object().rotation(), goal);
    constexpr float easeOut = 14;
    if (left > 0.2F)
        object().setRotation(
            rotateTowards(object().rotation(), goal, std::min(turnSpeed, left * easeOut) * deltaTime()));
}

void ThirdPersonInput::onUpdate() {
    const auto& statics = world().system<SharedStatics>();
    auto& motor = get<ThirdPersonMotor>();
    ThirdPersonCamera* camera = statics.followCamera.get();
    if (!camera || !camera->running()) return motor.halt();  // during a close-up she stays where the level put her
    if (deltaTime() <= 0) return;

    const vec2 drag = statics.Mouse_Look_Input * (Canvas::designSize.y / world().system<Input>().screenSize().y);
    camera->RotateCamera(drag.x, drag.y);
    const vec2 stick = statics.Joy_Stick_Input;
    // She turns to what the player is aiming at, ready to reach for it; the step after the turn keeps what she carries
    // out of the wall beside her.
    const auto* ray = camera->tryGet<raycastModule>();
    if (stick == vec2(0) && ray && ray->target()) motor.face(ray->targetPoint() - object().position());
    motor.walk(turn(camera->yaw(), axisUp) * vec3(stick.x, 0, stick.y));
}

}  // namespace bloom
