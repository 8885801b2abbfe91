#pragma once

#include "engine/render/model.h"
#include "engine/world/component.h"

namespace engine {

// Draws one node of a model; `model:` in a scene file adds one to every node that has surfaces.
// Disabling it hides that node alone. A skinned mesh follows its bones, which are objects, not its own object.
class MeshRenderer : public Component {
public:
    static constexpr std::size_t mostBones = 64;

    // One for each surface, shared with every other copy of the model. The glow material may follow them.
    std::vector<SharedMaterial> materials;

    void setMesh(std::shared_ptr<const Mesh> mesh, Object* modelRoot = nullptr, std::vector<Ref<Object>> bones = {});
    const Mesh* mesh() const { return mesh_.get(); }
    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }  // for whoever keeps what it worked out

    Material& ownMaterial(std::size_t slot = 0);   // no longer shared, so a change shows on this renderer alone
    Material* ownMaterial(std::string_view name);  // the first of that name, if there is one
    const Material* glow() const;                  // null unless it glows

    bool setBlendShape(std::string_view name, float weight);  // 0 to 100; false if the mesh has no such shape
    float blendShape(std::string_view name) const;

    Bounds bounds() const;  // in the world, as it stands now

    // For drawing and painting.
    const SharedSurface& shapedSurface(std::size_t slot);  // with its blend shapes applied
    const mat4& toWorld() const;
    const std::vector<Ref<Object>>& bones() const { return bones_; }
    const Object& space() const { return modelRoot_ && !bones_.empty() ? *modelRoot_ : object(); }

private:
    void onEnable() override;
    void onDisable() override;

    std::shared_ptr<const Mesh> mesh_;
    Ref<Object> modelRoot_;
    std::vector<Ref<Object>> bones_;
    std::map<std::string, float, std::less<>> weights_;
    std::vector<SharedSurface> shaped_;  // null where out of date
};

// These reach every renderer at or below an object, shown or not, and say whether any had that material or shape.
bool setTint(Object& object, std::string_view material, Colour tint);
bool setPicture(Object& object, std::string_view material, const Picture& picture);
bool setBlendShape(Object& object, std::string_view shape, float weight);
Bounds drawnBounds(const Object& object);  // of what is shown at or below it

}  // namespace engine
