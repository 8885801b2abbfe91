// What the two of them take along when they leave the house.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// They hang from their ring, which is at the origin, so they suit a hook and a hand alike.
MODEL("props/car_keys") {
    Model keys;
    // A ring lies flat as built, so it is stood upright here. Its centre is 0.02 down and its
    // radius 0.03, so the origin falls just inside the top of the hoop, where a hook would bear.
    keys.add(ring(0.03F, 0.005F, 0, 14, 5).paint(brass).turnX(90).at(0, -0.02F, 0));
    Mesh fob = box(0.055F, 0.075F, 0.024F, 0.012F).paint(teal.glossy()).at(0, -0.105F, 0);
    fob.add(ball({0.012F, 0.009F, 0.005F}, 8).paint(white).at(0, -0.055F, 0.012F).repeat(2, {0, -0.026F, 0}).pairZ());
    fob.add(slab({{-0.01F, 0},
                  {0.01F, 0},
                  {0.01F, -0.02F},
                  {0.017F, -0.03F},
                  {0.009F, -0.04F},
                  {0.016F, -0.052F},
                  {0, -0.075F},
                  {-0.01F, -0.065F}},
                 0.007F, 0.002F)
                .paint(steel)
                .at(0, -0.1F, 0));
    // The buttons and the key blade are already part of the fob, so one turn swings them together.
    // Turning before lowering keeps the pivot up at the ring; the charm below leans the other way
    // and sits 0.008 forward.
    keys.add(fob.turnZ(-13).at(0, -0.012F, 0));
    Mesh charm = rod({0, -0.035F, 0}, {0, -0.075F, 0}, 0.003F).paint(brass);
    charm.add(slab(heartOutline(0.065F), 0.02F, 0.008F).paint(coral.glossy()).at(0, -0.095F, 0));
    keys.add(charm.turnZ(28).at(0, -0.01F, 0.008F));
    return keys;
}

MODEL("props/handbag") {
    Model bag;
    // Narrows a mesh in proportion to height, more in depth than in width. At y = 0.19, the top of
    // the body, x is scaled by 0.829 and z by 0.696; at y = 0 nothing changes.
    const auto taper = [](Vertex& vertex) {
        vertex.position.x *= 1 - vertex.position.y * 0.9F;
        vertex.position.z *= 1 - vertex.position.y * 1.6F;
    };
    bag.add(box(0.28F, 0.19F, 0.12F, 0.04F).paint(butter.glossy()).each(taper));
    // The taper runs after the move, so it sees heights on the bag and the flap leans with the
    // body beneath it. Tapered first, its lower edge would keep full width.
    bag.add(box(0.285F, 0.085F, 0.13F, 0.035F).paint(cream.glossy()).at(0, 0.112F, 0).each(taper));
    bag.add(slab(heartOutline(0.05F), 0.014F).paint(coral.glossy()).at(0, 0.115F, 0.056F).pairZ());
    bag.add(tube({{-0.08F, 0.19F, 0}, {-0.065F, 0.28F, 0}, {0, 0.315F, 0}, {0.065F, 0.28F, 0}, {0.08F, 0.19F, 0}},
                 {0.01F, 0.01F}, 8, 16)
                .paint(walnut));
    bag.add(ball(0.017F, 8).paint(brass).at(0.08F, 0.2F, 0).pairX());
    return bag;
}

MODEL("props/briefcase") {
    Model briefcase;
    briefcase.add(box(0.42F, 0.29F, 0.1F, 0.03F).paint(walnut.glossy()));
    // Each layer is deeper than the one it covers, 0.1, 0.112, 0.12, then 0.13, so flap, straps
    // and buckles all stand proud, front and back.
    briefcase.add(box(0.43F, 0.12F, 0.112F, 0.03F).paint(0x9a6240, 0.4F).at(0, 0.175F, 0));
    briefcase.add(box(0.04F, 0.2F, 0.12F, 0.008F).paint(oak).at(0.12F, 0.1F, 0).pairX());
    briefcase.add(box(0.052F, 0.04F, 0.13F, 0.008F).paint(brass).at(0.12F, 0.15F, 0).pairX());
    briefcase.add(tube({{-0.07F, 0.29F, 0}, {-0.06F, 0.34F, 0}, {0, 0.35F, 0}, {0.06F, 0.34F, 0}, {0.07F, 0.29F, 0}},
                       {0.012F, 0.012F}, 8, 12)
                      .paint(plum));
    return briefcase;
}

MODEL("props/sunglasses") {
    Model glasses;
    glasses.add(
        slab(roundedRectangle(0.085F, 0.065F, 0.026F), 0.012F).paint(denim.glossy()).at(0.052F, 0.033F, 0.06F).pairX());
    // Same centre as the frame but 0.004 thicker, so the lens shows 0.002 beyond it on both faces.
    glasses.add(
        slab(roundedRectangle(0.066F, 0.047F, 0.02F), 0.016F).paint(plum.glossy()).at(0.052F, 0.033F, 0.06F).pairX());
    glasses.add(rod({-0.015F, 0.048F, 0.06F}, {0.015F, 0.048F, 0.06F}, 0.006F).paint(brass));
    glasses.add(
        tube({{0.092F, 0.05F, 0.058F}, {0.094F, 0.045F, -0.03F}, {0.085F, 0.008F, -0.08F}}, {0.006F, 0.006F}, 6, 6)
            .paint(denim.glossy())
            .pairX());
    return glasses;
}

}  // namespace bake
