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

// A cheaper copy of a surface's triangles for when it is far away, never more than 1.5 cm off on a person and 0.6 cm
// on anything else, whose corners and curves are looked at longer. Its open edges stay put where that still saves
// enough, so that seams between materials and the edges of clothes keep closed; so does whatever a blend shape moves,
// so that it swells just as the whole surface does. A person's body and clothes also get a copy in between, at most
// 2.5 mm off, for when they are a few steps away: the player is seen like that nearly all the time. So does what is
// worn on the head (hair, a beard, glasses); the face does not (see isFace).
void thinOut(Mesh& mesh, bool person, bool inBetween) {
    constexpr float keepShare = 0.25F, movedByShape = 0.005F;
    std::vector<bool> moved(mesh.vertices.size(), false);
    for (const engine::BlendShapeData& shape : mesh.blendShapes)
        for (std::size_t index = 0; index < moved.size(); ++index)
            if (glm::length(shape.positions[index]) > movedByShape) moved[index] = true;
    std::vector<std::uint32_t> loose, fixed;
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3) {
        auto& into = moved[corner[0]] || moved[corner[1]] || moved[corner[2]] ? fixed : loose;
        into.insert(into.end(), corner, corner + 3);
    }
    if (loose.empty()) return;
    const float* positions = &mesh.vertices[0].position.x;
    const float scale = meshopt_simplifyScale(positions, mesh.vertices.size(), sizeof(Vertex));
    const std::size_t looseTriangles = loose.size() / 3;
    const std::size_t target = std::size_t(float(looseTriangles) * keepShare) * 3;
    const auto thinned = [&](float mostError, float mostKept, bool edgesMayMove) -> std::vector<std::uint32_t> {
        // Not worth a copy unless it saves a good share.
        const auto worthIt = [&](std::size_t kept) {
            return float(kept + fixed.size()) < float(mesh.indices.size()) * mostKept;
        };
        std::vector<std::uint32_t> kept(loose.size());
        const auto simplify = [&](unsigned options) {
            return meshopt_simplify(kept.data(), loose.data(), loose.size(), positions, mesh.vertices.size(),
                                    sizeof(Vertex), target, mostError / scale, options);
        };
        std::size_t count = simplify(meshopt_SimplifyLockBorder);
        // Many small open pieces, such as curls, only thin out if their edges may move too.
        if (!worthIt(count) && fixed.empty() && edgesMayMove) count = simplify(0);
        if (!worthIt(count)) return {};
        kept.resize(count);
        kept.insert(kept.end(), fixed.begin(), fixed.end());
        return kept;
    };
    mesh.farIndices = thinned(person ? 0.015F : 0.006F, 0.8F, person);
    if (inBetween) mesh.middleIndices = thinned(0.0025F, 0.9F, false);
}

// Puts the vertices in the order that the triangles first use them, close-up triangles first, so that drawing reads
// them front to back and meets a vertex again while the renderer still holds it shaded. It comes after the far copy,
// which is worked out from the order the vertices had before.
void orderForFetching(Mesh& mesh) {
    if (!mesh.blendShapes.empty()) return;
    std::vector<std::uint32_t> all = mesh.indices;
    all.insert(all.end(), mesh.farIndices.begin(), mesh.farIndices.end());
    all.insert(all.end(), mesh.middleIndices.begin(), mesh.middleIndices.end());
    std::vector<unsigned> remap(mesh.vertices.size());
    std::vector<Vertex> ordered(
        meshopt_optimizeVertexFetchRemap(remap.data(), all.data(), all.size(), mesh.vertices.size()));
    for (std::size_t index = 0; index < remap.size(); ++index)
        if (remap[index] != ~0U) ordered[remap[index]] = mesh.vertices[index];
    for (std::vector<std::uint32_t>* indices : {&mesh.indices, &mesh.farIndices, &mesh.middleIndices})
        for (std::uint32_t& index : *indices) index = remap[index];
    mesh.vertices = std::move(ordered);
}

// The skin of a head and the pictures of its eyes and mouth, which are named for the person. A close-up fills the
// screen with a face from as far off as the copy in between is drawn from, and thinned, its rosy cheeks fade.
bool isFace(const Model& node, const Mesh& mesh) { return node.name == "Head" && !mesh.material.name.empty(); }

// A person's far copy may move its open edges; anything else keeps them, so that no gap opens between its pieces.
void flatten(const Model& node, int parent, const Pose& parentPose, engine::ModelData& data, bool farCopy,
             bool person) {
    farCopy = (farCopy || node.farCopy) && !node.keptWhole;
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
        if (mesh.indices.empty()) continue;
        if (farCopy) thinOut(mesh, person, person && !isFace(node, mesh));
        orderForFetching(mesh);
        flat.surfaces.push_back(std::move(mesh));
    }
    const int index = int(data.nodes.size());
    data.nodes.push_back(std::move(flat));
    for (const Model& child : node.children) flatten(child, index, pose, data, farCopy, person);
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
    flatten(*this, -1, {}, data, false, !bones.empty());
    for (const std::string& bone : bones) {
        const auto node = std::ranges::find(data.nodes, bone, &engine::NodeData::name);
        if (node == data.nodes.end()) throw std::invalid_argument("no node for the bone \"" + bone + "\"");
        data.bones.push_back(int(node - data.nodes.begin()));
    }
    return data;
}

}  // namespace bake
