#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Walks the object's CharacterBody, and turns it the way it goes.
class ThirdPersonMotor : public Component {
public:
    float strafeRunningSpeed = 2.4F;  // with the stick pushed right over; hunger and thirst lower it
    float stride = 0.8F;              // metres a second for each unit of that
    float acceleration = 12, braking = 20;
    float turnSpeed = 720;  // degrees a second
    bool lockMovement = false;
    SCENE_FIELDS(strafeRunningSpeed, stride, acceleration, braking, turnSpeed, lockMovement)

    float speed = 0;  // above 0 while the player is walking

    void walk(vec3 wish);  // once a frame: a direction on the ground, at most 1 long
    void face(vec3 direction);
    void halt();

private:
    vec3 velocity{0};
};

// Feeds the motor and the follow camera from the shared inputs. Forward is where the camera looks.
class ThirdPersonInput : public Component {
    void onUpdate() override;
};

}  // namespace bloom
