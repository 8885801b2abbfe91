// Components that fade or blank what is drawn. Only scene files name them.
#include "engine/assets/bitmap.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"

namespace bloom {

using namespace engine;

// Runs a shared material's opacity along a curve, so every copy of the model fades together.
class Matrials_FadingScript : public Component {
public:
    Ref<MeshRenderer> _Renderer;
    SharedMaterial Material_Instance;  // the renderer's shared one unless set: all who share it fade together
    Curve _Opecity_Flow_Curve;
    float Max_time_to_complete = 1;
    SCENE_FIELDS(_Renderer, Material_Instance, _Opecity_Flow_Curve, Max_time_to_complete)

private:
    void onEnable() override {
        if (!Material_Instance && !_Renderer->materials.empty()) Material_Instance = _Renderer->materials.front();
        CurrentTime = 0;
        if (Material_Instance) this_color = Material_Instance->tint;
    }
    void onUpdate() override {
        if (!Material_Instance) return;
        CurrentTime += deltaTime() / Max_time_to_complete;
        CurveValue = _Opecity_Flow_Curve.evaluate(CurrentTime);
        Material_Instance->transparent = true;
        Material_Instance->tint = this_color;
        Material_Instance->tint.a = CurveValue;
    }

    float CurrentTime = 0, CurveValue = 0;
    Colour this_color;
};
REGISTER_COMPONENT(Matrials_FadingScript)

// Fades as it is scrubbed away, and goes when its health is exactly spent.
class Garbage_health : public Component {
public:
    float Health = 100;
    Event Health_Zero_Event, Health_Dec_Event;
    SCENE_FIELDS(Health, Health_Zero_Event, Health_Dec_Event)
    SCENE_OPERATIONS(TakeDamage)

    float LastHealth = 100;

    void TakeDamage(float Damage) {
        Health_Dec_Event.invoke();
        Health -= Damage;
        if (Health < 0 || !_Material) return;
        _Material->transparent = true;
        _Material->tint.a = Health / 100;
        if (Health > 0) return;
        Health_Zero_Event.invoke();
        object().hide();
    }

private:
    void onStart() override {
        _renderer = tryGet<MeshRenderer>();
        if (_renderer) _Material = &_renderer->ownMaterial();
    }

    OptionalRef<MeshRenderer> _renderer;
    Material* _Material = nullptr;
};
REGISTER_COMPONENT(Garbage_health)

// Blanks its masks, one a frame.
class ResetMask : public Component {
public:
    std::vector<Picture> Mask;
    SCENE_FIELDS(Mask)
    SCENE_OPERATIONS(Reset)

    void Reset() { i = 0; }

private:
    void onUpdate() override {
        if (i >= Mask.size()) return;
        Bitmap& mask = Mask[i++].edit();
        mask = Bitmap(mask.width, mask.height);
    }

    std::size_t i = 0;
};
REGISTER_COMPONENT(ResetMask)

}  // namespace bloom
