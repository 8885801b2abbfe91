// What goes into the dishwasher, what sticks to it, and the dishwasher's own rack.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// Left over on a plate or in a bowl; hidden once the wash is done.
MODEL("props/food_smear") {
    Model smear;
    // Each blob is shifted out first and turned afterwards, which swings it round the middle to 0,
    // 131, 262 and 33 degrees. Its centre is lower than its half height, so it sinks slightly into
    // the surface and leaves no gap.
    for (int blob = 0; blob < 4; ++blob)
        smear.add(ball({0.016F + 0.016F * scatter(blob), 0.005F, 0.018F}, 8)
                      .paint(blob % 2 ? clay : butter.darker(0.2F))
                      .at(0.015F + 0.03F * scatter(blob + 3), 0.004F, 0)
                      .turnY(float(blob) * 131));
    smear.add(ball({0.01F, 0.006F, 0.01F}, 6).paint(darkLeaf).at(-0.03F, 0.005F, 0.02F));
    return smear;
}

MODEL("props/bowl") {
    // The profile climbs the outside, crosses the lip between radius 0.085 and 0.078 and comes
    // down the inside to the axis, so the bowl is hollow with a floor 0.014 thick. The white ring
    // at 0.082 covers that lip.
    Model bowl(
        lathe({{0, 0}, {0.04F, 0}, {0.045F, 0.008F}, {0.085F, 0.06F}, {0.078F, 0.062F}, {0.04F, 0.016F}, {0, 0.014F}},
              20, 2)
            .paint(sky.glossy()));
    bowl.add(ring(0.082F, 0.005F, 0, 20, 4).paint(white).at(0, 0.06F, 0));
    bowl.add(ring(0.071F, 0.003F, 0, 20, 4).paint(coral).at(0, 0.045F, 0));
    return bowl;
}

MODEL("props/tumbler") {
    Model glass(lathe({{0, 0}, {0.036F, 0}, {0.042F, 0.12F}, {0.038F, 0.12F}, {0.032F, 0.012F}, {0, 0.012F}}, 16, 1)
                    .paint(sky.lighter(0.5F).glossy(0.9F))
                    .glass(0.45F));
    glass.add(ring(0.04F, 0.004F, 0.006F, 16, 4).paint(mint).at(0, 0.09F, 0));
    return glass;
}

// Cutlery lies flat, its handle towards -z.
MODEL("props/cutlery_fork") {
    // The scale flattens the handle and also lowers it, because it works from y = 0: the centre
    // line drops from 0.008 to 0.004. Allow for this when moving the handle or the coral grip,
    // which is scaled by 0.6.
    Model fork(rod({0, 0.008F, -0.11F}, {0, 0.008F, 0.03F}, 0.011F, 0.006F, 6).scale(1, 0.5F, 1).paint(steel));
    fork.add(box(0.03F, 0.006F, 0.03F, 0.003F).paint(steel).at(0, 0.005F, 0.045F));
    // Four prongs 0.009 apart span 0.027, so starting at -0.0135 centres them. They begin at z =
    // 0.06, where the head ends.
    fork.add(rod({0, 0, 0}, {0, 0, 0.045F}, 0.003F, 0.0015F, 4)
                 .paint(steel)
                 .repeat(4, {0.009F, 0, 0})
                 .at(-0.0135F, 0.008F, 0.06F));
    fork.add(rod({0, 0.009F, -0.11F}, {0, 0.009F, -0.05F}, 0.013F, 0.012F, 8).scale(1, 0.6F, 1).paint(coral));
    return fork;
}

MODEL("props/cutlery_spoon") {
    Model spoon(rod({0, 0.008F, -0.11F}, {0, 0.008F, 0.03F}, 0.011F, 0.006F, 6).scale(1, 0.5F, 1).paint(steel));
    // The bowl reaches back to z = 0.026, behind the handle's end at 0.03, so the two overlap
    // without a gap.
    spoon.add(ball({0.024F, 0.008F, 0.034F}, 10).paint(steel).at(0, 0.009F, 0.06F));
    spoon.add(rod({0, 0.009F, -0.11F}, {0, 0.009F, -0.05F}, 0.013F, 0.012F, 8).scale(1, 0.6F, 1).paint(teal));
    return spoon;
}

// Pulled out on the open door: a frame of rods with rows of tines for plates and an open basket for the rest.
MODEL("props/dish_rack") {
    constexpr float width = 0.52F, depth = 0.5F, height = 0.1F;
    Model rack;
    Mesh frame = rod({-width / 2, height, -depth / 2}, {width / 2, height, -depth / 2}, 0.006F, 0, 5);
    frame.add(rod({-width / 2, height, depth / 2}, {width / 2, height, depth / 2}, 0.006F, 0, 5));
    frame.add(rod({-width / 2, height, -depth / 2}, {-width / 2, height, depth / 2}, 0.006F, 0, 5).pairX());
    // Seven bars have six gaps, hence the division by 6: the first and last land exactly under the
    // front and back rails.
    for (int bar = 0; bar < 7; ++bar) {
        const float z = -depth / 2 + depth * float(bar) / 6;
        frame.add(rod({-width / 2, 0.01F, z}, {width / 2, 0.01F, z}, 0.005F, 0, 4));
    }
    // Each of these five bars also gets an upright at both ends, which ties the floor at 0.01 to
    // the rail at 0.1.
    for (int bar = 0; bar < 5; ++bar) {
        const float x = -width / 2 + width * float(bar) / 4;
        frame.add(rod({x, 0.01F, -depth / 2}, {x, 0.01F, depth / 2}, 0.005F, 0, 4));
        frame.add(rod({x, 0.01F, -depth / 2}, {x, height, -depth / 2}, 0.005F, 0, 4));
        frame.add(rod({x, 0.01F, depth / 2}, {x, height, depth / 2}, 0.005F, 0, 4));
    }
    rack.add(frame.paint(white.glossy(0.4F)));
    Mesh tines;
    // The rows stand at z = -0.17 and -0.07, which leaves the front half of the rack free. Their
    // tips, at 0.085, stay below the rail.
    for (int row = 0; row < 2; ++row)
        for (int tine = 0; tine < 9; ++tine)
            tines.add(
                rod({-0.2F + 0.05F * float(tine), 0.01F, 0}, {-0.2F + 0.05F * float(tine), 0.085F, 0}, 0.004F, 0, 4)
                    .at(0, 0, -0.17F + 0.1F * float(row)));
    rack.add(tines.paint(teal));
    rack.add(puck(0.016F, 0.012F, 0.004F, 8).turnZ(90).paint(coral).at(0.27F, 0.07F, 0.2F).pairX());
    return rack;
}

// Hooks on to the rack's front: a little open basket that forks and spoons stand in.
MODEL("props/cutlery_basket") {
    constexpr float width = 0.16F, depth = 0.1F, height = 0.12F;
    Mesh wires;
    // Uprights stand only along the two long sides; the short sides are closed just by the rails
    // below.
    for (int bar = 0; bar < 5; ++bar) {
        const float x = -width / 2 + width * float(bar) / 4;
        wires.add(rod({x, 0, -depth / 2}, {x, height, -depth / 2}, 0.004F, 0, 4));
        wires.add(rod({x, 0, depth / 2}, {x, height, depth / 2}, 0.004F, 0, 4));
    }
    // One pass makes the hoop at the floor and the next the hoop at the rim; each rod is built on
    // one side and mirrored to the other.
    for (const float y : {0.005F, height}) {
        wires.add(rod({-width / 2, y, -depth / 2}, {width / 2, y, -depth / 2}, 0.005F, 0, 4).pairZ());
        wires.add(rod({-width / 2, y, -depth / 2}, {-width / 2, y, depth / 2}, 0.005F, 0, 4).pairX());
    }
    Model basket(wires.paint(teal));
    basket.add(box(width, 0.006F, depth, 0.003F).paint(white).at(0, 0, 0));
    basket.add(ring(0.012F, 0.004F, 0, 8, 4).turnX(90).paint(coral).at(0, height, depth / 2 + 0.01F));
    return basket;
}

}  // namespace bake
