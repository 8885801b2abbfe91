#pragma once

#include <array>
#include <optional>

#include "engine/world/object.h"

namespace engine {

enum class Hand { right, left };

struct HandGoal {
    Ref<Object> target;
    std::optional<quat> fixedRotation;
};

// What a body is asked for on top of its clips.
struct BodyGoals {
    std::array<HandGoal, 2> hands;  // by Hand
    Ref<Object> look;
    float lookWeight = 1;
    float girth = 0;
    float elapsed = 0;  // since the last pose, for easing
    float breath = 0;   // the same at the animator's speed
};

}  // namespace engine
