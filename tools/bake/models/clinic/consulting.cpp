// Desks, cupboards and what the doctors keep on them.
#include "bake/buildings/lettering.h"
#include "bake/models/clinic/parts.h"

namespace bake {

using namespace palette;

// Visitors sit on the +z side.
FURNISHING("clinic/desk") {
    const Paint colour = with.colour(mint).glowing(0.15F);
    // A slab is thick along z, so it is turned to lie flat. Centred at 0.675 and 0.05 thick, its
    // top comes to 0.7, the height that the nameplate, the collider and the spots on the desk rely
    // on.
    Model desk(
        slab(roundedRectangle(1.7F, 0.72F, 0.1F), 0.05F, 0.018F).turnX(90).paint(oak.glossy(0.1F)).at(0, 0.675F, 0));
    desk.add(box(0.36F, 0.65F, 0.6F, 0.03F, 0.35F).paint(white.glowing(0.15F)).at(0.62F, 0, 0).pairX());
    desk.add(box(0.9F, 0.36F, 0.03F, 0.012F, 0.5F).paint(colour).at(0, 0.29F, 0.16F));
    // Turned round to face -z, where the staff sit. The second drawer is 0.29 above the first, at
    // 0.48.
    desk.add(drawerFront(0.3F, 0.26F, colour).turnY(180).at(0.62F, 0.19F, -0.3F).repeat(2, {0, 0.29F, 0}).pairX());
    desk.add(plaque(0.24F, 0.48F, 0.02F, 0.04F).paint(colour).at(0.62F, 0.33F, 0.3F).pairX());
    Model nameplate(plaque(0.34F, 0.09F, 0.025F, 0.02F).paint(teal.glowing(0.4F)).at(0, 0.045F, 0));
    nameplate.add(lettering(with.text("text", "Doctor"), 0.042F, 0.29F).at(0, 0.045F, 0.015F));
    // The nameplate is put together at its own origin, so its lettering turns with it when it is
    // set down at an angle.
    desk.merge(nameplate, {-0.56F, 0.7F, 0.28F}, 8);
    desk.collider({-0.85F, 0, -0.36F}, {0.85F, 0.7F, 0.36F});
    desk.spot("Top", {0, 0.7F, 0});
    desk.spot("Report", {-0.15F, 0.7F, 0.16F});
    desk.spot("Left", {-0.6F, 0.7F, -0.04F});
    desk.spot("Right", {0.6F, 0.7F, -0.04F});
    // On the floor, 0.3 behind the edge of the desk top at z = -0.36.
    desk.spot("Staff", {0, 0, -0.66F});
    return desk;
}

FURNISHING("clinic/office_chair") {
    const Paint cloth = with.colour(teal);
    Model chair(wheeledBase(0.24F, 0.35F));
    chair.add(cushion(0.46F, 0.1F, 0.44F).paint(cloth).at(0, 0.33F, -0.01F));
    // The same kind of cushion as the seat, tipped to 6 degrees short of upright. It is turned
    // before it is moved, or it would swing about the origin.
    chair.add(cushion(0.42F, 0.09F, 0.4F).paint(cloth).turnX(84).at(0, 0.7F, -0.27F));
    chair.add(tube({{0, 0.34F, -0.1F}, {0, 0.37F, -0.27F}, {0, 0.66F, -0.28F}}, {0.02F}, 5, 4).paint(white));
    chair.collider({-0.22F, 0, -0.28F}, {0.22F, 0.6F, 0.2F}).spot("Sit", vec3(0));
    return chair;
}

MODEL("clinic/computer") {
    Model computer(puck(0.09F, 0.014F, 0.006F, 10).add(rod(vec3(0), {0, 0.16F, -0.01F}, 0.018F, 0, 6)).paint(white));
    computer.merge(screen(0.38F, 0.25F, "art/diary"), {0, 0.24F, 0.02F});
    computer.add(slab(heartOutline(0.09F, 12), 0.008F, 0.002F).paint(coral).at(0, 0.25F, -0.005F));
    computer.add(box(0.3F, 0.016F, 0.11F, 0.006F, 0.4F).paint(white).at(0, 0, 0.17F));
    // The panel is turned to face up and lies 0.001 above the box's top at 0.016, so the two
    // surfaces don't coincide and flicker.
    return computer.add(
        panel(0.27F, 0.085F).paint(sky).turnX(-90).at(0, 0.017F, 0.17F).pattern("patterns/gingham", 0.04F));
}

MODEL("clinic/pen_pot") {
    Model pot(puck(0.04F, 0.09F, 0.008F, 8).paint(butter));
    // Each pen leans outwards along +x and is then turned about the pot's axis by 0, 120 or 240
    // degrees, which fans them out.
    for (int k = 0; k < 3; ++k)
        pot.add(rod({0, 0.05F, 0}, {0.035F, 0.17F, 0}, 0.007F, 0, 4).paint(accent(k * 3)).turnY(float(k) * 120));
    return pot;
}

FURNISHING("clinic/cabinets") {
    const int count = with.count(3);
    const Paint colour = with.colour(white).glowing(0.15F);
    const float unit = 0.46F, width = unit * float(count);
    Model run(box(width, 0.79F, 0.48F, 0.012F, 0.5F).paint(colour.darker(0.08F)));
    run.add(box(width + 0.04F, 0.05F, 0.54F, 0.02F, 0.2F).paint(oak.glossy(0.1F)).at(0, 0.78F, 0.02F));
    for (int k = 0; k < count; ++k) {
        // The row is centred on x = 0: three units are 1.38 wide, with their middles at -0.46, 0
        // and 0.46.
        const float x = (float(k) + 0.5F) * unit - width / 2;
        run.add(drawerFront(unit - 0.025F, 0.15F, colour).at(x, 0.685F, 0.245F));
        run.add(plaque(unit - 0.025F, 0.5F, 0.025F, 0.02F).paint(colour).at(x, 0.34F, 0.245F));
        // Knobs alternate sides, so the first two doors have theirs next to each other, like a
        // pair.
        run.add(ball(0.019F, 6).paint(brass).at(x + (k % 2 ? -0.17F : 0.17F), 0.51F, 0.272F));
    }
    run.solid().spot("Top", {0, 0.83F, 0});
    if (with.flag("sink")) {
        // The line between the first and second units, on the worktop: with three units, x = 0.46
        // - 0.69 = -0.23.
        const vec3 at(unit - width / 2, 0.83F, 0.04F);
        // The profile climbs the outside, crosses the rim at 0.1 and comes back down inside to the
        // axis, so the basin has both an outer and an inner surface.
        Mesh basin = lathe({{0.1F, 0}, {0.18F, 0.05F}, {0.2F, 0.1F}, {0.18F, 0.1F}, {0.12F, 0.04F}, {0, 0.03F}}, 14, 1);
        run.add(basin.paint(white.glossy().glowing(0.3F)).at(at));
        run.add(tube({{0, 0, -0.22F}, {0, 0.22F, -0.22F}, {0, 0.28F, -0.14F}, {0, 0.21F, -0.07F}}, {0.014F}, 6, 8)
                    .paint(brass)
                    .at(at));
    }
    return run;
}

FURNISHING("clinic/filing_cabinet") {
    const Paint colour = with.colour(mint).glowing(0.15F);
    Model cabinet(box(0.52F, 1.05F, 0.46F, 0.03F, 0.55F).paint(white));
    // Three drawers 0.32 apart, at 0.21, 0.53 and 0.85; being 0.29 high, they leave gaps of 0.03.
    cabinet.add(drawerFront(0.44F, 0.29F, colour).at(0, 0.21F, 0.235F).repeat(3, {0, 0.32F, 0})).solid();
    cabinet.spot("Top", {0, 1.05F, 0});
    return cabinet;
}

MODEL("clinic/scales") {
    Model scales(box(0.42F, 0.07F, 0.46F, 0.025F, 0.5F)
                     .paint(white)
                     .add(tube({{0, 0, -0.19F}, {0, 1, -0.19F}}, {0.025F}, 6, 2)));
    scales.add(plaque(0.32F, 0.3F, 0.01F, 0.05F).paint(teal).turnX(90).at(0, 0.07F, 0.04F));
    // The dial is built lying flat, with the hand at 0.065 just above the disc at 0.061. The last
    // step stands the whole of it up, so parts belonging to it must be added before that turn.
    Mesh dial =
        puck(0.14F, 0.06F, 0.015F, 14).paint(coral).add(disc(0.11F, 14).paint(white.glowing(0.6F)).at(0, 0.061F, 0));
    dial.add(rod({0, 0.065F, 0}, {0.04F, 0.065F, -0.08F}, 0.007F, 0, 4).paint(plum));
    return scales.add(dial.turnX(90).at(0, 1.08F, -0.21F)).solid();
}

MODEL("clinic/sanitiser") {
    Model dispenser(plaque(0.15F, 0.25F, 0.09F, 0.05F).paint(white.glossy().glowing(0.3F)).at(0, 0.15F, 0));
    // The drop is flattened before it is moved; scaling afterwards would shrink its z offset as
    // well and sink it into the body.
    dispenser.add(lathe({{0, 0}, {0.03F, 0.025F}, {0, 0.09F}}, 8)
                      .scale(1, 1, 0.3F)
                      .paint(0x58b6ee, 0.5F, 0.4F)
                      .at(0, 0.12F, 0.047F));
    return dispenser.add(rod({0, 0, 0.02F}, {0, 0.04F, 0.02F}, 0.018F, 0, 6).paint(teal));
}

MODEL("clinic/towels") {
    Model pile;
    // The towels are 0.06 thick but only 0.048 apart, so they press into each other and leave no
    // gaps between their rounded edges.
    for (int k = 0; k < 3; ++k)
        pile.add(cushion(0.28F, 0.06F, 0.22F, 10)
                     .paint(accent(k * 2).lighter(0.45F))
                     .turnY(float(k) * 7)
                     .at(0, 0.048F * float(k), 0));
    return pile;
}

}  // namespace bake
