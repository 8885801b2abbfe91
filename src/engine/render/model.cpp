/*
 * Turns model data into meshes that all copies of a model share, and builds objects from them.
 * makeModel works out bounds, bone reach and materials once; addModel then makes an object for
 * each further node and gives them renderers and box colliders. Surfaces point into the model's
 * data and keep it alive. dropDrawnSurface frees their vertices and triangles, and keepSurfaces
 * brings them back from the file and stops them from being freed again.
 */
#include "engine/render/model.h"

#include <algorithm>
#include <optional>

#include "engine/base/errors.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/world/model_key.h"

namespace engine {
namespace {

std::vector<Mesh::Bone> restingBones(const ModelData& data) {
    // Parents must come before their children in the list, since each pose builds on its parent's
    // finished one. Node 0 keeps the default pose, so everything is relative to the model's root.
    // An unturned parent at height 1 with a child 0.5 above it puts the child at 1.5.
    std::vector<Pose> poses(data.nodes.size());
    for (std::size_t node = 1; node < poses.size(); ++node) {
        const Pose& parent = poses[std::size_t(data.nodes[node].parent)];
        const Pose& own = data.nodes[node].pose;
        poses[node] = {parent.position + parent.rotation * own.position, parent.rotation * own.rotation};
    }
    std::vector<Mesh::Bone> bones;
    for (const int node : data.bones) bones.push_back({poses[std::size_t(node)]});
    return bones;
}

// Grows the mesh's box and its bones' reach by one surface, so the bones must be in place before
// it is called.
void measure(Mesh& mesh, const SurfaceData& surface) {
    for (std::size_t index = 0; index < surface.vertices.size(); ++index) {
        const Vertex& vertex = surface.vertices[index];
        auto include = [&](vec3 point) {
            mesh.bounds.include(point);
            if (mesh.bones.empty()) return;
            // The four weights are read as an array, and the vertex counts towards its strongest
            // bone alone: weights of 0.2, 0.7, 0.1 and 0 pick the second entry of its bones.
            const float* weights = &vertex.weights.x;
            Mesh::Bone& bone =
                mesh.bones.at(vertex.bones[std::size_t(std::max_element(weights, weights + 4) - weights)]);
            bone.reach = std::max(bone.reach, glm::distance(point, bone.rest.position));
        };
        // Shape positions are offsets. Adding each in full makes the box and the reach cover every
        // shape on its own at a weight of 100.
        include(vertex.position);
        for (const BlendShapeData& shape : surface.blendShapes) include(vertex.position + shape.positions[index]);
    }
}

SharedMaterial materialFrom(World& world, const MaterialData& data) {
    const Picture picture = data.picture.empty() ? Picture() : pictureNamed(world, data.picture);
    return std::make_shared<Material>(
        Material{data.name, picture, data.tint, data.shading, data.transparent, data.twoSided});
}

}  // namespace

Model makeModel(World& world, ModelData data, const std::string& file) {
    if (data.bones.size() > MeshRenderer::mostBones) throw ContentError("a model may have 64 bones at most");
    // Blend shapes are laid over the whole vertices whenever they change, so those stay.
    if (!file.empty())
        for (NodeData& node : data.nodes)
            for (SurfaceData& surface : node.surfaces) surface.onlyDrawn = surface.blendShapes.empty();
    // Not made const, so that the vertices may be let go of once drawn.
    Model model{std::make_shared<ModelData>(std::move(data))};
    const std::vector<Mesh::Bone> bones = restingBones(*model.data);
    for (std::size_t index = 0; index < model.data->nodes.size(); ++index) {
        const NodeData& node = model.data->nodes[index];
        auto mesh = std::make_shared<Mesh>();
        // Each skinned mesh takes its own copy, because the reach that measure() fills in differs
        // from mesh to mesh.
        if (node.skinned) mesh->bones = bones;
        mesh->file = file;
        mesh->node = int(index);
        for (const SurfaceData& surface : node.surfaces) {
            // This pointer shares ownership of the whole model data while pointing at one surface
            // in it, so the list of nodes must not be resized afterwards.
            mesh->surfaces.emplace_back(model.data, &surface);
            mesh->materials.push_back(materialFrom(world, surface.material));
            measure(*mesh, surface);
            // An entry is added even for a surface without vertices, so that slots line up.
            // keepSurfaces also uses it to tell a surface that lost its vertices from one that
            // never had any.
            std::vector<vec3>& positions = mesh->positions.emplace_back(surface.vertices.size());
            std::ranges::transform(surface.vertices, positions.begin(), &Vertex::position);
        }
        model.meshes.push_back(node.surfaces.empty() ? nullptr : mesh);
    }
    return model;
}

// The surfaces of a mesh belong to its model's data, which was not made const, so they may be changed in place: only
// the vertices, the triangles and `onlyDrawn`, which no one holds on to.
void keepSurfaces(const Mesh& mesh) {
    // Filled at the first surface that needs it, so the file is read at most once for each call.
    std::optional<ModelData> again;
    for (std::size_t slot = 0; slot < mesh.surfaces.size(); ++slot) {
        if (!mesh.surfaces[slot]) continue;
        auto& surface = const_cast<SurfaceData&>(*mesh.surfaces[slot]);
        // Cleared even if the vertices are still there, or a later dropDrawnSurface would let them
        // go.
        surface.onlyDrawn = false;
        if (!surface.vertices.empty() || mesh.positions[slot].empty()) continue;
        if (!again) again = readModel(mesh.file);
        SurfaceData& read = again->nodes.at(std::size_t(mesh.node)).surfaces.at(slot);
        surface.vertices = std::move(read.vertices);
        surface.indices = std::move(read.indices);
        surface.farIndices = std::move(read.farIndices);
        surface.middleIndices = std::move(read.middleIndices);
    }
}

void dropDrawnSurface(const SurfaceData& surface) {
    if (!surface.onlyDrawn) return;
    auto& drawn = const_cast<SurfaceData&>(surface);
    // Swapping with an empty vector gives the memory back, where clear() would keep the capacity.
    std::vector<Vertex>().swap(drawn.vertices);
    for (std::vector<std::uint32_t>* triangles : {&drawn.indices, &drawn.farIndices, &drawn.middleIndices})
        std::vector<std::uint32_t>().swap(*triangles);
}

void addModel(Object& object, const Model& model) {
    const std::vector<NodeData>& nodes = model.data->nodes;
    // Indexed by node, so a parent must come before its children. Node 0 is the caller's object,
    // which keeps its own name, pose and scale.
    std::vector<Object*> objects{&object};
    for (std::size_t index = 1; index < nodes.size(); ++index) {
        const NodeData& node = nodes[index];
        Object& made = objects[std::size_t(node.parent)]->addChild(node.name, node.active);
        made.setLocalPose(node.pose);
        made.setLocalScale(node.scale);
        objects.push_back(&made);
    }
    // A second pass, because a skinned node may have bones that come later in the list than
    // itself.
    for (std::size_t index = 0; index < nodes.size(); ++index) {
        if (model.meshes[index]) {
            std::vector<Ref<Object>> bones;
            // The order is that of the model's bone list, as in restingBones, so
            // MeshRenderer::bounds can pair each object with its reach by index.
            if (nodes[index].skinned)
                for (const int node : model.data->bones) bones.emplace_back(objects[std::size_t(node)]);
            objects[index]->add<MeshRenderer>().setMesh(model.meshes[index], &object, std::move(bones));
        }
        for (const Bounds& box : nodes[index].colliders) {
            auto collider = std::make_unique<BoxCollider>();
            collider->setBox(box);
            objects[index]->add(std::move(collider));
        }
    }
}

void buildModel(Object& object, const Value& name) {
    try {
        addModel(object, modelNamed(object.world(), name.text()));
    } catch (const ContentError& error) {
        name.fail(error.what());
    }
}

}  // namespace engine
