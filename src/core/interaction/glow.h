// The pulsing outline on what the player should use next.
#pragma once

#include "engine/world/component.h"

namespace engine {
class MeshRenderer;
}

namespace bloom {

using namespace engine;

// Pulses the one glow material. A scene needs one, anywhere.
class OutlineAnimation : public Component {
    void onUpdate() override;

    int IsInvert = 1;
};

// The glow alone, for puzzles. It lights up on its first frame.
class GlowMaterialNew : public Component {
public:
    std::vector<Ref<Object>> all_Renders;  // every renderer on or below these glows; by default, below this object
    SCENE_FIELDS(all_Renders)
    SCENE_OPERATIONS(Add_Glowing, Remove_Glowing)

    virtual void Add_Glowing();
    virtual void Remove_Glowing();
    bool glowing() const { return lit; }

private:
    void onStart() override { Add_Glowing(); }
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
    void onStart() override;
    void onDisable() override;
};

}  // namespace bloom
