#pragma once

#include <functional>

#include "engine/animation/clip_keys.h"
#include "engine/world/component.h"

namespace engine {

// One keyed field of one component. Numbers, vectors and colours flow between keys; anything else changes at them.
class BoundField {
public:
    BoundField(const FieldKeys& keys, Object& object);

    void begin();
    void apply(float time, float weight);

private:
    vec4 read() const;

    const FieldKeys* keys_;
    Ref<Component> component_;
    Field field_{};  // without an address for `enabled`
    int width_ = 0;
    Timeline<vec4> numbers_;
    const Data* shown_ = nullptr;
};

struct BoundPart {
    const PartKeys* keys;
    std::size_t target;  // among its puppet's
    std::vector<BoundField> fields;
    Pose start{};
    vec3 startScale{1};
    const bool* shownActive = nullptr;
};

// A clip with its paths, fields and operations found on one object.
struct BoundClip {
    Clip clip;
    std::vector<BoundPart> parts;
    std::vector<Event> events;  // as in the clip

    void bindEvents(Object& object);
    // Those from `before` up to `now`, which count on through a loop's passes.
    void callEvents(float before, float now) const;
};

// One clip's share in a pose. The weights within a layer add up to 1 at most; the rest comes from the layers below.
struct ClipSample {
    BoundClip* bound = nullptr;
    float time = 0;
    float weight = 1;
    int layer = 0;

    const ClipKeys& keys() const { return bound->clip.keys(); }
    float moment() const { return keys().wrapped(time); }
};

}  // namespace engine
