#pragma once

#include <deque>

#include "engine/animation/hand_goal.h"
#include "engine/animation/mixture.h"

namespace engine {

class Body;

// An object as clips see it: the parts that they move, with the rest pose of each, and its body if it has one.
class Puppet {
public:
    explicit Puppet(Object& object);
    ~Puppet();

    BoundClip& bind(const Clip& clip);  // once for each clip; a ContentError if it names what the object lacks
    void begin(BoundClip& bound);       // notes where things are, for keys that start from there
    void poseObjects(std::span<const ClipSample> samples);
    void poseBody(std::span<const ClipSample> samples, const BodyGoals& goals);
    void forgetGoals();

private:
    struct Target {
        Ref<Object> object;
        std::optional<Pose> rest;  // taken when a clip first moves it
        vec3 restScale{1};
        Mixture<vec3> position, scale;
        Mixture<quat> rotation;
    };

    std::size_t targetAt(const Data& path);
    void addPlace(const BoundPart& part, float time, float weight);

    Object& object_;
    std::deque<BoundClip> clips_;
    std::vector<Target> targets_;
    std::unique_ptr<Body> body_;
};

}  // namespace engine
