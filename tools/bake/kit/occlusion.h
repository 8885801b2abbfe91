#pragma once

#include <vector>

#include "bake/kit/mesh.h"

namespace bake {

// Good voxel / reach pairs: people 0.005 / 0.075, furniture 0.016 / 0.3, walls 0.02 / 0.55.
struct Occlusion {
    float voxel = 0.016F;
    float reach = 0.3F;
    int rays = 40;
    int blurPasses = 1;
    float strength = 1;
};

// Darkens the vertices of `meshes` where they, or the `neighbours`, hide the light. All are in one space.
// Transparent meshes neither cast nor take shade.
void bakeOcclusion(const std::vector<Mesh*>& meshes, const Occlusion& settings,
                   const std::vector<const Mesh*>& neighbours = {});
void blurOcclusion(Mesh& mesh, int passes);

}  // namespace bake
