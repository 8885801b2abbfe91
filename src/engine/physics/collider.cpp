/*
 * Turns scene fields into placed shapes: each kind of collider works out its own size under the
 * object's scale, and placed() adds the rotation and the world centre. While enabled, a collider
 * is registered with Physics, which asks for its placed shape again after a change. Mesh triangles
 * are gathered from the model file when the field is read.
 */
#include "engine/physics/collider.h"

#include <algorithm>

#include "engine/assets/model_data.h"
#include "engine/base/errors.h"
#include "engine/physics/physics.h"

namespace engine {

REGISTER_COMPONENT(BoxCollider)
REGISTER_COMPONENT(SphereCollider)
REGISTER_COMPONENT(CapsuleCollider)
REGISTER_COMPONENT(MeshCollider)

PlacedShape Collider::placed() const {
    return {shape(glm::abs(object().worldScale())), {worldCentre(), object().rotation()}};
}

void Collider::onEnable() { world().system<Physics>().add(*this); }
void Collider::onDisable() { world().system<Physics>().remove(*this); }

void BoxCollider::setBox(const Bounds& local) {
    centre = local.centre();
    size = local.size();
    // Physics looks only at the pose version and the stale flag, so without this the new box would
    // go unnoticed.
    reshape();
}

Shape BoxCollider::shape(vec3 scale) const { return Shape::box(size * scale); }

// A sphere stays round under an uneven scale: radius 0.5 scaled by (1, 3, 2) becomes 1.5.
Shape SphereCollider::shape(vec3 scale) const { return Shape::sphere(radius * std::max({scale.x, scale.y, scale.z})); }

Shape CapsuleCollider::shape(vec3 scale) const {
    return Shape::capsule(radius * std::max(scale.x, scale.z), height * scale.y);
}

void MeshCollider::onLoad() {
    if (!model.triangles) throw ContentError("a MeshCollider needs a model");
}

Shape MeshCollider::shape(vec3 scale) const { return {Shape::Kind::mesh, scale, model.triangles}; }

void readField(const Value& value, MeshCollider::Source& source) {
    const ModelData model = readModel(value.asset("models", ".glb"));
    const auto named = std::find_if(model.nodes.begin(), model.nodes.end(),
                                    [&](const NodeData& node) { return node.name == value.self().name; });
    TriangleMesh triangles;
    for (const SurfaceData& surface : (named != model.nodes.end() ? *named : model.nodes.front()).surfaces) {
        // A surface's indices count from its own first vertex. After a surface of 24 vertices,
        // index 0 of the next one becomes 24.
        const auto first = std::uint32_t(triangles.points.size());
        for (const Vertex& vertex : surface.vertices) triangles.points.push_back(vertex.position);
        for (std::uint32_t index : surface.indices) triangles.indices.push_back(first + index);
    }
    if (triangles.indices.empty()) value.fail("that node of the model has no triangles");
    source.triangles = std::make_shared<const TriangleMesh>(std::move(triangles));
}

}  // namespace engine
