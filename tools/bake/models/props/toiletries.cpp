// Her things in the washroom and beside the bed.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

MODEL("props/body_spray") {
    Model spray;
    spray.add(lathe({{0, 0}, {0.036F, 0.003F}, {0.046F, 0.05F}, {0.038F, 0.11F}, {0.02F, 0.135F}})
                  .gradient(lilac.glossy(), blush.glossy()));
    spray.add(puck(0.023F, 0.025F, 0.006F).paint(brass).at(0, 0.13F, 0));
    spray.add(puck(0.016F, 0.028F, 0.007F).paint(white).at(0, 0.153F, 0));
    spray.add(rod({0, 0.17F, 0}, {0, 0.17F, 0.022F}, 0.005F).paint(coral));
    // The flower is built lying flat, because `around` copies the petal about the upright axis.
    // Only then is it stood up to face +z and set against the belly of the bottle, with its twin
    // behind.
    Mesh flower = ball({0.011F, 0.004F, 0.011F}, 6).paint(white).at(0, 0, 0.015F).around(5);
    flower.add(ball({0.009F, 0.007F, 0.009F}, 6).paint(butter));
    spray.add(flower.turnX(90).at(0, 0.06F, 0.043F).pairZ());
    // The rod ends at z = 0.022, and the spot is 3 mm in front of it.
    spray.spot("Nozzle", {0, 0.17F, 0.025F});
    return spray;
}

MODEL("props/lotion") {
    Model lotion;
    lotion.add(box(0.095F, 0.15F, 0.06F, 0.026F).paint(mint.glossy()));
    // The label goes right through the bottle: 0.064 against a depth of 0.06 shows 2 mm at front
    // and back. The heart, at 0.068, stands out 2 mm more.
    lotion.add(slab(roundedRectangle(0.06F, 0.08F, 0.02F), 0.064F).paint(cream).at(0, 0.072F, 0));
    lotion.add(slab(heartOutline(0.036F), 0.068F).paint(coral).at(0, 0.072F, 0));
    lotion.add(puck(0.018F, 0.02F, 0.005F).paint(white).at(0, 0.148F, 0));
    lotion.add(rod({0, 0.16F, 0}, {0, 0.195F, 0}, 0.007F).paint(white));
    lotion.add(box(0.026F, 0.015F, 0.06F, 0.007F).paint(coral.glossy()).at(0, 0.19F, 0.016F));
    return lotion;
}

// A pump of hand soap by the basin, with bubbles on its label.
MODEL("props/hand_soap") {
    Model soap;
    soap.add(lathe({{0, 0}, {0.034F, 0.002F}, {0.036F, 0.09F}, {0.02F, 0.11F}}).paint(sky.glossy()));
    soap.add(puck(0.016F, 0.012F, 0.004F).paint(white).at(0, 0.108F, 0));
    soap.add(rod({0, 0.118F, 0}, {0, 0.14F, 0}, 0.006F).paint(white));
    soap.add(box(0.022F, 0.012F, 0.05F, 0.006F).paint(white.glossy()).at(0, 0.138F, 0.014F));
    for (int bubble = 0; bubble < 3; ++bubble)
        soap.add(ball(0.007F + 0.003F * float(bubble), 8)
                     .paint(white)
                     .at(-0.01F + 0.012F * float(bubble), 0.03F + 0.02F * float(bubble % 2), 0.034F));
    soap.spot("Nozzle", {0, 0.14F, 0.04F});
    return soap;
}

MODEL("props/toothbrush") {
    Model brush;
    brush.add(
        lathe({{0, 0}, {0.011F, 0.006F}, {0.014F, 0.06F}, {0.007F, 0.14F}, {0.007F, 0.17F}}, 8).paint(teal.glossy()));
    brush.add(box(0.024F, 0.05F, 0.011F, 0.005F).paint(teal.glossy()).at(0, 0.165F, 0));
    brush.add(box(0.02F, 0.042F, 0.018F, 0.004F).paint(white).at(0, 0.169F, 0.012F));
    brush.add(ring(0.013F, 0.003F, 0, 10, 4).paint(butter).at(0, 0.05F, 0).repeat(3, {0, 0.012F, 0}));
    brush.spot("Bristles", {0, 0.19F, 0.02F});
    return brush;
}

// It stands on its cap.
MODEL("props/toothpaste") {
    Model paste;
    // Squeezes the tube towards its end: nothing changes up to y = 0.03, and from there to 0.16 x
    // grows to 1.35 times and z shrinks to 0.12 times. A radius of 0.024 becomes 0.0324 across and
    // 0.0029 deep.
    const auto pinch = [](Vertex& vertex) {
        const float up = engine::clamp01((vertex.position.y - 0.03F) / 0.13F);
        vertex.position.x *= 1 + 0.35F * up;
        vertex.position.z *= 1 - 0.88F * up;
    };
    paste.add(puck(0.021F, 0.028F, 0.005F).paint(coral.glossy()));
    paste.add(lathe({{0.012F, 0.026F}, {0.024F, 0.036F}, {0.024F, 0.16F}, {0, 0.161F}}, 12, 1)
                  .paint(white.glossy())
                  .each(pinch));
    // The label gets the same squeeze as the tube. Its radius is larger before that, 0.027 against
    // 0.024, and so it stays outside.
    paste.add(lathe({{0.027F, 0.07F}, {0.027F, 0.115F}}, 12, 1).paint(sky.glossy()).each(pinch));
    return paste;
}

MODEL("props/slippers") {
    Mesh slipper = ball({0.055F, 0.016F, 0.115F}).paint(cream).at(0, 0.016F, 0);
    slipper.add(ball({0.056F, 0.048F, 0.072F}).paint(blush).at(0, 0.03F, 0.045F));
    slipper.add(ball(0.024F, 8).paint(white).at(0, 0.078F, 0.065F));
    // Both slippers come from one mesh, turned about its own middle before it moves to x = 0.07.
    // In the other order the turn would swing it around the origin instead.
    return Model(slipper.turnY(7).at(0.07F, 0, 0).pairX());
}

}  // namespace bake
