#pragma once

#include "engine/ui/image.h"

namespace bloom {

using namespace engine;

// The floor plan of the scene's building, north up, with the player and everything that is marked on it.
// The plan is painted once, from the building's colliders, the first time that it is drawn.
class Minimap : public Widget {
public:
    Picture arrow, pin;
    SCENE_FIELDS(arrow, pin)

    void draw(Painter& painter, const Placement& placement, float alpha) override;

private:
    void paintPlan();

    Picture plan;
    Area ground;  // what the plan covers, in world x and z
};

// An object that shows on the minimap for as long as it is active.
class MapMarker : public Component {
    void onEnable() override;
    void onDisable() override;
};

std::vector<vec3> mapMarkers(World& world);
void placeMapMarker(Ref<Object>& marker, const Object& at);  // unless there is one already
void removeMapMarker(Ref<Object>& marker);

}  // namespace bloom
