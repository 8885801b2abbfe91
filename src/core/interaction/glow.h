// The pulsing outline on what the player should use next.
#pragma once

#include "engine/render/material.h"
#include "engine/world/component.h"

namespace engine {
class MeshRenderer;
}

namespace bloom {

using namespace engine;

// Pulses the one glow material. A scene needs one, on the registry's `outlineAnimObject`.
class OutlineAnimation : public Component {
public:
    bool pingPong = false;
    float Speed = 1, current_Time = 0;
    OptionalRef<Object> Map_Item_Indicator;
    SCENE_FIELDS(pingPong, Speed, Map_Item_Indicator)

    int IsInvert = 1;  // brightening, or fading
    SharedMaterial GlowMaterial;

private:
    void onCreate() override;
    void onUpdate() override;
};

// The glow alone, for puzzles. It lights up on its first frame.
class GlowMaterialNew : public Component {
public:
    std::vector<Ref<Object>> all_Renders;  // every renderer on or below these glows; by default, below this object
    bool UseIndicator = false;
    OptionalRef<OutlineAnimation> _outAnim;  // where the glow comes from; the registry's, unless a scene says
    SCENE_FIELDS(all_Renders, UseIndicator, _outAnim)
    SCENE_OPERATIONS(Add_Glowing, Remove_Glowing)

    SharedMaterial _Glow;

    virtual void Add_Glowing();
    virtual void Remove_Glowing();
    bool glowing() const { return lit; }

protected:
    void findGlow();

private:
    void onStart() override {
        findGlow();
        Add_Glowing();
    }
    std::vector<MeshRenderer*> renderers() const;

    std::vector<Ref<MeshRenderer>> outlined;
    bool lit = false;
};

// The glow with a marker on the minimap. It lights up by itself once, on its first enabled frame.
class GlowingMaterial_Setting : public GlowMaterialNew {
public:
    bool scene3 = false;  // not even then
    SCENE_FIELDS_AFTER(GlowMaterialNew, scene3)

    Ref<Object> mapItem;

    void Add_Glowing() override;
    void Remove_Glowing() override;

private:
    void onEnable() override { findGlow(); }
    void onStart() override;
    void onDisable() override;
};

}  // namespace bloom
