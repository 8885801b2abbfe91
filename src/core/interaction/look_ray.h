#pragma once

#include "engine/physics/physics.h"

namespace bloom {

using namespace engine;

// Gives its object a name that shows while it is looked at.
class IndicationNameScript : public Component {
public:
    std::string DisplayName;
    SCENE_FIELDS(DisplayName)
};

// What the look ray needs of a drink ("consumable") or a snack ("fConsumable").
class Consumable {
public:
    virtual ~Consumable() = default;
    virtual void activateObject() = 0;
};

// What the look ray needs of the level that teaches the controls.
class LookTutorial {
public:
    virtual ~LookTutorial() = default;
    OptionalRef<Object> touchHighlight, actionHighlight;
};

// The ray through the centre dot. It offers the action button for what it meets, going by the tag alone, and hands
// that thing the press. Doors and drawers use a press up; after a pick or a placing it stays pending until the ray
// meets nothing usable.
class raycastModule : public Component {
public:
    float Ray_length = 4;
    LayerMask _layerMask;
    Ref<Object> actionButton, statusText;
    OptionalRef<LookTutorial> _l1;
    SCENE_FIELDS(Ray_length, _layerMask, actionButton, statusText, _l1)
    SCENE_OPERATIONS(actionBool)

    bool clicked = false;
    Ref<Object> Main_Camera;  // where the ray starts and looks: this object
    std::optional<RayHit> _raycastHit;

    void actionBool() { clicked = true; }
    Object* target() const { return usable.get(); }  // what a press would act on
    vec3 targetPoint() const { return _raycastHit ? _raycastHit->point : vec3(0); }

private:
    void onCreate() override { becomeCurrent(); }
    void onStart() override { Main_Camera = object(); }
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override;
    void becomeCurrent();
    void showName(const Object* seen);
    void giveTutorialHint();

    Ref<Object> usable;
    bool tuts = false;
};

bool isActionTag(std::string_view tag);
bool takePress(World& world);  // whether one was pending on the look ray in use
Ref<raycastModule> currentRay(World& world);

}  // namespace bloom
