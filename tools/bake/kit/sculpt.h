#pragma once

#include <functional>
#include <vector>

#include "bake/kit/mesh.h"

namespace bake {

float smoothMin(float a, float b, float blend);
float smoothMax(float a, float b, float blend);

// Modelling in clay: eggs and tapered limbs that melt together over `blend` metres, each owned by a bone.
class Sculpt {
public:
    Sculpt& egg(vec3 centre, vec3 radii, float blend = 0.01F, int bone = 0);
    Sculpt& limb(vec3 from, vec3 to, float fromRadius, float toRadius, float blend = 0.01F, int bone = 0);
    Sculpt& block(vec3 centre, vec3 size, float rounding, float blend = 0.01F, int bone = 0);
    Sculpt& carve();  // the shape added last takes clay away instead

    // Has the last word on the distance at a point, to cut a neckline or flatten a sole.
    std::function<float(vec3 point, float distance)> trim;

    float distance(vec3 point) const;  // negative inside
    vec3 normal(vec3 point, float step = 0.002F) const;
    vec3 exit(vec3 inside, vec3 direction) const;     // where a ray from inside leaves the surface
    void skin(Vertex& vertex, float softness) const;  // weights from the nearest shapes, fading over `softness` metres
    const Bounds& bounds() const { return bounds_; }

    // The surface sampled every `cell` metres. A budget of 0 keeps the even grid; a softness of 0 leaves it unskinned.
    Mesh mesh(float cell, int triangleBudget = 0, float softness = 0) const;

private:
    struct Lump {
        enum class Kind { egg, limb, block } kind;
        vec3 origin, extent;  // radii, the way to the far end, or half the size
        float radius, endRadius, blend;
        int bone;
        bool carves = false;

        float distance(vec3 point) const;
    };

    Sculpt& add(const Lump& lump, vec3 low, vec3 high);

    std::vector<Lump> lumps_;
    Bounds bounds_;
};

}  // namespace bake
