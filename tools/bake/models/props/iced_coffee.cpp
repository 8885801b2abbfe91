// Her iced coffee: a tall glass that starts as water and turns to coffee, a long spoon, and a bowl of ice from the
// fridge.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

const Paint ice = Paint(0xcdeeff, 0.9F, 0.3F);

// A cube of ice, a little melted at the corners.
Mesh iceCube(float size, int seed) {
    return box(size, size * 0.9F, size, size * 0.16F)
        .paint(ice)
        .glass(0.7F)
        .turnY(40 * scatter(seed))
        .turnX(12 * scatter(seed + 7));
}

}  // namespace

// `Water` fills it at first; `Coffee` rises in its place from the bottom, and `Ice` floats on top when it is added.
// The two drinks are surfaces named "drink", which a spoon may stir.
MODEL("props/iced_coffee_glass") {
    Model glass;
    glass.part("Water").add(lathe({{0, 0.012F}, {0.034F, 0.013F}, {0.04F, 0.13F}, {0, 0.13F}}, 14)
                                .paint(Paint(0x58b6ee, 0.8F, 0.2F))
                                .named("drink"));
    glass.movingPart("Coffee", {0, 0.012F, 0})
        .add(lathe({{0, 0.012F}, {0.034F, 0.013F}, {0.04F, 0.13F}, {0, 0.13F}}, 14)
                 .paint(Paint(0xb07a52, 0.7F))
                 .named("drink"))
        .add(disc(0.038F, 14).paint(Paint(0xe8c9a0, 0.6F)).at(0, 0.131F, 0).named("drink"));
    glass.part("Ice")
        .add(iceCube(0.03F, 1).at(-0.012F, 0.112F, 0.008F))
        .add(iceCube(0.028F, 2).at(0.014F, 0.116F, -0.006F))
        .add(iceCube(0.026F, 3).at(0.002F, 0.132F, 0.012F));
    glass.add(lathe({{0, 0}, {0.036F, 0}, {0.038F, 0.01F}, {0.045F, 0.16F}, {0.042F, 0.161F}, {0.034F, 0.01F}}, 14)
                  .paint(sky.lighter(0.5F).glossy(0.9F))
                  .glass(0.3F));
    glass.add(ring(0.045F, 0.0035F, 0, 14, 4).paint(white).at(0, 0.16F, 0));
    glass.add(ring(0.039F, 0.003F, 0.005F, 14, 4).paint(mint).at(0, 0.03F, 0));
    glass.spot("Mouth", {0, 0.16F, 0});
    return glass;
}

// A long spoon for tall glasses, bowl down; it stands on the tip of its bowl, with `Grip` up its handle.
MODEL("props/long_spoon") {
    Model spoon;
    spoon.add(ball({0.011F, 0.004F, 0.016F}, 8).paint(steel.lighter()).at(0, 0.006F, 0));
    spoon.add(rod({0, 0.01F, -0.004F}, {0, 0.2F, -0.01F}, 0.0028F, 0.0032F, 6).paint(steel.lighter()));
    spoon.add(rod({0, 0.17F, -0.009F}, {0, 0.21F, -0.011F}, 0.0055F, 0.005F, 8).paint(coral.glossy()));
    spoon.spot("Grip", {0, 0.18F, -0.01F});
    return spoon;
}

// A handful of cubes: what is about to go into the glass.
MODEL("props/ice_cubes") {
    Model cubes;
    cubes.add(iceCube(0.03F, 4).at(-0.016F, 0, 0.006F));
    cubes.add(iceCube(0.028F, 5).at(0.016F, 0, -0.008F));
    cubes.add(iceCube(0.026F, 6).at(0.002F, 0.022F, 0.004F));
    return cubes;
}

// A shallow mint bowl, heaped with ice.
MODEL("props/ice_bowl") {
    Model bowl;
    bowl.add(lathe({{0, 0},
                    {0.05F, 0.002F},
                    {0.085F, 0.03F},
                    {0.1F, 0.07F},
                    {0.094F, 0.072F},
                    {0.078F, 0.035F},
                    {0.045F, 0.012F},
                    {0, 0.012F}},
                   16)
                 .paint(mint.glossy(0.6F)));
    bowl.add(ring(0.099F, 0.005F, 0, 16, 4).paint(white).at(0, 0.071F, 0));
    for (int cube = 0; cube < 9; ++cube) {
        const float angle = float(cube) * 2.4F, reach = cube == 0 ? 0 : 0.03F + 0.025F * scatter(cube);
        bowl.add(iceCube(0.032F, cube + 10)
                     .at(reach * std::cos(angle), 0.055F + 0.025F * scatter(cube + 30), reach * std::sin(angle)));
    }
    bowl.spot("Grip", {0, 0.04F, 0});
    return bowl;
}

}  // namespace bake
