#pragma once

#include "engine/world/component.h"

namespace engine {

// A soft shadow on the ground, which is at this object's height.
class BlobShadow : public Component {
public:
    float radius = 0.36F;
    Colour colour = Colour::hex(0x7a3f4e, 0.34F);
    OptionalRef<Object> follow;  // it lies under this, such as the hips, in place of its own object
    SCENE_FIELDS(radius, colour, follow)

    vec3 centre() const;

private:
    void onEnable() override;
    void onDisable() override;
};

}  // namespace engine
