#include "bake/kit/model.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <glm/matrix.hpp>
#include <stdexcept>

#include "engine/base/errors.h"

namespace bake {
namespace {

mat4 matrixOf(const Pose& pose) { return engine::toMatrix(pose.position, pose.rotation); }

template <class Node, class Visit>
void visitAll(Node& node, const Visit& visit) {
    visit(node);
    for (auto& child : node.children) visitAll(child, visit);
}

// The meshes that shade one another, and the parts below them that are shaded on their own.
struct ShadeGroup {
    std::vector<Mesh*> meshes;
    std::vector<const Mesh*> finished;
    std::vector<Model*> apart;

    explicit ShadeGroup(Model& top) { gather(top); }

    void gather(Model& node) {
        for (Mesh& mesh : node.meshes) meshes.push_back(&mesh);
        for (Model& child : node.children) {
            const bool alone = child.shadedAlone || !child.active;
            if (alone && !child.occluded) apart.push_back(&child);
            if (alone) continue;
            if (child.occluded)
                std::ranges::copy(child.allMeshes(), std::back_inserter(finished));
            else
                gather(child);
        }
    }
};

// Drops triangles without area and shares equal vertices.
void tidy(Mesh& mesh) {
    if (!mesh.blendShapes.empty()) return;
    std::vector<std::uint32_t> kept;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        const vec3 a = mesh.vertices[corner[0]].position, b = mesh.vertices[corner[1]].position;
        const vec3 c = mesh.vertices[corner[2]].position;
        if (!(glm::length(glm::cross(b - a, c - a)) < 1e-10F)) kept.insert(kept.end(), corner, corner + 3);
    }
    if (mesh.material.picture.empty() && mesh.material.name.empty())
        mesh.each([](Vertex& vertex) { vertex.uv = vec2(0); });
    const std::size_t count = mesh.vertices.size();
    std::vector<unsigned> remap(count);
    std::vector<Vertex> shared(kept.empty() ? 0
                                            : meshopt_generateVertexRemap(remap.data(), kept.data(), kept.size(),
                                                                          mesh.vertices.data(), count, sizeof(Vertex)));
    for (std::uint32_t& index : kept) {
        shared[remap[index]] = mesh.vertices[index];
        index = remap[index];
    }
    meshopt_optimizeVertexCache(kept.data(), kept.data(), kept.size(), shared.size());
    mesh.vertices = std::move(shared);
    mesh.indices = std::move(kept);
}

void flatten(const Model& node, int parent, const Pose& parentPose, engine::ModelData& data) {
    const quat undo = glm::inverse(parentPose.rotation);
    const Pose pose = parent < 0 ? Pose{} : node.pose;
    engine::NodeData flat{.name = node.name,
                          .parent = parent,
                          .pose = {undo * (pose.position - parentPose.position), undo * pose.rotation},
                          .active = node.active,
                          .skinned = node.skinned,
                          .colliders = node.colliders};
    if (parent < 0)
        for (Bounds& collider : flat.colliders) collider = collider.transformed(matrixOf(node.pose));
    for (Mesh mesh : node.meshes) {
        if (!node.skinned) mesh.transform(glm::inverse(matrixOf(pose)));
        tidy(mesh);
        if (!mesh.indices.empty()) flat.surfaces.push_back(std::move(mesh));
    }
    const int index = int(data.nodes.size());
    data.nodes.push_back(std::move(flat));
    for (const Model& child : node.children) flatten(child, index, pose, data);
}

void meltInto(Model& target, const Model& node) {
    for (const Mesh& mesh : node.meshes) target.add(mesh);
    const mat4 toTarget = glm::inverse(matrixOf(target.pose)) * matrixOf(node.pose);
    for (const Bounds& collider : node.colliders) target.colliders.push_back(collider.transformed(toTarget));
    for (const Model& child : node.children)
        if (child.active) meltInto(target, child);
}

}  // namespace

Model& Model::add(const Mesh& mesh) {
    const auto same = std::ranges::find(meshes, mesh.material, &Mesh::material);
    if (same == meshes.end())
        meshes.push_back(mesh);
    else
        same->add(mesh);
    return *this;
}

Model& Model::collider(vec3 corner, vec3 opposite) {
    const Bounds box{glm::min(corner, opposite), glm::max(corner, opposite)};
    colliders.push_back(box.transformed(glm::inverse(matrixOf(pose))));
    return *this;
}

Model& Model::solid() {
    Bounds box;
    for (Mesh mesh : meshes) box.include(mesh.transform(glm::inverse(matrixOf(pose))).bounds());
    if (!box.empty()) colliders.push_back(box);
    return *this;
}

Model& Model::part(std::string partName, vec3 pivot, vec3 angles) {
    Model& child = children.emplace_back();
    child.name = std::move(partName);
    child.pose = {pivot, engine::euler(angles)};
    return child;
}

Model& Model::movingPart(std::string partName, vec3 pivot, vec3 angles) {
    Model& child = part(std::move(partName), pivot, angles);
    child.shadedAlone = true;
    return child;
}

Model& Model::spot(std::string spotName, vec3 position, float yaw) {
    return part(std::move(spotName), position, {0, yaw, 0});
}

Model& Model::place(std::string nodeName, Model other, vec3 position, float yaw, float scale) {
    other.name = std::move(nodeName);
    other.transform(engine::toMatrix(position, engine::euler(0, yaw, 0), vec3(scale)));
    return children.emplace_back(std::move(other));
}

Model& Model::merge(Model other, vec3 position, float yaw, float scale) {
    meltInto(*this, other.transform(engine::toMatrix(position, engine::euler(0, yaw, 0), vec3(scale))));
    return *this;
}

Model& Model::transform(const mat4& matrix) {
    visitAll(*this, [&](Model& node) {
        const mat4 moved = matrix * matrixOf(node.pose);
        node.pose = {moved[3], engine::rotationOf(moved)};
        const mat4 leftOver = glm::inverse(matrixOf(node.pose)) * moved;
        for (Bounds& collider : node.colliders) collider = collider.transformed(leftOver);
        for (Mesh& mesh : node.meshes) mesh.transform(matrix);
    });
    return *this;
}

Model& Model::recolour(Paint from, Paint to) {
    visitAll(*this, [&](Model& node) {
        for (Mesh& mesh : node.meshes)
            for (Vertex& vertex : mesh.vertices)
                if (glm::distance(vertex.colour, from.colour) < 0.004F) vertex.colour = to.colour;
    });
    return *this;
}

Model& Model::occlude(const Occlusion& settings, const std::vector<const Mesh*>& neighbours) {
    ShadeGroup group(*this);
    group.finished.insert(group.finished.end(), neighbours.begin(), neighbours.end());
    bakeOcclusion(group.meshes, settings, group.finished);
    for (Model* child : group.apart) child->occlude();
    occluded = true;
    return *this;
}

Model& Model::occlude() {
    const Bounds box = bounds();
    const float size = box.empty() ? 0 : glm::length(box.size());
    return occlude({.voxel = std::max(std::clamp(size / 130, 0.001F, 0.016F), size / 500),
                    .reach = std::min(size / 6, 0.3F),
                    .strength = 0.85F});
}

Model* Model::find(std::string_view path) {
    const std::size_t slash = path.find('/');
    const auto child = std::ranges::find(children, path.substr(0, slash), &Model::name);
    if (child == children.end()) return nullptr;
    return slash == std::string_view::npos ? &*child : child->find(path.substr(slash + 1));
}

Model& Model::operator[](std::string_view path) {
    if (Model* found = find(path)) return *found;
    std::vector<std::string> names;
    for (const Model& child : children) names.push_back(child.name);
    throw std::invalid_argument(engine::unknownName("part", path, names));
}

std::vector<const Mesh*> Model::allMeshes() const {
    std::vector<const Mesh*> all;
    visitAll(*this, [&](const Model& node) {
        for (const Mesh& mesh : node.meshes) all.push_back(&mesh);
    });
    return all;
}

Bounds Model::bounds() const {
    Bounds box;
    for (const Mesh* mesh : allMeshes())
        if (!mesh->vertices.empty()) box.include(mesh->bounds());
    return box;
}

int Model::triangles() const {
    int count = 0;
    for (const Mesh* mesh : allMeshes()) count += mesh->triangles();
    return count;
}

engine::ModelData Model::toData() const {
    engine::ModelData data{.clips = clips};
    flatten(*this, -1, {}, data);
    for (const std::string& bone : bones) {
        const auto node = std::ranges::find(data.nodes, bone, &engine::NodeData::name);
        if (node == data.nodes.end()) throw std::invalid_argument("no node for the bone \"" + bone + "\"");
        data.bones.push_back(int(node - data.nodes.begin()));
    }
    return data;
}

}  // namespace bake
