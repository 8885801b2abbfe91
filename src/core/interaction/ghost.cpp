#include "core/interaction/glow.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

// Shows a pale copy of a thing for as long as the place where it belongs glows.
class Ghost : public Component {
public:
    Ref<Object> copy;
    SCENE_FIELDS(copy)

private:
    void onLoad() override {
        for (MeshRenderer* renderer : copy->allBelow<MeshRenderer>())
            for (std::size_t slot = 0; slot < renderer->materials.size(); ++slot) {
                Material& material = renderer->ownMaterial(slot);
                material.transparent = true;
                material.tint.a = 0.5F;
            }
    }
    void onLateUpdate() override { copy->setActive(get<GlowMaterialNew>().glowing()); }
};
REGISTER_COMPONENT(Ghost)

}  // namespace bloom
