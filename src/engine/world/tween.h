#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/math.h"
#include "engine/world/fields.h"

namespace engine {

enum class Ease {
    linear,
    inQuad,
    outQuad,
    inOutQuad,
    inCubic,
    outCubic,
    inOutCubic,
    inOutSine,
    inBack,
    outBack,
    outElastic,
    outBounce
};
SCENE_ENUM(Ease, linear, inQuad, outQuad, inOutQuad, inCubic, outCubic, inOutCubic, inOutSine, inBack, outBack,
           outElastic, outBounce)

float eased(Ease ease, float t);  // the back and elastic kinds overshoot 0..1

// A smooth line through keys, level beyond its ends. Written as [[time, value], ...].
struct Curve {
    std::vector<vec2> keys;

    float evaluate(float time) const;  // 0 with no keys
};
void readField(const Value& value, Curve& curve);

struct TweenState;

// A started tween. It goes on while its owner is hidden and ends with its owner or its object. Dropping this lets it
// go on.
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

    Tween then(std::function<void()> done) const;
    Tween delayed(float seconds) const;
    Tween unscaled() const;  // runs while the game is paused
    bool running() const;
    void kill() const;  // stops where it is, without `then`

private:
    std::weak_ptr<TweenState> state_;
};

}  // namespace engine
