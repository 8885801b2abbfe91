// Things that come in twos, and the boxes they are put away in.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

// A shoe for one foot, toe towards +z, about 0.3 long.
Mesh sole(Paint colour, float length = 0.3F) {
    // The outline is drawn upright and turned to lie along z, which makes the slab's 0.022 depth
    // its height. Lifting it by half of that puts the underside at y = 0 and the top at 0.022.
    return slab(roundedRectangle(0.1F, length, 0.045F), 0.022F, 0.008F).turnX(90).paint(colour).at(0, 0.011F, 0);
}

Model trainer(Paint upper, Paint trim) {
    Model shoe(sole(cream));
    shoe.add(ball({0.052F, 0.042F, 0.14F}, 12).paint(upper).at(0, 0.036F, 0.015F));
    shoe.add(ball({0.05F, 0.048F, 0.055F}, 10).paint(upper).at(0, 0.05F, -0.085F));
    shoe.add(disc(0.034F, 12).scale(1, 1, 1.3F).paint(upper.darker(0.3F)).at(0, 0.093F, -0.085F));
    // Stretched along the foot before it is moved; the other way round, the offset would be scaled
    // too, from -0.085 to about -0.11.
    shoe.add(ring(0.036F, 0.007F, 0.004F, 14, 4).scale(1, 1, 1.3F).paint(trim).at(0, 0.094F, -0.085F));
    shoe.add(ball({0.046F, 0.022F, 0.05F}, 10).paint(white).at(0, 0.026F, 0.105F));
    shoe.add(rod({-0.028F, 0, 0}, {0.028F, 0, 0}, 0.004F, 0, 4)
                 .paint(white)
                 .repeat(3, {0, -0.006F, 0.028F})
                 .at(0, 0.078F, -0.03F));
    return shoe;
}

Model sandal(Paint strap) {
    Model shoe(sole(oak, 0.28F));
    // Both straps start and end at x = 0.05 and -0.05, y = 0.022, the top edges of the sole. A
    // change to the sole's width or thickness must be carried over here by hand.
    shoe.add(tube({{0.05F, 0.022F, 0.06F}, {0, 0.05F, 0.07F}, {-0.05F, 0.022F, 0.06F}}, {0.012F}, 6, 8).paint(strap));
    shoe.add(tube({{0.05F, 0.022F, -0.07F}, {0, 0.06F, -0.1F}, {-0.05F, 0.022F, -0.07F}}, {0.01F}, 6, 8).paint(strap));
    shoe.add(ball(0.016F, 8).paint(butter).at(0, 0.06F, 0.07F));
    return shoe;
}

Model boot(Paint leather, Paint cuff) {
    Model shoe(sole(walnut));
    shoe.add(ball({0.052F, 0.05F, 0.15F}, 12).paint(leather).at(0, 0.045F, 0));
    // The leg rises from 0.04 by 0.15 to 0.19, the height of the cuff, and both take the same 1.15
    // stretch so that the cuff follows the leg's oval.
    shoe.add(puck(0.05F, 0.15F, 0.02F, 12).scale(1, 1, 1.15F).paint(leather).at(0, 0.04F, -0.08F));
    shoe.add(ring(0.052F, 0.014F, 0.012F, 14, 5).scale(1, 1, 1.15F).paint(cuff).at(0, 0.19F, -0.08F));
    return shoe;
}

Model slipper(Paint upper) {
    Model shoe(ball({0.055F, 0.016F, 0.14F}).paint(cream).at(0, 0.016F, 0));
    // Reaches from z = -0.03 to 0.14, level with the toe of the sole, and leaves the heel open.
    shoe.add(ball({0.056F, 0.048F, 0.085F}).paint(upper).at(0, 0.03F, 0.055F));
    shoe.add(ball(0.026F, 8).paint(white).at(0, 0.08F, 0.075F));
    return shoe;
}

// A baby's sock, lying on its side: the leg along -z, the foot turning off towards +x.
Model sock(Paint colour, const char* pattern, Paint heel) {
    Mesh knit = tube({{0, 0.02F, -0.1F}, {0, 0.02F, -0.04F}, {0.01F, 0.02F, 0}, {0.05F, 0.02F, 0.03F}},
                     {0.03F, 0.029F, 0.028F, 0.026F}, 10, 10);
    // The squash applies to the whole knit, leg and foot together, and scales heights as well: the
    // middle line drops from 0.02 to 0.013. Pieces added later are placed around that lower line.
    knit.add(ball({0.03F, 0.022F, 0.028F}, 10).turnY(50).at(0.06F, 0.02F, 0.036F)).scale(1, 0.65F, 1);
    Model baby(knit.paint(colour).pattern(pattern, 0.04F));
    baby.add(ring(0.031F, 0.008F, 0.01F, 12, 4).turnX(90).scale(1, 0.65F, 1).paint(white).at(0, 0.013F, -0.1F));
    // The heel colour serves the toe as well: this patch sits a little further out than the foot's
    // end, and the next one on the outer corner of the bend. Both are added after the pattern, so
    // they stay plain.
    baby.add(ball({0.026F, 0.014F, 0.024F}, 8).turnY(50).paint(heel).at(0.068F, 0.014F, 0.042F));
    baby.add(ball({0.022F, 0.013F, 0.02F}, 8).paint(heel).at(-0.008F, 0.013F, 0.006F));
    return baby;
}

Model mitten(Paint colour, Paint cuff) {
    Model mitt(ball({0.045F, 0.018F, 0.06F}, 12).paint(colour).at(0, 0.018F, 0.02F));
    // The thumb is on the +x side only, so unlike the shoes a mitten is not symmetrical.
    mitt.add(ball({0.017F, 0.014F, 0.03F}, 8).turnY(-35).paint(colour).at(0.05F, 0.016F, 0.0F));
    mitt.add(puck(0.04F, 0.03F, 0.01F, 12).turnX(90).scale(1, 0.5F, 1).paint(cuff).at(0, 0.017F, -0.045F));
    mitt.add(slab(heartOutline(0.025F), 0.003F, 0.001F).turnX(-90).paint(cuff).at(0, 0.037F, 0.02F));
    return mitt;
}

// A box with a lid hinged along its back, which opens by turning the part "Lid".
Model lidded(vec3 size, Paint body, Paint lid, const char* pattern) {
    constexpr float wall = 0.014F;
    // The walls grow inwards, so `size` is the outside measure: a box 0.5 wide has 0.472 clear
    // between its walls. They overlap at the corners.
    Mesh sides = boxBetween({-size.x / 2, 0, -size.z / 2}, {size.x / 2, size.y, -size.z / 2 + wall}, 0.005F);
    sides.add(boxBetween({-size.x / 2, 0, size.z / 2 - wall}, {size.x / 2, size.y, size.z / 2}, 0.005F));
    sides.add(boxBetween({-size.x / 2, 0, -size.z / 2}, {-size.x / 2 + wall, size.y, size.z / 2}, 0.005F).pairX());
    Model box(sides.paint(body).pattern(pattern, 0.1F));
    box.add(
        boxBetween({-size.x / 2, 0, -size.z / 2}, {size.x / 2, 0.012F, size.z / 2}, 0.004F).paint(body.lighter(0.4F)));
    // The hinge is the top back edge. What is added to the lid is still placed in the box's own
    // coordinates, hence `size.y` in the heights below. Keep the reference: pieces added to a copy
    // would not reach the box.
    Model& top = box.movingPart("Lid", {0, size.y, -size.z / 2});
    // The local `box` hides the function of that name, so the call is qualified. The lid overhangs
    // the walls by 0.01 all round and comes 0.005 down over the rim.
    top.add(::bake::box(size.x + 0.02F, 0.03F, size.z + 0.02F, 0.012F).paint(lid).at(0, size.y - 0.005F, 0));
    top.add(::bake::box(0.08F, 0.012F, 0.02F, 0.005F).paint(cream).at(0, size.y + 0.005F, size.z / 2 + 0.015F));
    return box;
}

}  // namespace

// The shoe builders centre their pieces on x = 0, so one model can stand for either foot.
MODEL("props/trainer_sky") { return trainer(sky, coral); }
MODEL("props/sandal") { return sandal(teal); }
MODEL("props/ankle_boot") { return boot(clay, cream); }
MODEL("props/slipper") { return slipper(blush); }

MODEL("props/baby_sock_stripes") { return sock(mint, "patterns/stripes", butter); }
MODEL("props/baby_sock_stars") { return sock(sky, "patterns/stars", white); }
MODEL("props/mitten_lilac") { return mitten(lilac, white); }
MODEL("props/mitten_butter") { return mitten(butter, coral); }

MODEL("props/shoe_box") { return lidded({0.5F, 0.2F, 0.36F}, walnut.lighter(0.3F), coral, "patterns/gingham"); }
MODEL("props/keepsake_box") { return lidded({0.36F, 0.14F, 0.26F}, lilac, blush, "patterns/hearts"); }

// Shown over a thing that is not the one wanted: a round red-pink cross.
MODEL("props/wrong_mark") {
    Model mark(puck(0.05F, 0.008F, 0.004F, 18).turnX(90).paint(coral.glowing(0.6F)));
    // A box stands on y = 0, so it is lowered by half its 0.014 height to turn about its middle.
    // Without that the two bars would not cross at the centre of the disc.
    mark.add(box(0.06F, 0.014F, 0.012F, 0.005F).at(0, -0.007F, 0).turnZ(45).paint(white.glowing(1)).at(0, 0, 0.006F));
    mark.add(box(0.06F, 0.014F, 0.012F, 0.005F).at(0, -0.007F, 0).turnZ(-45).paint(white.glowing(1)).at(0, 0, 0.006F));
    return mark;
}

// A ring of light under a chosen thing.
MODEL("props/chosen_ring") {
    Model halo(ring(0.08F, 0.006F, 0.002F, 24, 4).paint(mint.glowing(0.8F)));
    halo.occluded = true;
    return halo;
}

}  // namespace bake
