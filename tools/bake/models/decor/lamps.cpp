/*
 * Builds the lamps, from glowing paint and not from light sources. The standing, table and wall
 * lamps put one shared shade on different supports, while the ceiling lamp and the pendant have
 * bodies of their own and hang down from an origin at the ceiling. The caller's colour goes to the
 * shade or its rim, and the lit parts share one pale paint.
 */
#include "bake/models/decor/parts.h"

namespace bake {
namespace {

using namespace palette;

constexpr Paint lamplight{0xfffbe8, 0, 1};

// Its lower rim is at y = 0.
Mesh shade(Paint colour, float radius, float height) {
    // The profile narrows to 0.6 of the radius and then runs in to the axis, which closes the top.
    // The bottom stays open until the flipped disc, facing down just above the rim, fills it with
    // light.
    Mesh cloth = lathe({{radius, 0}, {radius * 0.6F, height}, {0, height}}, 14, 1);
    cloth.gradient(colour.lighter(0.4F).glowing(0.85F), colour.glowing(0.6F));
    cloth.add(ring(radius, radius * 0.05F, 0, 14, 3).paint(white.glowing(0.7F)));
    return cloth.add(disc(radius, 14).flip().paint(lamplight).at(0, 0.004F, 0));
}

}  // namespace

FURNISHING("decor/floor_lamp") {
    Model lamp(puck(0.16F, 0.035F, 0.015F, 14).add(tube({{0, 0, 0}, {0, 1.3F, 0}}, {0.016F}, 6, 2)).paint(oak));
    // The shade starts at 1.25, so the pole's end at 1.3 is hidden inside. The collider stops at
    // 0.9, below the shade.
    lamp.add(ball(0.035F, 7).paint(brass).at(0, 0.8F, 0)).add(shade(with.colour(blush), 0.23F, 0.3F).at(0, 1.25F, 0));
    return lamp.collider({-0.15F, 0, -0.15F}, {0.15F, 0.9F, 0.15F});
}

FURNISHING("decor/table_lamp") {
    Model lamp(lathe({{0.05F, 0}, {0.075F, 0.07F}, {0.025F, 0.16F}, {0.012F, 0.22F}}, 10).paint(white.glossy()));
    return lamp.add(shade(with.colour(butter), 0.13F, 0.17F).at(0, 0.2F, 0));
}

FURNISHING("decor/wall_lamp") {
    // The plate's back is at z = -0.14, where the wall is; the arm brings the shade out over the
    // origin, and its radius of 0.11 clears the wall.
    Mesh bracket = puck(0.05F, 0.02F, 0.008F, 10).turnX(90).at(0, 0.05F, -0.14F);
    bracket.add(tube({{0, 0.05F, -0.13F}, {0, 0.02F, -0.04F}, {0, 0.13F, 0}}, {0.01F}, 5, 5));
    return Model(bracket.paint(brass).add(shade(with.colour(butter), 0.11F, 0.15F).at(0, 0.12F, 0)));
}

FURNISHING("decor/ceiling_lamp") {
    Model lamp(ring(0.26F, 0.03F, 0.035F, 16, 4).paint(with.colour(butter).glowing(0.6F)).at(0, -0.02F, 0));
    lamp.add(lathe({{0, -0.13F}, {0.13F, -0.115F}, {0.22F, -0.07F}, {0.25F, -0.02F}}, 16, 1).paint(lamplight));
    return lamp.collider({-0.29F, -0.14F, -0.29F}, {0.29F, 0, 0.29F});  // as the pendant's
}

FURNISHING("decor/pendant") {
    // The cord ends at -0.45, a little inside the dome, whose top is at -0.62 + 0.19 = -0.43.
    Model lamp(tube({{0, -0.45F, 0}, {0, 0, 0}}, {0.007F}, 4, 1).add(ball({0.06F, 0.035F, 0.06F}, 8)).paint(brass));
    Mesh dome =
        lathe({{0.2F, 0}, {0.17F, 0.1F}, {0.09F, 0.17F}, {0, 0.19F}}, 14, 1).paint(with.colour(coral).glowing(0.55F));
    dome.add(ring(0.2F, 0.01F, 0, 14, 3).paint(white.glowing(0.7F)))
        .add(disc(0.2F, 14).flip().add(ball(0.06F, 8)).paint(lamplight));
    // Solid, so that the follow camera, looking down into the middle of a room, gives way rather than enter the dome.
    return lamp.add(dome.at(0, -0.62F, 0)).collider({-0.2F, -0.64F, -0.2F}, {0.2F, -0.42F, 0.2F});
}

}  // namespace bake
