/*
 * Poses an object's parts from weighted clip samples. Binding resolves a clip's paths to targets
 * once, beginning notes where those targets are, and posing mixes the samples layer by layer over
 * the rest pose before writing the result. A bound clip must be begun before it is posed, because
 * the mixing reads the rest pose noted then. Body poses go to a body that exists only once a clip
 * that needs it has been bound.
 */
#include "engine/animation/puppet.h"

#include "engine/animation/body.h"

namespace engine {
namespace {

using Kind = PlaceKey::Kind;

// Turns one part's keys into values in its parent's space.
struct Placing {
    const Object& object;
    const Pose &rest, &start;

    vec3 spotPoint(const PlaceKey& key) const {
        const vec3 point = key.spot->position() + key.spot->rotation() * key.value;
        return object.parent() ? object.parent()->toLocal(point) : point;
    }

    vec3 position(const PlaceKey& key) const {
        switch (key.kind) {
            case Kind::start: return start.position;
            case Kind::local: return key.value;
            case Kind::fromRest: return rest.position + rest.rotation * key.value;
            default: return spotPoint(key);
        }
    }

    // The three numbers that can flow from key to key: angles, so that a spin may pass 180 degrees, or a point to face.
    vec3 numbers(const PlaceKey& key) const { return key.kind == Kind::lookAt ? spotPoint(key) : key.value; }

    quat rotation(const PlaceKey& key, vec3 numbers, vec3 eye) const {
        switch (key.kind) {
            case Kind::start: return start.rotation;
            case Kind::local: return euler(numbers);
            case Kind::fromRest: return rest.rotation * euler(numbers);
            case Kind::lookAt: return lookRotation(numbers - eye);
            default:
                return (object.parent() ? inverse(object.parent()->rotation()) : noRotation) * key.spot->rotation();
        }
    }

    // Keys of one kind mix as numbers: halfway between lone keys of 0 and 360 degrees, with no
    // ease, the part has turned 180, where a slerp would see two equal rotations and stay still.
    // Keys of different kinds share no such numbers, so their finished rotations are slerped.
    quat rotation(const Between<PlaceKey>& moment, vec3 eye) const {
        const PlaceKey &from = moment.from.value, &to = moment.to.value;
        if (from.kind != to.kind || from.kind == Kind::atSpot)
            return slerpClamped(rotation(from, numbers(from), eye), rotation(to, numbers(to), eye), moment.fraction());
        // A neighbour of another kind would feed unlike numbers into the curve. Repeating the near
        // key instead makes the curve level at that end.
        const PlaceKey& before = moment.before.value.kind == from.kind ? moment.before.value : from;
        const PlaceKey& after = moment.after.value.kind == to.kind ? moment.after.value : to;
        return rotation(from, moment.flow(numbers(before), numbers(from), numbers(to), numbers(after)), eye);
    }
};

}  // namespace

Puppet::Puppet(Object& object) : object_(object) {}
Puppet::~Puppet() = default;

// Gives an index, not a pointer, because targets_ may move its elements as it grows. Clips that
// move the same object share a target, which lets their samples mix.
std::size_t Puppet::targetAt(const Data& path) {
    Object* found = path.scalar.empty() ? &object_ : object_.find(path.scalar);
    if (!found) path.fail("no object \"" + path.scalar + "\" below " + object_.path());
    for (std::size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].object == found) return i;
    targets_.push_back({.object = found});
    return targets_.size() - 1;
}

// References handed out stay valid as clips are added, since a deque does not move its elements
// when it grows at the end. A clip whose binding throws is not remembered, so the next call tries
// again.
BoundClip& Puppet::bind(const Clip& clip) {
    for (BoundClip& known : clips_)
        if (known.clip == clip) return known;

    BoundClip bound{.clip = clip};
    for (const PartKeys& keys : clip.keys().parts) {
        BoundPart& part = bound.parts.emplace_back(BoundPart{.keys = &keys, .target = targetAt(keys.path)});
        for (const FieldKeys& field : keys.fields) part.fields.emplace_back(field, *targets_[part.target].object);
    }
    bound.bindEvents(object_);
    if (clip.keys().movesBody && !body_) body_ = std::make_unique<Body>(object_);
    return clips_.emplace_back(std::move(bound));
}

void Puppet::begin(BoundClip& bound) {
    for (BoundPart& part : bound.parts) {
        Target& target = targets_[part.target];
        if (!target.object) continue;
        part.start = target.object->localPose();
        part.startScale = target.object->localScale();
        part.shownActive = nullptr;
        for (BoundField& field : part.fields) field.begin();
        // Later clips may begin while the object is already moved, so only the first pose noted
        // counts as rest.
        if (target.rest) continue;
        target.rest = part.start;
        target.restScale = part.startScale;
    }
}

void Puppet::addPlace(const BoundPart& part, float time, float weight) {
    Target& target = targets_[part.target];
    if (!target.object) return;
    const Placing placing{*target.object, *target.rest, part.start};
    // A lookAt key needs to know where the eye is, so position comes before rotation. When the
    // clip does not key it, the object's present position serves.
    vec3 position = target.object->localPosition();
    if (part.keys->position) {
        position = part.keys->position.at(time).flow([&](const PlaceKey& key) { return placing.position(key); });
        target.position.add(position, weight);
    }
    if (part.keys->rotation) target.rotation.add(placing.rotation(part.keys->rotation.at(time), position), weight);
    if (part.keys->scale) {
        const auto scale = [&](const PlaceKey& key) { return key.kind == Kind::start ? part.startScale : key.value; };
        target.scale.add(part.keys->scale.at(time).flow(scale), weight);
    }
}

void Puppet::poseObjects(std::span<const ClipSample> samples) {
    if (targets_.empty()) return;
    for (Target& target : targets_) {
        if (!target.rest) continue;
        // Starts from rest with nothing keyed, so a lone sample of weight 0.25 gives a quarter of
        // its own value and three quarters of rest.
        target.position = {target.rest->position};
        target.rotation = {target.rest->rotation};
        target.scale = {target.restScale};
    }
    mixLayers(
        samples,
        [&](const ClipSample& sample) {
            for (const BoundPart& part : sample.bound->parts) addPlace(part, sample.moment(), sample.weight);
        },
        [&] {
            for (Target& target : targets_) {
                target.position.closeLayer();
                target.rotation.closeLayer();
                target.scale.closeLayer();
            }
        });
    for (const Target& target : targets_) {
        if (!target.object) continue;
        // A sample of weight 0 still marks its values as keyed, so a clip that has just faded out
        // writes the rest pose back. What no sample keys is left alone.
        if (target.position.keyed) target.object->setLocalPosition(target.position.value);
        if (target.rotation.keyed) target.object->setLocalRotation(normalize(target.rotation.value));
        if (target.scale.keyed) target.object->setLocalScale(target.scale.value);
    }

    // Last, because showing and hiding run other components' steps.
    for (const ClipSample& sample : samples) {
        for (BoundPart& part : sample.bound->parts) {
            for (BoundField& field : part.fields) field.apply(sample.moment(), sample.weight);
            if (!part.keys->active || sample.weight < 0.5F) continue;
            // Each key acts once when it is reached, so a change made elsewhere is not overwritten
            // at every pose. Before the first key, at() gives that key as `from`: with it at 0.5
            // and a moment of 0.2 nothing is set, and the cleared note lets the key act when its
            // time comes.
            const Key<bool>& key = part.keys->active.at(sample.moment()).from;
            if (key.time > sample.moment()) {
                part.shownActive = nullptr;
            } else if (std::exchange(part.shownActive, &key.value) != &key.value) {
                if (Object* object = targets_[part.target].object.get()) object->setActive(key.value);
            }
        }
    }
}

void Puppet::poseBody(std::span<const ClipSample> samples, const BodyGoals& goals) {
    if (body_) body_->pose(samples, goals);
}

void Puppet::forgetGoals() {
    if (body_) body_->forgetGoals();
}

}  // namespace engine
