/*
 * Shapes values over time: easing formulas for tweens, smooth curves through keys, and the handle
 * by which a started tween is changed or stopped. The handle holds its state weakly, so once the
 * scheduler has dropped a tween, calls on the handle do nothing and running() is false.
 */
#include "engine/world/tween.h"

#include <algorithm>
#include <cmath>

#include "engine/world/component.h"
#include "engine/world/scheduler.h"

namespace engine {
namespace {

float bounce(float t) {
    const auto arc = [t](float middle, float height) { return 7.5625F * (t - middle) * (t - middle) + height; };
    // The arcs are parabolas opening upwards, and the lowest one at t is the bounce in progress.
    // At t = 1 that is the last, with 0.015625 + 0.984375 = 1.
    return std::min({arc(0, 0), arc(1.5F / 2.75F, 0.75F), arc(2.25F / 2.75F, 0.9375F), arc(2.625F / 2.75F, 0.984375F)});
}

}  // namespace

float eased(Ease ease, float t) {
    t = clamp01(t);
    const float left = 1 - t;
    switch (ease) {
        case Ease::linear: return t;
        case Ease::inQuad: return t * t;
        case Ease::outQuad: return 1 - left * left;
        case Ease::inOutQuad: return t < 0.5F ? 2 * t * t : 1 - 2 * left * left;
        case Ease::inCubic: return t * t * t;
        case Ease::outCubic: return 1 - left * left * left;
        case Ease::inOutCubic: return t < 0.5F ? 4 * t * t * t : 1 - 4 * left * left * left;
        case Ease::inOutSine: return 0.5F - 0.5F * std::cos(t * pi);
        case Ease::inBack: return t * t * (2.70158F * t - 1.70158F);
        case Ease::outBack: return 1 - eased(Ease::inBack, left);
        // The formula alone would end slightly above 1, at about 1.0005, hence the separate case.
        case Ease::outElastic: return t == 1 ? 1 : 1 - std::exp2(-10 * t) * std::cos(t * pi * 20 / 3);
        case Ease::outBounce: return bounce(t);
    }
    return t;
}

float Curve::evaluate(float time) const {
    if (keys.empty()) return 0;
    // Written with a negation so that a time that is not a number gets the first value too. Past
    // both checks there are at least two keys, and the time lies strictly between the first and
    // the last.
    if (!(time > keys.front().x)) return keys.front().y;
    if (time >= keys.back().x) return keys.back().y;
    const auto slopeAt = [this](std::size_t key) {
        const vec2 rise = keys[std::min(key + 1, keys.size() - 1)] - keys[key == 0 ? 0 : key - 1];
        return rise.y / rise.x;
    };
    std::size_t next = 1;
    while (keys[next].x < time) ++next;
    const vec2 from = keys[next - 1], to = keys[next];
    const float span = to.x - from.x, t = (time - from.x) / span;
    // A cubic through both keys that keeps its slope across them. For keys (0,0), (1,1), (2,0) at
    // 0.5, the slopes are 1 and 0, giving 0.5 + 0.125 = 0.625.
    return mixClamped(from.y, to.y, smoothStep(0, 1, t)) +
           span * t * (1 - t) * ((1 - t) * slopeAt(next - 1) - t * slopeAt(next));
}

void readField(const Value& value, Curve& curve) {
    readField(value, curve.keys);
    // Equal times would make evaluate() divide by zero.
    for (std::size_t key = 1; key < curve.keys.size(); ++key)
        if (curve.keys[key].x <= curve.keys[key - 1].x) value.fail("the keys' times must rise");
}

Tween Tween::then(std::function<void()> done) const {
    if (const auto state = state_.lock()) state->done = std::move(done);
    return *this;
}

Tween Tween::delayed(float seconds) const {
    if (const auto state = state_.lock()) state->elapsed -= seconds;
    return *this;
}

Tween Tween::unscaled() const {
    if (const auto state = state_.lock()) state->unscaled = true;
    return *this;
}

bool Tween::running() const {
    const auto state = state_.lock();
    return state && !state->over;
}

void Tween::kill() const {
    if (const auto state = state_.lock()) state->over = true;
}

}  // namespace engine
