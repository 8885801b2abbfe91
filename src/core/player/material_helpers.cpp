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
    Curve _Opecity_Flow_Curve;
    float Max_time_to_complete = 1;
    SCENE_FIELDS(_Renderer, _Opecity_Flow_Curve, Max_time_to_complete)

private:
    void onEnable() override { CurrentTime = 0; }
    void onUpdate() override {
        CurrentTime += deltaTime() / Max_time_to_complete;
        Material& material = *_Renderer->materials.at(0);
        material.transparent = true;
        material.tint.a = _Opecity_Flow_Curve.evaluate(CurrentTime);
    }

    float CurrentTime = 0;
};
REGISTER_COMPONENT(Matrials_FadingScript)

// Fades as it is scrubbed away, and goes when its health is exactly spent.
class Garbage_health : public Component {
public:
    float Health = 100;
    Event Health_Zero_Event, Health_Dec_Event;
    SCENE_FIELDS(Health, Health_Zero_Event, Health_Dec_Event)
    SCENE_OPERATIONS(TakeDamage)

    void TakeDamage(float Damage) {
        Health_Dec_Event.invoke();
        Health -= Damage;
        auto* renderer = tryGet<MeshRenderer>();
        if (Health < 0 || !renderer) return;
        Material& material = renderer->ownMaterial();
        material.transparent = true;
        material.tint.a = Health / 100;
        if (Health > 0) return;
        Health_Zero_Event.invoke();
        object().hide();
    }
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
