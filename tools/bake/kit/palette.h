// The colours of the doll's house. Nothing is grey or black: the darkest tone on furniture is plum.
#pragma once

#include "engine/base/math.h"

namespace bake {

using engine::axisForward;
using engine::axisRight;
using engine::axisUp;
using engine::Bounds;
using engine::mat3;
using engine::mat4;
using engine::pi;
using engine::Pose;
using engine::quat;
using engine::vec2;
using engine::vec3;
using engine::vec4;

// A colour with its finish. A plain 0xrrggbb converts to a matt one.
struct Paint {
    vec3 colour{1};
    float gloss = 0;
    float glow = 0;  // on scenery 1 is unlit; on figures 0.5 is skin

    constexpr Paint() = default;
    constexpr Paint(unsigned rgb, float gloss = 0, float glow = 0)  // NOLINT(google-explicit-constructor)
        : colour(float(rgb >> 16 & 255) / 255, float(rgb >> 8 & 255) / 255, float(rgb & 255) / 255),
          gloss(gloss),
          glow(glow) {}
    constexpr Paint(vec3 colour, float gloss = 0, float glow = 0)  // NOLINT(google-explicit-constructor)
        : colour(colour), gloss(gloss), glow(glow) {}

    constexpr Paint glossy(float amount = 0.5F) const { return {colour, amount, glow}; }
    constexpr Paint glowing(float amount = 1) const { return {colour, gloss, amount}; }
    Paint mixed(Paint other, float amount) const { return {colour + (other.colour - colour) * amount, gloss, glow}; }
    Paint lighter(float amount = 0.25F) const { return mixed(0xfffdf8, amount); }
    Paint darker(float amount = 0.15F) const { return mixed(0x5a4a5e, amount); }
};

namespace palette {

inline constexpr Paint cream{0xfff4e4}, white{0xfffdf8}, steel{0xcdd6e2, 0.6F}, plum{0x5a4a5e};
inline constexpr Paint coral{0xf5818a}, blush{0xffc4c0}, butter{0xffd97a}, mint{0x9fd6c4}, teal{0x5cbfb4};
inline constexpr Paint sky{0xa9d3ee}, lilac{0xc4b4e4}, denim{0x5f83b3};
inline constexpr Paint oak{0xe6b47e}, walnut{0xb97f56}, clay{0xe8906c}, brass{0xf0c060, 0.7F};
inline constexpr Paint leaf{0xa4dc84}, darkLeaf{0x5cb67c}, floorboard{0xeec398};

}  // namespace palette
}  // namespace bake
