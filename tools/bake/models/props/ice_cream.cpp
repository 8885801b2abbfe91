// A treat from the fridge: a cup of three scoops with a wafer, and a little spoon to eat them with.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

MODEL("props/ice_cream_cup") {
    Model cup(
        lathe({{0.04F, 0}, {0.045F, 0.004F}, {0.062F, 0.07F}, {0.066F, 0.078F}, {0.058F, 0.076F}, {0, 0.06F}}, 16, 1)
            .paint(sky.glossy(0.4F)));
    cup.add(ring(0.063F, 0.005F, 0.003F, 16, 4).paint(white).at(0, 0.076F, 0));
    cup.add(slab(heartOutline(0.03F), 0.003F, 0.001F).paint(coral).turnX(14).at(0, 0.036F, 0.054F));
    // Strawberry, vanilla and mint, each with a soft drip over its edge.
    const struct {
        vec3 at;
        Paint colour;
    } scoops[] = {{{-0.024F, 0.085F, 0.012F}, blush}, {{0.026F, 0.086F, 0.008F}, cream}, {{0, 0.112F, -0.012F}, mint}};
    for (const auto& scoop : scoops) {
        cup.add(ball(0.036F, 12).scale(1, 0.85F, 1).paint(scoop.colour.glossy(0.25F)).at(scoop.at));
        cup.add(
            ball({0.012F, 0.018F, 0.012F}, 6).paint(scoop.colour.glossy(0.25F)).at(scoop.at + vec3(0, -0.018F, 0.03F)));
    }
    cup.add(box(0.018F, 0.07F, 0.008F, 0.003F).paint(butter).turnZ(-18).at(0.03F, 0.1F, -0.02F));
    cup.add(ball(0.009F, 6).paint(coral.glossy(0.6F)).at(0, 0.146F, -0.01F));
    return cup;
}

// Lies along +z, the bowl of the spoon forward.
MODEL("props/ice_cream_spoon") {
    Model spoon(rod({0, 0, -0.08F}, {0, 0.004F, 0.03F}, 0.006F, 0.005F, 6).paint(coral.glossy()));
    spoon.add(ball({0.014F, 0.004F, 0.02F}, 8).paint(steel.glossy(0.8F)).at(0, 0.007F, 0.05F));
    spoon.add(ball({0.008F, 0.004F, 0.01F}, 6).paint(blush).at(0, 0.011F, 0.05F));
    return spoon;
}

}  // namespace bake
