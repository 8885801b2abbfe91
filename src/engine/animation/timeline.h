#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/world/tween.h"

namespace engine {

// How a value arrives at a key. With no ease it flows through the keys on a smooth line that never overshoots one, so
// a value that is keyed twice alike, such as a planted foot, stays perfectly still.
struct KeyTiming {
    float time = 0;
    std::optional<Ease> ease;
};

template <class T>
struct Key : KeyTiming {
    T value;
};

// A moment between two keys, with the keys on either side of those. At a timeline's ends they repeat.
template <class T>
struct Between {
    const Key<T>&before, &from, &to, &after;
    float along;

    float fraction() const { return to.ease ? eased(*to.ease, along) : along * along * (3 - 2 * along); }

    float flow(float a, float b, float c, float d) const {
        if (to.ease || b == c) return b + (c - b) * fraction();
        const float span = to.time - from.time, t = along, u = 1 - along;
        const float leaving = slope(c - b, b - a, from.time - before.time, span);
        const float arriving = slope(c - b, d - c, after.time - to.time, span);
        return b + (c - b) * fraction() + t * u * (leaving * u - arriving * t);
    }
    template <int n>
    glm::vec<n, float> flow(glm::vec<n, float> a, glm::vec<n, float> b, glm::vec<n, float> c,
                            glm::vec<n, float> d) const {
        for (int i = 0; i < n; ++i) a[i] = flow(a[i], b[i], c[i], d[i]);
        return a;
    }
    template <class Get>
    auto flow(const Get& get) const {
        return flow(get(before.value), get(from.value), get(to.value), get(after.value));
    }

private:
    static float slope(float rise, float nextRise, float nextSpan, float span) {
        if (rise * nextRise <= 0 || nextSpan <= 0) return 0;
        nextRise *= span / nextSpan;
        return 2 * rise * nextRise / (rise + nextRise);
    }
};

template <class T>
struct Timeline {
    std::vector<Key<T>> keys;

    explicit operator bool() const { return !keys.empty(); }
    void add(const KeyTiming& timing, T value) { keys.push_back({timing, std::move(value)}); }

    Between<T> at(float time) const {
        const int next = int(
            std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key<T>& key) { return t < key.time; }) -
            keys.begin());
        const auto key = [&](int i) -> const Key<T>& { return keys[std::clamp(i, 0, int(keys.size()) - 1)]; };
        const float span = key(next).time - key(next - 1).time;
        return {key(next - 2), key(next - 1), key(next), key(next + 1),
                span > 0 ? (time - key(next - 1).time) / span : 0};
    }

    // Repeats keys beyond both ends, so that a loop flows on through its seam.
    void wrap(float length) {
        if (keys.size() < 2) return;
        const std::vector<Key<T>> once = keys;
        for (auto key = once.rbegin(); key != once.rend(); ++key)
            if (key->time - length < once.front().time)
                keys.insert(keys.begin(), {{key->time - length, key->ease}, key->value});
        for (const Key<T>& key : once)
            if (key.time + length > once.back().time) add({key.time + length, key.ease}, key.value);
    }
};

}  // namespace engine
