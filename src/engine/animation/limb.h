#pragma once

#include "engine/world/object.h"

namespace engine {

// An arm or a leg: two bones and an end, straight and unturned at rest. Points are in the body's own space.
class Limb {
public:
    struct Bend {
        quat upper, lower;
    };

    // `restPole` is the way the elbow or the knee points at rest.
    Limb(Object& upper, Object& lower, Object& end, vec3 restPole);

    float length() const { return upperLength_ + lowerLength_; }
    vec3 restDirection() const { return restDirection_; }
    vec3 jointOn(const Pose& parent) const { return parent.position + parent.rotation * offset_; }

    // A goal out of reach straightens the limb towards it. `extra` lengthens the lower bone.
    Bend bend(vec3 joint, vec3 goal, vec3 pole, float extra = 0) const;
    // `twist` is the share of the end's roll that the lower bone takes.
    void apply(quat parent, Bend bend, quat end, float twist) const;

private:
    Ref<Object> upper_, lower_, end_;
    vec3 offset_, restDirection_;
    float upperLength_, lowerLength_;
    quat fromRest_;
};

}  // namespace engine
