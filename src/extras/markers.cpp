// Names that a scene may put on an object as a note to its designer. They do nothing.
#include "engine/world/component.h"

namespace bloom {

namespace {

class Marker : public engine::Component {};

[[maybe_unused]] const bool markersEntered = [] {
    for (const char* name : {"singletonClass", "panelAnim", "tabletAnimScript", "EmptyPlacesObjects", "FadeText",
                             "Tea_Cup_FillUp", "CheckForStandardAssets", "ScrollTest", "Dos_n_Donts", "Floor_Indicator",
                             "Drag_Object", "Ini_Dragable_Setting", "Level_Manager"})
        engine::ComponentType::enter(
            name, {&typeid(Marker), []() -> std::unique_ptr<engine::Component> { return std::make_unique<Marker>(); }});
    return true;
}();

}  // namespace

}  // namespace bloom
