#pragma once

#include <span>

#include "engine/animation/bound_clip.h"

namespace engine {

inline quat addWeighted(quat sum, quat value, float weight) {
    return sum + value * (glm::dot(sum, value) < 0 ? -weight : weight);
}

template <class T>
T addWeighted(const T& sum, const T& value, float weight) {
    return sum + value * weight;
}

// One value of a pose while the clips that key it are weighed together, a layer at a time.
template <class T>
struct Mixture {
    T value{};
    bool keyed = false;

    void add(const T& sample, float weight) {
        sum_ = addWeighted(sum_, sample, weight);
        total_ += weight;
        keyed = true;
    }
    void closeLayer() {
        if (total_ > 0) value = addWeighted(sum_, value, std::max(1 - total_, 0.F));
        sum_ = T{};
        total_ = 0;
    }

    T sum_{};
    float total_ = 0;
};

// Visits samples that are in order of layer, and calls `close` after the last of each layer.
template <class Add, class Close>
void mixLayers(std::span<const ClipSample> samples, const Add& add, const Close& close) {
    for (std::size_t i = 0; i < samples.size(); ++i) {
        add(samples[i]);
        if (i + 1 == samples.size() || samples[i + 1].layer != samples[i].layer) close();
    }
}

}  // namespace engine
