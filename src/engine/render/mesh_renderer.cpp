/*
 * Holds what one model node draws: a mesh, a material for each surface, blend shape weights and
 * the bones that a skinned mesh follows. Materials and surfaces start out shared with other copies
 * of the model and are copied when this renderer first changes them. setMesh fills the lists that
 * the other methods index by surface slot, so it comes before any use of a slot. The functions at
 * the end make the same changes to every renderer at or below an object.
 */
#include "engine/render/mesh_renderer.h"

#include <algorithm>

#include "engine/base/errors.h"
#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(MeshRenderer)

void MeshRenderer::onEnable() { Running<MeshRenderer>::add(*this); }
void MeshRenderer::onDisable() { Running<MeshRenderer>::remove(*this); }

void MeshRenderer::setMesh(std::shared_ptr<const Mesh> mesh, Object* modelRoot, std::vector<Ref<Object>> bones) {
    mesh_ = std::move(mesh);
    modelRoot_ = modelRoot;
    bones_ = std::move(bones);
    materials = mesh_->materials;
    // Null makes shapedSurface work each slot out afresh. The weights are not cleared, so they
    // carry over to shapes of the same name in the new mesh.
    shaped_.assign(mesh_->surfaces.size(), nullptr);
}

Material& MeshRenderer::ownMaterial(std::size_t slot) {
    if (slot >= materials.size() || !materials[slot])
        throw SceneError(object().path() + " has no material " + std::to_string(slot));
    // The mesh's own list holds a share as well, so the first change copies and later ones find a
    // count of 1 and reuse the copy.
    if (materials[slot].use_count() > 1) materials[slot] = std::make_shared<Material>(*materials[slot]);
    return *materials[slot];
}

Material* MeshRenderer::ownMaterial(std::string_view name) {
    for (std::size_t slot = 0; slot < materials.size(); ++slot)
        if (materials[slot] && materials[slot]->name == name) return &ownMaterial(slot);
    return nullptr;
}

const Material* MeshRenderer::glow() const {
    for (const SharedMaterial& material : materials)
        if (material && material->name == glowMaterialName) return material.get();
    return nullptr;
}

bool MeshRenderer::setBlendShape(std::string_view name, float weight) {
    // A shape never set counts as 0, so setting it to 0 throws no finished surface away.
    const bool changed = blendShape(name) != weight;
    bool found = false;
    for (std::size_t slot = 0; slot < shaped_.size(); ++slot)
        for (const BlendShapeData& shape : mesh_->surfaces[slot]->blendShapes) {
            if (shape.name != name) continue;
            found = true;
            // Only surfaces that have the shape are worked out again; the others keep what they
            // had.
            if (changed) shaped_[slot] = nullptr;
        }
    if (found) weights_[std::string(name)] = weight;
    return found;
}

float MeshRenderer::blendShape(std::string_view name) const {
    const auto found = weights_.find(name);
    return found == weights_.end() ? 0 : found->second;
}

const SharedSurface& MeshRenderer::shapedSurface(std::size_t slot) {
    if (shaped_[slot]) return shaped_[slot];
    const SharedSurface& plain = mesh_->surfaces[slot];
    std::shared_ptr<SurfaceData> shaped;
    for (const BlendShapeData& shape : plain->blendShapes) {
        // A weight of 25 gives a share of 0.25, so an offset of 0.04 moves the vertex by 0.01.
        const float share = blendShape(shape.name) / 100;
        if (share == 0) continue;
        // The copy waits for the first shape with a weight. If there is none, the slot holds the
        // plain surface itself and costs no memory.
        if (!shaped)
            shaped = std::make_shared<SurfaceData>(
                SurfaceData{{}, plain->vertices, plain->indices, {}, plain->farIndices, plain->middleIndices});
        for (std::size_t index = 0; index < shaped->vertices.size(); ++index) {
            shaped->vertices[index].position += shape.positions[index] * share;
            if (!shape.normals.empty()) shaped->vertices[index].normal += shape.normals[index] * share;
        }
    }
    return shaped_[slot] = shaped ? shaped : plain;
}

const mat4& MeshRenderer::toWorld() const { return space().matrix(); }

Bounds MeshRenderer::bounds() const {
    if (!mesh_) return {};
    // Without bones the resting box is simply moved into the world. With bones it would be wrong
    // once they move, so a box is put round each bone instead.
    if (bones_.empty()) return mesh_->bounds.transformed(toWorld());
    Bounds around;
    for (std::size_t index = 0; index < bones_.size(); ++index) {
        // A bone that moves no vertex of this mesh, or whose object is gone, must not widen the
        // box.
        if (mesh_->bones[index].reach == 0 || !bones_[index]) continue;
        const mat4& bone = bones_[index]->matrix();
        // The second column's length is the bone's scale along its y axis: a reach of 0.5 under a
        // scale of 2 spans 1 each way.
        const float reach = mesh_->bones[index].reach * glm::length(vec3(bone[1]));
        around.include(vec3(bone[3]) - reach);
        around.include(vec3(bone[3]) + reach);
    }
    return around;
}

namespace {

template <class Change>
bool changeMaterials(Object& object, std::string_view name, const Change& change) {
    bool found = false;
    for (MeshRenderer* renderer : object.allBelow<MeshRenderer>())
        for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
            // Every slot of that name changes, whereas ownMaterial by name stops at the first.
            if (!renderer->materials[slot] || renderer->materials[slot]->name != name) continue;
            change(renderer->ownMaterial(slot));
            found = true;
        }
    return found;
}

}  // namespace

bool setTint(Object& object, std::string_view material, Colour tint) {
    return changeMaterials(object, material, [&](Material& own) { own.tint = tint; });
}

bool setPicture(Object& object, std::string_view material, const Picture& picture) {
    return changeMaterials(object, material, [&](Material& own) { own.picture = picture; });
}

bool setBlendShape(Object& object, std::string_view shape, float weight) {
    bool found = false;
    // `|=` still calls the right-hand side once `found` is true, so no renderer is skipped.
    for (MeshRenderer* renderer : object.allBelow<MeshRenderer>()) found |= renderer->setBlendShape(shape, weight);
    return found;
}

Bounds drawnBounds(const Object& object) {
    Bounds all;
    for (const MeshRenderer* renderer : object.allBelow<MeshRenderer>(true))
        if (const Bounds own = renderer->bounds(); renderer->enabled() && !own.empty()) all.include(own);
    return all;
}

}  // namespace engine
