/*
 * Makes things glow by adding one shared material to their renderers, and takes it off again.
 * Because the material is shared, OutlineAnimation pulses everything lit by changing a single
 * alpha. Each component remembers the renderers it lit, and GlowingMaterial_Setting adds a map
 * marker to the same two calls.
 */
#include "core/interaction/glow.h"

#include <algorithm>

#include "core/services/minimap.h"
#include "core/services/reference_manager.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

REGISTER_COMPONENT(OutlineAnimation)
REGISTER_COMPONENT(GlowMaterialNew)
REGISTER_COMPONENT(GlowingMaterial_Setting)

void OutlineAnimation::onCreate() { GlowMaterial = glowMaterial(world()); }

void OutlineAnimation::onUpdate() {
    float& alpha = GlowMaterial->tint.a;
    // The step is per update, not per second: 25 of them lead from 0 to 0.75. The limits set the
    // direction rather than flip it, so overshooting cannot trap the value outside.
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

void GlowMaterialNew::findGlow() {
    if (!_outAnim)
        if (const auto registry = ReferenceManager::_instance(world()); registry && registry->outlineAnimObject)
            _outAnim = registry->outlineAnimObject->tryGet<OutlineAnimation>();
    // The fallback also covers an OutlineAnimation that has not been created yet and so has no
    // material.
    _Glow = _outAnim && _outAnim->GlowMaterial ? _outAnim->GlowMaterial : glowMaterial(world());
}

// It stops at the first renderer that glows already: the rest of a glowing thing glows too.
void GlowMaterialNew::Add_Glowing() {
    if (!_Glow) findGlow();
    lit = true;
    for (MeshRenderer* renderer : renderers()) {
        // A thing in a glowing drawer has its own time to shine.
        if (all_Renders.empty() && renderer->object().inParents<GlowMaterialNew>() != this) continue;
        // Compared by name, so a glow that another component added counts as well. lit stays true
        // even when this returns early.
        if (std::ranges::any_of(renderer->materials,
                                [](const SharedMaterial& m) { return m && m->name == glowMaterialName; })) {
            log::debug("Already have Glowing Material");
            return;
        }
        renderer->materials.push_back(_Glow);
        outlined.emplace_back(renderer);
    }
}

void GlowMaterialNew::Remove_Glowing() {
    lit = false;
    if (!_Glow) findGlow();
    if (const auto first = renderers(); !first.empty())
        for (const auto& marker : first.front()->object().children())
            if (marker->name == "MiniMapIndicator") marker->destroy(1);
    // Only renderers lit by this component are restored, and those destroyed since are skipped.
    // Emptying the list first makes a second call harmless.
    for (const auto& renderer : std::exchange(outlined, {}))
        if (renderer) std::erase(renderer->materials, _Glow);
}

void GlowingMaterial_Setting::onStart() {
    if (!scene3) Add_Glowing();
}

// Only the marker goes; the renderers keep their glow. Enabling again does not bring the marker
// back, since onStart runs once.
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
