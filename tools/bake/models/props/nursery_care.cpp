// What caring for the newborn takes: her soother, a bib, fresh diapers and the makings of a bottle of formula.
#include <tuple>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// Faces +z: the teat points back, towards -z, into her mouth, and the ring handle is in front.
MODEL("props/soother") {
    Model soother;
    soother.add(slab(heartOutline(0.062F), 0.012F, 0.004F).paint(blush.glossy()).at(0, -0.027F, 0));
    soother.add(ball({0.013F, 0.011F, 0.02F}, 10).paint(Paint(0xffd8b0, 0.5F)).at(0, 0, -0.022F));
    soother.add(puck(0.011F, 0.012F, 0.004F, 12).turnX(90).paint(white.glossy()).at(0, 0, 0.012F));
    soother.add(ring(0.02F, 0.0045F, 0, 18, 5).turnX(90).paint(butter.glossy()).at(0, -0.016F, 0.014F));
    soother.spot("Grip", {0, -0.016F, 0.014F});
    return soother;
}

// A soft bib, lying flat; its ties meet at the top, towards -z.
MODEL("props/bib") {
    Model bib;
    Mesh cloth = slab(heartOutline(0.2F, 24), 0.006F, 0.003F).turnX(-90).turnY(180);
    bib.add(cloth.paint(white.mixed(blush, 0.35F)).pattern("cloth/hearts", 0.05F).at(0, 0.003F, 0.02F));
    bib.add(ring(0.04F, 0.007F, 0, 18, 5).paint(blush).scale(1, 0.5F, 1).at(0, 0.007F, -0.06F));
    bib.add(tube({{-0.03F, 0.008F, -0.085F}, {-0.055F, 0.008F, -0.11F}, {-0.08F, 0.008F, -0.1F}}, {0.006F, 0.004F})
                .paint(coral)
                .pairX());
    bib.spot("Grip", {0, 0.01F, 0.03F});
    return bib;
}

// Folded, with its tabs and a row of stars across the front.
MODEL("props/diaper") {
    Model diaper;
    diaper.add(cushion(0.2F, 0.05F, 0.14F, 14).paint(white).pattern("cloth/stars", 0.08F));
    diaper.add(box(0.2F, 0.012F, 0.03F, 0.005F).paint(sky).at(0, 0.042F, 0.05F));
    diaper.add(box(0.03F, 0.01F, 0.05F, 0.004F).paint(butter).at(0.09F, 0.046F, -0.02F).pairX());
    diaper.spot("Grip", {0, 0.025F, 0});
    return diaper;
}

// A round tin of formula with a lid and a label. Under the lid it is open, the powder a little below the rim, so that
// a scoop dips into it.
MODEL("props/formula_tin") {
    Model tin;
    tin.add(lathe({{0, 0},
                   {0.06F, 0},
                   {0.065F, 0.005F},
                   {0.065F, 0.145F},
                   {0.062F, 0.15F},
                   {0.059F, 0.148F},
                   {0.058F, 0.14F},
                   {0.057F, 0.128F},
                   {0, 0.126F}},
                  20)
                .paint(white.glossy()));
    tin.add(disc(0.0575F, 20).paint(cream).at(0, 0.127F, 0));
    tin.add(puck(0.066F, 0.07F, 0.004F, 20).paint(sky).pattern("cloth/dots", 0.05F).at(0, 0.035F, 0));
    tin.add(slab(heartOutline(0.05F), 0.01F).paint(coral).at(0, 0.075F, 0.064F));
    tin.part("Lid")
        .add(puck(0.068F, 0.025F, 0.008F, 20).paint(butter.glossy()).at(0, 0.145F, 0))
        .add(ball(0.014F, 8).paint(white).scale(1, 0.5F, 1).at(0, 0.172F, 0));
    tin.spot("Grip", {0, 0.075F, 0});
    tin.spot("Top", {0, 0.17F, 0});
    return tin;
}

// The scoop, held by its handle; the bowl is at the far end, along +z.
MODEL("props/measuring_spoon") {
    Model spoon;
    spoon.add(rod({0, 0, -0.06F}, {0, 0.005F, 0.035F}, 0.006F, 0.005F, 8).paint(mint.glossy()));
    spoon.add(lathe({{0, -0.016F}, {0.014F, -0.012F}, {0.02F, -0.002F}, {0.021F, 0}}, 14)
                  .paint(mint.glossy())
                  .at(0, 0.012F, 0.05F));
    spoon.add(ball(0.007F, 8).paint(white).at(0, 0, -0.062F));
    spoon.spot("Bowl", {0, 0.01F, 0.05F});
    return spoon;
}

// A little heap of formula for the scoop, and the fill of the feeder: water, then milk.
MODEL("props/formula_heap") {
    Model heap(ball({0.018F, 0.009F, 0.018F}, 10).paint(cream));
    return heap;
}

MODEL("props/feeder_fill") {
    Model fill;
    const std::vector<vec2> profile{{0, 0.006F},     {0.031F, 0.008F}, {0.035F, 0.026F},
                                    {0.032F, 0.07F}, {0.034F, 0.095F}, {0, 0.096F}};
    Model water(lathe(profile, 18).paint(Paint(0xcfeefc, 0.7F).glowing(0.3F)).glass(0.55F));
    Model milk(lathe(profile, 18).paint(Paint(0xfff8ea, 0.3F).glowing(0.35F)));
    fill.place("Water", water);
    fill.place("Milk", milk);
    return fill;
}

// The feeder in two: a clear bottle, so that water and milk show through it, and the teat on its screw ring, which
// comes off for the formula to go in. Together they stand 0.2 high.
MODEL("props/feeder_bottle") {
    Model bottle;
    Mesh body =
        lathe({{0, 0}, {0.034F, 0.004F}, {0.04F, 0.025F}, {0.036F, 0.07F}, {0.039F, 0.11F}, {0.028F, 0.132F}}, 20);
    bottle.add(body.paint(Paint(0xf4fbff, 0.6F)).glass(0.3F));
    bottle.add(ring(0.034F, 0.007F, 0, 20).paint(sky.glossy()).at(0, 0.008F, 0));
    for (const float y : {0.045F, 0.07F, 0.095F}) bottle.add(ring(0.038F, 0.0018F, 0, 20, 4).paint(sky).at(0, y, 0));
    bottle.spot("Mouth", {0, 0.132F, 0});
    bottle.spot("Grip", {0, 0.07F, 0});
    return bottle;
}

MODEL("props/feeder_teat") {
    Model teat;
    Mesh trim = puck(0.034F, 0.024F, 0.007F, 20).at(0, 0.126F, 0);
    trim.add(tube({{0.03F, 0.137F, 0}, {0.062F, 0.128F, 0}, {0.07F, 0.095F, 0}, {0.056F, 0.068F, 0}}, {0.007F, 0.006F})
                 .add(ball(0.0075F, 8).at(0.056F, 0.068F, 0))
                 .pairX());
    teat.add(trim.paint(sky.glossy()));
    teat.add(lathe({{0.025F, 0.148F}, {0.02F, 0.164F}, {0.008F, 0.177F}, {0.009F, 0.192F}, {0, 0.2F}}, 14)
                 .paint(Paint(0xffd0a0, 0.4F)));
    teat.spot("Grip", {0, 0.14F, 0});
    return teat;
}

// Dried milk on a feeder that wants washing: soft smears around the bottle's side.
MODEL("props/bottle_smudges") {
    Model smudges;
    const Paint dried = Paint(0xe9d6b0).mixed(cream, 0.2F);
    for (const auto& [angle, height, size] : {std::tuple{20.F, 0.05F, 1.F},
                                              {130.F, 0.09F, 0.8F},
                                              {250.F, 0.035F, 0.9F},
                                              {320.F, 0.1F, 0.7F},
                                              {80.F, 0.115F, 0.6F}})
        smudges.add(ball({0.014F * size, 0.02F * size, 0.006F}, 8).paint(dried).at(0, height, 0.039F).turnY(angle));
    return smudges;
}

// A soft muslin square, folded over her tummy while she is between diapers.
MODEL("props/muslin") {
    Model muslin;
    muslin.add(cushion(0.2F, 0.018F, 0.16F, 14).paint(white.mixed(sky, 0.3F)).pattern("cloth/stars", 0.06F));
    muslin.add(box(0.2F, 0.008F, 0.02F, 0.003F).paint(blush).at(0, 0.012F, 0.07F));
    return muslin;
}

}  // namespace bake
