/*
 * Grows potted plants and cut flowers out of a few shared shapes. Pot, leaves and vase are built
 * at one size, with the base at y = 0, and the furnishings scale, colour and combine them. Leaves
 * and fronds are made pointing along +z, each swept along its own rib, and then turned about the
 * upright axis by a fixed angle.
 */
#include <cmath>

#include "bake/models/decor/parts.h"

namespace bake {
namespace {

using namespace palette;

Mesh pot(Paint colour, int sides) {
    Mesh shape =
        lathe({{0.13F, 0}, {0.18F, 0.08F}, {0.2F, 0.24F}, {0.225F, 0.26F}, {0.22F, 0.305F}, {0.18F, 0.3F}}, sides, 1);
    // The soil is just a disc at 0.28, below the rim, so stems have to start under that height to
    // look planted.
    return shape.paint(colour.glossy(0.2F)).add(disc(0.19F, sides).paint(0x8a6450).at(0, 0.28F, 0));
}

// Leaves spiral out of the pot: the young ones stand tall in the middle and the old ones lean out.
Mesh foliage(int leaves, float lean, int steps) {
    Mesh all;
    for (int k = 0; k < leaves; ++k) {
        // With ten leaves and a lean of 0.75, age runs from 0.05 to 0.95: the first leaf rises to
        // about 1.06 and leans out 0.11, the last rises to 0.61 and leans out 0.39.
        const float age = (float(k) + 0.5F) / float(leaves), out = (0.12F + 0.42F * age) * lean,
                    up = 1.08F - 0.5F * age;
        const std::vector<vec3> rib{{0, 0.26F, 0.02F},
                                    {0, glm::mix(0.26F, up, 0.4F), out * 0.17F},
                                    {0, glm::mix(0.26F, up, 0.78F), out * 0.5F},
                                    {0, up + 0.06F, out * 1.05F}};
        const auto blade = [](float t) {
            // The leaf is a thin stalk up to t = 0.3 and then swells and closes again at the tip.
            // The outer max matters: rounding can leave the sine of pi just below zero, and a
            // fractional power of that is not a number.
            const float swell = std::max(std::sin(std::max(t - 0.3F, 0.F) / 0.7F * pi), 0.F);
            return vec2(0.008F * (1 - t) + 0.085F * std::pow(swell, 0.8F), 0.012F * (1.05F - t));
        };
        Mesh one =
            sweep([&](float t) { return spline(rib, t); }, blade, [](vec3) { return vec3(0, 1, -0.6F); }, 4, steps);
        // 137.5 degrees is the golden angle, which keeps successive leaves from lining up above
        // one another.
        all.add(one.paint(leaf.mixed(darkLeaf, scatter(k)).glossy(0.12F).glowing(0.3F)).turnY(float(k) * 137.5F));
    }
    return all;
}

Mesh vase(Paint colour) {
    return lathe({{0.035F, 0}, {0.058F, 0.06F}, {0.028F, 0.13F}, {0.036F, 0.155F}}, 10).paint(colour.glossy(0.4F));
}

}  // namespace

FURNISHING("decor/plant") {
    Model plant(pot(with.colour(clay), 12).add(foliage(10, 0.75F, 10)));
    // The collider takes in the pot and the lower middle, so the outer leaves overhang it and can
    // be brushed past.
    return plant.collider({-0.22F, 0, -0.22F}, {0.22F, 0.7F, 0.22F});
}

FURNISHING("decor/pot_plant") { return Model(pot(with.colour(white), 8).add(foliage(7, 1.3F, 6)).scale(0.28F)); }

FURNISHING("decor/palm") {
    // The uneven scale lifts the soil to 0.28 x 1.35 = 0.378, so the trunk's foot at 0.35 is
    // buried. The rim widens to 0.225 x 1.2 = 0.27, the collider's half width.
    Model palm(pot(with.colour(cream), 12).scale(1.2F, 1.35F, 1.2F));
    palm.add(ring(0.228F, 0.012F, 0.03F, 12, 4).paint(coral).at(0, 0.2F, 0));
    palm.add(tube({{0, 0.35F, 0}, {0.02F, 0.7F, 0}, {0, 1.12F, 0}}, {0.04F, 0.028F}, 6, 3).paint(walnut));
    for (int k = 0; k < 11; ++k) {
        // Droop goes from 0 to 10/11, and with it the tips sink from 1.7 to about 1.08 and reach
        // out from 0.3 to 0.53. All fronds start at 1.05, inside the trunk's top.
        const float droop = float(k) / 11, reach = 0.3F + 0.25F * droop;
        const std::vector<vec3> rib{{0, 1.05F, 0},
                                    {0, 1.45F - 0.22F * droop, reach * 0.35F},
                                    {0, 1.66F - 0.45F * droop, reach * 0.75F},
                                    {0, 1.7F - 0.68F * droop, reach}};
        // Squaring t moves the widest point out to about t = 0.71, nearer the tip than the stem.
        const auto blade = [](float t) { return vec2(0.004F + 0.08F * std::abs(std::sin(t * t * pi)), 0.008F); };
        Mesh frond =
            sweep([&](float t) { return spline(rib, t); }, blade, [](vec3) { return vec3(0, 1, -0.2F); }, 4, 8);
        palm.add(frond.paint(leaf.mixed(darkLeaf, droop).glowing(0.3F)).turnY(float(k) * 137.5F));
    }
    return palm.collider({-0.27F, 0, -0.27F}, {0.27F, 0.8F, 0.27F});
}

FURNISHING("decor/cactus") {
    Mesh body = ball({0.042F, 0.085F, 0.042F}, 8).at(0, 0.15F, 0);
    // Just the arm is mirrored, since the pairing is applied to it before it joins the body. The
    // paint then covers all three.
    body.add(ball({0.02F, 0.04F, 0.02F}, 6).turnZ(-35).at(0.048F, 0.17F, 0).pairX()).paint(darkLeaf.lighter(0.15F));
    return Model(body.add(ball(0.018F, 6).paint(coral).at(0, 0.238F, 0)).add(pot(with.colour(clay), 8).scale(0.3F)));
}

FURNISHING("decor/vase") {
    return Model(
        vase(with.colour(lilac)).add(ring(0.055F, 0.005F, 0.01F, 10, 4).paint(white).at(0, 0.06F, 0)).scale(1.5F));
}

FURNISHING("decor/flowers") {
    Model bunch(vase(with.colour(sky)));
    for (int k = 0; k < 5; ++k) {
        // Five tips turn by the golden angle at slightly different heights. The stems start at
        // 0.12, inside the vase's neck, and bend outwards on the way up.
        const vec3 tip = engine::turn(float(k) * 137.5F, axisUp) * vec3(0, 0.25F + 0.08F * scatter(k), 0.07F);
        bunch.add(tube({{0, 0.12F, 0}, tip * vec3(0.35F, 0.75F, 0.35F), tip}, {0.004F}, 3, 2).paint(darkLeaf));
        bunch.add(ball({0.027F, 0.034F, 0.027F}, 7).paint((k % 2 ? butter : coral).glowing(0.3F)).at(tip));
    }
    return bunch;
}

}  // namespace bake
