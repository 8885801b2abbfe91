#pragma once

#include "engine/physics/physics.h"

namespace bloom {

using namespace engine;

// Sweeps a sphere, turns everything that it meets white, and gives those hits that lie within the cone.
struct ConeCastExtension {
    static std::vector<RayHit> ConeCastAll(World& world, vec3 origin, float maxRadius, vec3 direction,
                                           float maxDistance, float coneAngle);
};

}  // namespace bloom
