#pragma once

#include "engine/paint/paintable_surface.h"

namespace engine {

// While a finger is down, paints whatever lies behind its tip as the main camera sees it.
class Brush : public Component {
public:
    OptionalRef<Object> tip;                      // its own object, unless set
    std::vector<Ref<PaintableSurface>> surfaces;  // every one that is on, unless some are named
    Picture picture;                              // repeated over the surface; with none, it rubs out
    float radius = 0.03F;
    float flow = 22;  // coats a second
    SCENE_FIELDS(tip, surfaces, picture, radius, flow)

private:
    void onDisable() override { last_.reset(); }
    void onLateUpdate() override;

    Bitmap pattern_;
    Picture patternOf_;
    std::optional<vec3> last_;
};

}  // namespace engine
