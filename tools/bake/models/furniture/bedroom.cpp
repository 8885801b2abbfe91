// The parents' bedroom.
#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

namespace {

// The origin is the rail the garment hangs from: the brass hook reaches just above it and the
// cloth starts 0.05 below. A dress ends at -0.85, a shirt at -0.65, and whatever is put beneath
// the rail has to leave that room.
Mesh garment(Paint paint, bool dress) {
    const float hem = dress ? 0.22 : 0.17, drop = dress ? -0.8 : -0.6;
    Mesh cloth = slab({{0, 0},
                       {0.15, -0.04},
                       {0.22, -0.18},
                       {0.15, -0.22},
                       {0.12, -0.3},
                       {hem, drop},
                       {-hem, drop},
                       {-0.12, -0.3},
                       {-0.15, -0.22},
                       {-0.22, -0.18},
                       {-0.15, -0.04}},
                      0.05, 0.02);
    return cloth.paint(paint).at(0, -0.05, 0).add(rod({0, -0.06, 0}, {0, 0.025, 0}, 0.008, 0, 4).paint(brass));
}

}  // namespace

MODEL("furniture/bed") {
    // The measures of the frame. The bedding, spots and colliders are set off from these, but the
    // legs, headboard width and slats have numbers of their own and must be changed by hand.
    constexpr float half = 0.85, head = -1.02, foot = 1.02;
    Model bed(legs(0.76, 0.92, 0.14, 0.045));
    bed.add(boxBetween({-half, 0.12, head}, {half, 0.3, foot}, 0.03, 0.5).paint(oak));
    bed.add(slab(roundedRectangle(1.84, 1.1, 0.26), 0.08, 0.025).paint(oak).at(0, 0.65, head - 0.03));
    // Six slats, each as wide as the step between them, so they touch. They run from -0.675 to
    // 0.675 at their middles, centred on the bed.
    bed.add(box(0.27, 0.66, 0.08, 0.039, 0.4).paint(blush).repeat(6, {0.27, 0, 0}).at(-0.675, 0.42, head + 0.02));
    bed.add(
        boxBetween({0.02 - half, 0.28, head}, {half - 0.02, bedHeight - 0.02, foot - 0.02}, 0.06, 0.3).paint(white));
    // Each layer of bedding reaches a little further out and up than the one it covers: 0.015,
    // 0.022, then 0.026 past the frame. With equal sizes their faces would coincide and flicker.
    bed.add(boxBetween({-half - 0.015, 0.22, -0.36}, {half + 0.015, bedHeight, foot + 0.015}, 0.075, 0.3)
                .paint(lilac)
                .pattern("patterns/hearts", 0.36));
    bed.add(boxBetween({-half - 0.022, 0.25, -0.44}, {half + 0.022, bedHeight + 0.008, -0.2}, 0.075, 0.5).paint(cream));
    bed.add(boxBetween({-half - 0.026, 0.18, 0.62}, {half + 0.026, bedHeight + 0.01, 0.92}, 0.078, 0.5).paint(butter));
    // pairX mirrors across x = 0, so it has to follow at(), which moves the pillow to one side.
    bed.add(cushion(0.66, 0.13, 0.42).paint(white.glowing(0.15)).turnX(8).at(0.45, bedHeight - 0.04, -0.75).pairX());
    bed.add(slab(heartOutline(0.28), 0.09, 0.035).paint(coral).turnX(-20).at(0, 0.68, -0.88));
    // Left is +x. With half = 0.85 the spots lie at x = 0.5 for lying, 0.7 for sitting and 1.3 for
    // standing, the last two turned to face away from the bed. Their y is 0, not the height of the
    // mattress.
    for (const float side : {1.F, -1.F}) {
        const std::string name = side > 0 ? "Left" : "Right";
        bed.spot("Lie" + name, {side * (half - 0.35F), 0, -0.15});
        bed.spot("Sit" + name, {side * (half - 0.15F), 0, -0.15}, side * 90);
        bed.spot("Stand" + name, {side * (half + 0.45F), 0, -0.15}, side * 90);
    }
    bed.spot("SitFoot", {0, 0, foot - 0.15});
    bed.spot("Top", {0, bedHeight + 0.01, 0.45});
    // Two colliders: the bed up to the mattress, and a thin, slightly wider one for the headboard
    // up to its top at 0.65 + 1.1 / 2 = 1.2.
    return bed.collider({-half, 0, head - 0.07}, {half, bedHeight, foot})
        .collider({-0.92, 0, head - 0.07}, {0.92, 1.2, head + 0.05});
}

FURNISHING("furniture/bedside_table") {
    const Paint paint = with.colour(mint);
    Model table(carcass({0.66, 0.26, 0.46}, cream, oak).at(0, 0.36, 0));
    table.add(legs(0.27, 0.17, 0.38)).add(box(0.72, 0.035, 0.5, 0.014, 0.14).paint(oak).at(0, 0.615, 0.01));
    table.add(box(0.56, 0.025, 0.38, 0.01).paint(oak).at(0, 0.13, 0))
        .add(foldedPile({coral, sky}, 0.26).at(0, 0.155, 0.02));
    addDrawer(table, "Drawer", {0, 0.38, 0.23}, {0.62, 0.22, 0.4}, paint);
    // This makes the `Stand` spot at z = 0.33 + 0.38 = 0.71, so it must come before the line that
    // moves it.
    addWorktop(table, 0.65, 0.66, 0.33);
    table["Stand"].pose.position.z = 1.25;  // clear of the open drawer
    return table.collider({-0.34, 0, -0.24}, {0.34, 0.65, 0.2});
}

// The middle of the rail is left free for the clothes that can be chosen.
FURNISHING("furniture/wardrobe") {
    const Paint paint = with.colour(blush);
    // Dresses are the default. The flag `shirts` changes the cut and colours of the clothes as
    // well as the hearts on the doors to stars.
    const bool dresses = !with.flag("shirts");
    constexpr float width = 1.5, depth = 0.6, front = depth / 2;
    Model wardrobe(carcass({width, 1.9, depth}, cream, cream.glowing(0.35)).at(0, 0.1, 0));
    wardrobe.add(legs(0.66, 0.22, 0.12, 0.045))
        .add(box(width + 0.08, 0.07, depth + 0.06, 0.024, 1).paint(oak).at(0, 1.99, 0.03));
    // The shelves' tops are at 0.45 and 1.7. The rail, the folded piles, the spots and the
    // collider base below are set to suit these heights.
    wardrobe.add(box(width - 0.06, 0.03, depth - 0.06, 0.01).paint(oak).repeat(2, {0, 1.25, 0}).at(0, 0.42, 0));
    wardrobe.add(rod({-0.72, 1.56, 0}, {0.72, 1.56, 0}, 0.014, 0, 6).paint(brass));
    wardrobe.add(foldedPile({sky, white, paint}).repeat(2, {0.85, 0, 0}).at(-0.42, 1.7, 0.06));
    wardrobe.add(box(0.4, 0.2, 0.36, 0.02, 1).paint(paint).at(0.4, 0.13, 0.05).pairX());
    Model& clothes = wardrobe.part("Clothes", {0, 1.56, 0});
    // Turned nearly edge-on, so the garment's 0.44 m from sleeve to sleeve goes into the depth of
    // 0.6 and takes up little of the rail.
    clothes.add(garment(dresses ? butter : white, dresses).turnY(80).at(0.64, 1.56, 0));
    clothes.add(garment(dresses ? mint : denim, dresses).turnY(100).at(-0.64, 1.56, 0));

    Model& doors = wardrobe.part("Doors", {0, 0.12, front});
    for (const float side : {1.F, -1.F}) {
        Model& door =
            doors.movingPart(side > 0 ? "LeftDoor" : "RightDoor", {side * (width / 2 - 0.01F), 0.12, front + 0.01});
        // The upper panel starts at 0.61 on a lower one 0.62 high; the 1 cm overlap closes the
        // joint. The whole leaf is 1.86 high.
        Mesh leaf = panelled(0.744, 0.62, paint).add(panelled(0.744, 1.25, paint).at(0, 0.61, 0));
        // The sign is against the side, which puts the knob near the middle of the wardrobe, 0.372
        // - 0.33 = 0.042 from it, and far from the hinge at 0.74.
        leaf.add(knob(brass, 0.028).at(-side * 0.33F, 0.86, 0.028));
        leaf.add(slab(dresses ? heartOutline(0.16, 16) : starOutline(0.09), 0.014).paint(white).at(0, 1.52, 0.043));
        door.add(leaf.at(side * 0.372F, 0.12, front));
        // An open door keeps her off it, as a shut one does; it lies behind the front that the look ray meets.
        door.collider({side * 0.02F, 0.17F, front}, {side * 0.74F, 1.92F, front + 0.03F});
    }
    wardrobe.spot("Rail", {0, 1.56, 0.05});
    wardrobe.spot("Inside", {0, 0.45, 0.08});
    wardrobe.spot("HighShelf", {0, 1.7, 0.08});
    wardrobe.spot("Top", {0, 2.06, 0});
    wardrobe.spot("Stand", {0, 0, 1.2}, 180);
    // The height counts from the floor, unlike the carcass's 1.9, which starts at 0.1. The base
    // stops at the lower shelf's top, so a look at `Inside` is not blocked.
    openFronted(wardrobe, {width, 2.05, depth}, 0.45);
    return wardrobe;
}

FURNISHING("furniture/dressing_table") {
    const Paint paint = with.colour(blush);
    Model table(legs(0.56, 0.17, 0.56, 0.03));
    table.add(box(1.24, 0.15, 0.44, 0.012, 0.6).paint(cream).at(0, 0.52, 0))
        .add(box(1.32, 0.04, 0.5, 0.015, 0.15).paint(white).at(0, tableHeight - 0.04, 0));
    // At 0.11 high, panelled gives a plain front without a raised field, 0.026 thick, which is
    // where the knob starts. Knob and front are joined first and then repeated together.
    table.add(
        panelled(0.38, 0.11, paint).add(knob().at(0, 0.055, 0.026)).repeat(3, {0.4, 0, 0}).at(-0.4, 0.535, 0.215));
    table.merge(model("furniture/mirror"), {0, 0.8, -0.25}, 0, 1.1);
    table.add(bottle(0.03, 0.11, lilac, brass).at(0.55, tableHeight, -0.14))
        .add(bottle(0.02, 0.07, coral, white).at(0.47, tableHeight, -0.17));
    table.add(puck(0.06, 0.06, 0.015, 10)
                  .paint(teal)
                  .add(ball(0.014, 6).paint(brass).at(0, 0.066, 0))
                  .at(-0.53, tableHeight, -0.14));
    // The width of 1 is less than the top's 1.32, so `Left` and `Right` come to x = 0.32 and
    // -0.32, clear of the bottles and the jar.
    addWorktop(table, tableHeight, 1, 0.33);
    return table.collider({-0.66, 0, -0.25}, {0.66, tableHeight, 0.25});
}

// Wide and low enough to open a suitcase on.
FURNISHING("furniture/ottoman") {
    const Paint paint = with.colour(teal);
    Model ottoman(legs(0.56, 0.24, 0.12, 0.04));
    ottoman.add(box(1.3, 0.28, 0.66, 0.03, 0.4).paint(paint.darker(0.08)).at(0, 0.1, 0));
    // The lid starts at 0.37, 1 cm below the base's top at 0.38, so no gap shows, and ends exactly
    // at bedHeight.
    ottoman.add(box(1.34, 0.13, 0.7, 0.055, 0.2).paint(paint.lighter(0.15)).at(0, bedHeight - 0.13, 0));
    ottoman.add(knob().repeat(5, {0.25, 0, 0}).at(-0.5, 0.25, 0.325));
    addWorktop(ottoman, bedHeight, 1.3, 0.3);
    return ottoman.collider({-0.67, 0, -0.35}, {0.67, bedHeight, 0.35});
}

}  // namespace bake
