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
    // Where each surface's vertices are, for the game's own looks at its shape (what a hand holds, say), which are
    // kept when the whole vertices and the triangles have gone.
    std::vector<std::vector<vec3>> positions;
    std::string file;  // the baked model that it came from; empty if it was made in the game
    int node = 0;      // in that model
};

struct Model {
    std::shared_ptr<const ModelData> data;
    std::vector<std::shared_ptr<const Mesh>> meshes;  // by node; null where a node draws nothing
};

class Object;

// The baked model of that name, read once. Throws ContentError.
const Model& modelNamed(World& world, const std::string& name);
// `file` is where `data` was read from, so that vertices that the renderer alone has can be read again.
Model makeModel(World& world, ModelData data, const std::string& file = {});
// The whole vertices and the triangles of the mesh's surfaces, there from now on: read again from its file if they
// had gone. For what reads more than where the vertices are, such as painting on a surface.
void keepSurfaces(const Mesh& mesh);
// Lets go of the surface's whole vertices and its triangles if only the renderer reads them, once it has its own copy.
void dropDrawnSurface(const SurfaceData& surface);
// The model's first node is `object`; the others become objects below it.
void addModel(Object& object, const Model& model);

}  // namespace engine
