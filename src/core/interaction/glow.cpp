#include "core/interaction/glow.h"

#include <algorithm>

#include "core/services/minimap.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

REGISTER_COMPONENT(OutlineAnimation)
REGISTER_COMPONENT(GlowMaterialNew)
REGISTER_COMPONENT(GlowingMaterial_Setting)

void OutlineAnimation::onUpdate() {
    float& alpha = glowMaterial(world())->tint.a;
    alpha += float(IsInvert) * 0.03F;
    if (alpha <= 0) IsInvert = 1;
    if (alpha >= 0.75F) IsInvert = -1;
}

std::vector<MeshRenderer*> GlowMaterialNew::renderers() const {
    if (all_Renders.empty()) return object().allBelow<MeshRenderer>();
    std::vector<MeshRenderer*> found;
    for (const auto& part : all_Renders)
        for (MeshRenderer* renderer : part->allBelow<MeshRenderer>()) found.push_back(renderer);
    return found;
}

void GlowMaterialNew::Add_Glowing() {
    const SharedMaterial glow = glowMaterial(world());
    lit = true;
    for (MeshRenderer* renderer : renderers()) {
        // A thing in a glowing drawer has its own time to shine.
        const bool anothers = all_Renders.empty() && renderer->object().inParents<GlowMaterialNew>() != this;
        if (anothers || std::count(renderer->materials.begin(), renderer->materials.end(), glow) > 0) continue;
        renderer->materials.push_back(glow);
        outlined.emplace_back(renderer);
    }
}

void GlowMaterialNew::Remove_Glowing() {
    lit = false;
    for (const auto& renderer : std::exchange(outlined, {}))
        if (renderer) std::erase(renderer->materials, glowMaterial(world()));
}

void GlowingMaterial_Setting::onStart() {
    if (!scene3) Add_Glowing();
}

void GlowingMaterial_Setting::onDisable() { removeMapMarker(mapItem); }

void GlowingMaterial_Setting::Add_Glowing() {
    placeMapMarker(mapItem, object());
    GlowMaterialNew::Add_Glowing();
}

void GlowingMaterial_Setting::Remove_Glowing() {
    removeMapMarker(mapItem);
    GlowMaterialNew::Remove_Glowing();
}

}  // namespace bloom
