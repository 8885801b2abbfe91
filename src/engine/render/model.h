#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/material.h"

namespace engine {

using SharedSurface = std::shared_ptr<const SurfaceData>;

// What one node of a model draws.
struct Mesh {
    struct Bone {
        Pose rest;        // in the model's space
        float reach = 0;  // how far from it this mesh's vertices lie; 0 if it moves none of them
    };

    std::vector<SharedSurface> surfaces;
    std::vector<SharedMaterial> materials;  // one for each surface
    std::vector<Bone> bones;                // empty unless it is skinned
    Bounds bounds;
};

struct Model {
    std::shared_ptr<const ModelData> data;
    std::vector<std::shared_ptr<const Mesh>> meshes;  // by node; null where a node draws nothing
};

class Object;

// The baked model of that name, read once. Throws ContentError.
const Model& modelNamed(World& world, const std::string& name);
Model makeModel(World& world, ModelData data);
// The model's first node is `object`; the others become objects below it.
void addModel(Object& object, const Model& model);

}  // namespace engine
