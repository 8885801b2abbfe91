#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/model_data.h"
#include "engine/render/picture.h"

namespace engine {

// How a surface looks. A pixel is the vertex colour times the tint, with the picture laid over it by its alpha.
struct Material {
    std::string name;
    Picture picture;
    Colour tint;
    Shading shading = Shading::scenery;
    bool transparent = false;
    bool twoSided = false;
    vec2 pictureOffset{0}, pictureScale{1};  // slide and repeat the picture: running water, a moving belt
};

using SharedMaterial = std::shared_ptr<Material>;
// Written as a map of the fields above, or as `GlowShader`.
void readField(const Value& value, SharedMaterial& material);

// Appended to a renderer's materials, a material of this name outlines it in its tint and pulses with the tint's alpha.
inline constexpr std::string_view glowMaterialName = "GlowShader";
SharedMaterial glowMaterial(World& world);  // the one that all glowing things share

// Replaces the tint or picture of every material of one name, now and in scenes to come: a chosen skin or outfit.
struct Restyle {
    std::optional<Colour> tint;
    std::optional<Picture> picture;
};
Restyle& restyle(World& world, const std::string& materialName);

}  // namespace engine
