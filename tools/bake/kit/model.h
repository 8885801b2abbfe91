#pragma once

#include <list>
#include <string>
#include <string_view>
#include <vector>

#include "bake/kit/mesh.h"
#include "bake/kit/occlusion.h"

namespace bake {

// A model being built: a tree of named nodes. Meshes, pivots and spots are all given in the space of the whole model,
// however deep the node; toData() works out what is local.
struct Model {
    std::string name;
    Pose pose;  // the node's pivot
    bool active = true;
    std::vector<Mesh> meshes;       // one per material
    std::vector<Bounds> colliders;  // in the node's own space
    std::list<Model> children;

    // Saving bakes occlusion to suit the model's size, except into nodes that are `occluded` already and all below
    // them. A part that is `shadedAlone` neither darkens the rest nor is darkened by it.
    bool occluded = false;
    bool shadedAlone = false;

    bool farCopy = false;            // this node's meshes and all below get fewer triangles for far away
    bool keptWhole = false;          // but not this node's, nor those below it
    bool skinned = false;            // this node's meshes follow the bones
    std::vector<std::string> bones;  // on the root: the nodes that Vertex::bones count through
    std::vector<engine::ClipData> clips;

    Model() = default;
    explicit Model(const Mesh& mesh) { add(mesh); }

    Model& add(const Mesh& mesh);
    Model& collider(vec3 corner, vec3 opposite);
    Model& solid();  // one collider round this node's meshes so far

    // These three return the new node.
    Model& part(std::string partName, vec3 pivot = vec3(0), vec3 angles = vec3(0));  // stays where it is: a screen
    Model& movingPart(std::string partName, vec3 pivot, vec3 angles = vec3(0));      // shaded alone: a door, a lid
    Model& spot(std::string spotName, vec3 position, float yaw = 0);

    // Another model as a named node with all its parts and spots; returns that node.
    Model& place(std::string nodeName, Model other, vec3 position = vec3(0), float yaw = 0, float scale = 1);
    // Another model's meshes and colliders melted into this node; its spots and hidden parts are dropped.
    Model& merge(Model other, vec3 position = vec3(0), float yaw = 0, float scale = 1);

    Model& transform(const mat4& matrix);  // geometry, pivots and spots; the scale must be the same on every axis
    Model& recolour(Paint from, Paint to);
    Model& occlude(const Occlusion& settings, const std::vector<const Mesh*>& neighbours = {});
    Model& occlude();

    Model* find(std::string_view path);  // "Door/Handle"
    Model& operator[](std::string_view path);
    std::vector<const Mesh*> allMeshes() const;
    Bounds bounds() const;
    int triangles() const;

    engine::ModelData toData() const;
};

}  // namespace bake
