// What stands on the kitchen's counters, a little larger than life.
#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

// The slots are empty: the toast belongs to whoever makes breakfast.
MODEL("furniture/toaster") {
    // Boxes and pucks stand on their own y = 0, so the height in at() is that of the underside.
    // This body runs from 0.014 to 0.214 m, and the slots and lever are placed against that.
    Model toaster(box(0.34, 0.2, 0.21, 0.06).paint(coral.glossy(0.55)).at(0, 0.014, 0));
    toaster.add(box(0.33, 0.03, 0.2, 0.014).paint(steel));
    // The slit's top comes to 0.204 + 0.012 = 0.216, 2 mm above the body, so it shows. pairZ
    // mirrors it to z = -0.034, and the two slot spots use the same z values.
    toaster.add(box(0.2, 0.012, 0.032, 0.005).paint(plum).at(0, 0.204, 0.034).pairZ());
    toaster.add(box(0.006, 0.1, 0.016, 0.002).paint(plum).at(-0.169, 0.065, 0));
    toaster.add(dial(cream, 0.028).at(-0.06, 0.09, 0.1))
        .add(slab(heartOutline(0.055, 14), 0.008).paint(cream).at(0.05, 0.11, 0.105));
    // A part's mesh is given in the toaster's coordinates, not from the pivot: the box runs from y
    // = 0.138 to 0.162, centred on the pivot's 0.15. Move one and the other has to follow.
    toaster.movingPart("Lever", {-0.19, 0.15, 0}).add(box(0.055, 0.024, 0.06, 0.011).paint(cream).at(-0.19, 0.138, 0));
    toaster.spot("FrontSlot", {0, 0.13, 0.034});
    toaster.spot("BackSlot", {0, 0.13, -0.034});
    return toaster;
}

MODEL("furniture/kettle") {
    // Each pair is a radius and a height. The profile begins and ends at radius 0, which closes
    // the body at both ends.
    Mesh body = lathe({{0, 0}, {0.1, 0.006}, {0.112, 0.06}, {0.085, 0.14}, {0.04, 0.17}, {0, 0.175}}, 14);
    // The spout starts at x = 0.09, inside the body's radius of 0.112 at that height, so the joint
    // is hidden. Painting after add colours both; the knob and handle join later and keep their
    // walnut.
    body.add(tube({{0.09, 0.06, 0}, {0.14, 0.1, 0}, {0.17, 0.16, 0}}, {0.028, 0.018, 0.013}, 8, 4))
        .paint(teal.glossy(0.6));
    Model kettle(body);
    kettle.add(ball(0.018, 6).at(0, 0.185, 0).paint(walnut));
    kettle.add(
        tube({{-0.07, 0.14, 0}, {-0.065, 0.23, 0}, {0, 0.265, 0}, {0.065, 0.23, 0}, {0.07, 0.14, 0}}, {0.011}, 6, 10)
            .paint(walnut));
    // Just past the tube's last point (0.17, 0.16), and turned 90 degrees to face +x as the spout
    // does.
    kettle.spot("Spout", {0.172, 0.165, 0}, 90);
    kettle.spot("Grip", {0, 0.265, 0});
    return kettle;
}

MODEL("furniture/coffee_maker") {
    const Paint shell = teal.glossy(0.5);
    Model maker(box(0.28, 0.04, 0.34, 0.019).paint(shell));
    maker.add(box(0.27, 0.4, 0.12, 0.04).paint(shell).at(0, 0.01, -0.11));
    maker.add(box(0.28, 0.12, 0.33, 0.05).paint(cream.glossy(0.4)).at(0, 0.32, -0.005));
    maker.add(puck(0.095, 0.012, 0.005, 14).paint(steel).at(0, 0.038, 0.055));
    maker.add(lathe({{0, 0}, {0.02, 0.002}, {0.065, 0.04}}, 10, 1).paint(brass).at(0, 0.285, 0.055));
    // The inlet on top, into which the coffee and the sugar are poured.
    maker.add(ring(0.048, 0.006, 0.01, 14, 4).paint(steel).at(0, 0.44, 0.055));
    maker.add(puck(0.044, 0.004, 0.001, 14).paint(walnut.darker()).at(0, 0.438, 0.055));
    maker.add(knob(butter.glowing(0.6), 0.012).at(0.065, 0.38, 0.155));
    maker.part("Button", {-0.03, 0.38, 0.16}).add(dial(coral, 0.03).at(-0.03, 0.38, 0.152));

    // The top of the steel puck: 0.038 + 0.012 = 0.05. The jug's pieces are shaped round their own
    // origin and then moved here, so its mesh, pivot and spots shift together.
    const vec3 plate(0, 0.05, 0.055);
    Model& jug = maker.movingPart("Jug", plate);
    jug.add(lathe({{0, 0}, {0.075, 0.004}, {0.092, 0.06}, {0.062, 0.15}, {0.066, 0.175}}, 12)
                .paint(white.glossy(0.6))
                .at(plate));
    // The lid ends at 0.05 + 0.17 + 0.025 = 0.245, 4 cm below the brass funnel at 0.285, so the
    // jug can stand under it.
    jug.add(puck(0.068, 0.025, 0.01, 12).paint(walnut).at(0, 0.17, 0).at(plate));
    jug.add(ring(0.089, 0.005, 0.014, 12, 4).paint(coral).at(0, 0.065, 0).at(plate));
    jug.add(tube({{-0.06, 0.16, 0}, {-0.13, 0.15, 0}, {-0.135, 0.08, 0}, {-0.085, 0.05, 0}}, {0.012}, 6, 8)
                .paint(walnut)
                .at(plate));
    jug.add(rod({0.05, 0.14, 0}, {0.098, 0.185, 0}, 0.024, 0.012).paint(white).at(plate));
    jug.spot("Spout", plate + vec3(0.1, 0.185, 0), 90);
    jug.spot("Grip", plate + vec3(-0.135, 0.115, 0));
    // This spot belongs to the maker, not to the jug, so it goes on marking the resting place when
    // the jug has been moved.
    maker.spot("Plate", plate);
    return maker;
}

MODEL("furniture/microwave") {
    const Paint shell = sky.glossy(0.4);
    // The oven spans x = -0.2 to 0.34 and the control column below -0.345 to -0.175. The 25 mm
    // they share hides the seam.
    Model oven(carcass({0.54, 0.36, 0.44}, shell, Paint(0xfff0c8).glowing(0.6), 0.028, 0.02).at(0.07, 0.02, 0));
    oven.add(box(0.17, 0.36, 0.47, 0.024, 1).paint(shell).at(-0.26, 0.02, 0.015));
    oven.add(legs(0.27, 0.16, 0.03, 0.025).paint(plum));
    oven.add(box(0.11, 0.055, 0.01, 0.004).paint(plum).at(-0.262, 0.29, 0.248));
    oven.add(box(0.016, 0.03, 0.004, 0).paint(0x9ff0d8, 0, 1).repeat(3, {-0.027, 0, 0}).at(-0.235, 0.302, 0.253));
    oven.add(dial(cream, 0.04).at(-0.262, 0.21, 0.246));
    oven.part("Button", {-0.262, 0.1, 0.25}).add(dial(coral, 0.034).at(-0.262, 0.1, 0.246));
    // The pivot has the x and z of the puck's centre, so the plate turns on the spot. Its top,
    // 0.05 + 0.012, is the height of `Inside`.
    Model& turntable = oven.movingPart("Turntable", {0.07, 0.06, 0.01});
    turntable.add(puck(0.19, 0.012, 0.005).paint(white.glossy().glowing(0.4)).at(0.07, 0.05, 0.01));

    // The hinge lies on the oven's right edge: 0.07 + 0.54 / 2 = 0.34.
    Model& door = oven.movingPart("Door", {0.34, 0.02, 0.225});
    door.add(box(0.51, 0.055, 0.03, 0.012, 1).repeat(2, {0, 0.305, 0}).paint(cream).at(0.085, 0.02, 0.237));
    // The uprights are 1 mm thinner than the cross bars, so their faces do not lie in one plane
    // where they overlap at the corners.
    door.add(box(0.06, 0.34, 0.029, 0.012, 1).repeat(2, {0.45, 0, 0}).paint(cream).at(-0.14, 0.03, 0.237));
    door.add(panel(0.42, 0.27).lined().paint(0x76688a, 0.7).glass(0.5).at(0.085, 0.2, 0.238));
    door.add(pull(0.24).turnZ(90).at(-0.14, 0.2, 0.252));
    oven.spot("Inside", {0.07, 0.062, 0.01});
    return oven;
}

MODEL("furniture/water_dispenser") {
    const Paint shell = white.glossy(0.3);
    Model cooler(box(0.44, 0.7, 0.44, 0.045).paint(shell));
    cooler.add(panelled(0.33, 0.52, sky).at(0, 0.08, 0.205));
    cooler.add(box(0.42, 0.42, 0.2, 0.03).paint(sky).at(0, 0.67, -0.11))
        .add(box(0.44, 0.15, 0.44, 0.045).paint(shell).at(0, 1.06, 0));
    cooler.add(box(0.3, 0.014, 0.18, 0.006).paint(steel).at(0, 0.698, 0.1));
    cooler.add(rod({0, 1.07, 0.11}, {0, 1.015, 0.11}, 0.022, 0.014).paint(brass));
    // The profile is open at the bottom, with a radius of 0.06. Standing at 1.2, it sinks 1 cm
    // into the head, which ends at 1.06 + 0.15 = 1.21, and that covers the hole.
    cooler.add(lathe({{0.06, 0}, {0.15, 0.06}, {0.17, 0.14}, {0.16, 0.2}, {0.17, 0.26}, {0.15, 0.37}, {0, 0.4}}, 14)
                   .gradient(Paint(0x58b6ee, 0.8, 0.3), 0xd4f0ff)
                   .at(0, 1.2, 0));
    cooler.part("Button", {0, 1.135, 0.22})
        .add(puck(0.045, 0.03, 0.012, 12).paint(0x58b6ee, 0.5).turnX(90).at(0, 1.135, 0.21));
    cooler.spot("Tray", {0, 0.712, 0.11});
    cooler.spot("Spout", {0, 1.015, 0.11});
    cooler.spot("Stand", {0, 0, 0.65}, 180);
    // Solid all round but for the recess under the spout, so that a camera that follows her keeps out of the top.
    return cooler.collider({-0.22, 0, -0.22}, {0.22, 0.7, 0.22})
        .collider({-0.22, 0, -0.22}, {0.22, 1.6, -0.02})
        .collider({-0.22, 0.985, -0.22}, {0.22, 1.6, 0.22});
}

MODEL("furniture/cutting_board") {
    // An outline is drawn in x and y and given its thickness along z, so it is turned to lie flat.
    // Lifting it by half of 0.026 puts the underside on y = 0 and the top at the spot.
    Model board(slab(roundedRectangle(0.5, 0.33, 0.05, 3), 0.026, 0.008).paint(0xf6dcae).turnX(90).at(0, 0.013, 0));
    board.add(ring(0.035, 0.013, 0, 10, 5).paint(walnut).at(-0.275, 0.013, 0));
    board.spot("Top", {0, 0.026, 0});
    return board;
}

MODEL("furniture/vegetable_basket") {
    Model vegetables(basket(0.19, 0.12, cream));
    vegetables.add(ball(0.08, 8).paint(leaf).at(0.06, 0.13, -0.06));
    vegetables.add(ball(0.048, 8).paint(0xf0605c, 0.4).repeat(2, {-0.09, 0, -0.025}).at(0.07, 0.115, 0.09));
    // The thick end points up. The green is added after the orange paint, to keep its own colour,
    // and before repeat, so that both carrots get one.
    vegetables.add(rod({-0.03, 0.07, 0}, {-0.12, 0.2, -0.03}, 0.012, 0.028, 6)
                       .paint(0xffa04d)
                       .add(ball({0.025, 0.045, 0.02}, 6).paint(darkLeaf).at(-0.135, 0.235, -0.035))
                       .repeat(2, {0.04, 0, -0.07}));
    vegetables.spot("Inside", {0, 0.13, 0});
    return vegetables;
}

MODEL("furniture/fruit_bowl") {
    Model bowl(dish(0.15, 0.085, white));
    bowl.add(ball(0.046, 8).paint(0xf0605c, 0.4).at(0.065, 0.085, 0).pairX());
    bowl.add(ball(0.046, 8).paint(0xa8d46a, 0.4).at(0, 0.085, 0.065).pairZ());
    return bowl.add(ball(0.048, 8).paint(0xffa94d, 0.3).at(0, 0.135, 0));
}

MODEL("furniture/saucepan") {
    Model pan(puck(0.105, 0.11, 0.02, 12).paint(clay.glossy(0.3)));
    // The ball is centred on the pan's rim, so only its upper half shows, as a lid 0.032 high.
    pan.add(ball({0.105, 0.032, 0.105}).paint(cream).at(0, 0.11, 0)).add(ball(0.018, 6).paint(walnut).at(0, 0.15, 0));
    return pan.add(box(0.05, 0.016, 0.06, 0.007).paint(walnut).at(0.12, 0.08, 0).pairX());
}

MODEL("furniture/bread_bin") {
    Model bin(box(0.42, 0.22, 0.24, 0.07).paint(cream.glossy(0.3)).at(0, 0.01, 0));
    bin.add(box(0.44, 0.03, 0.26, 0.012).paint(teal)).add(pull(0.16, walnut).at(0, 0.15, 0.115));
    return bin.add(slab(heartOutline(0.06, 12), 0.006).paint(coral).at(0, 0.085, 0.121));
}

FURNISHING("furniture/plate_rack") {
    const Paint rim = with.colour(teal);
    Model rack(box(0.95, 0.03, 0.1, 0.012, 1).paint(oak).repeat(2, {0, 0.38, 0}).at(0, 0, 0.05));
    // Three discs facing up, 3 mm apart so that they do not share a plane. The mesh is const, and
    // each row below turns a copy of it.
    const Mesh plate = disc(0.135, 14)
                           .paint(rim)
                           .add(disc(0.105, 14).paint(white.glowing(0.3)).at(0, 0.003, 0))
                           .add(disc(0.035, 8).paint(butter).at(0, 0.006, 0));
    // At 80 degrees, not 90, the plates lean back a little. Their lower edge is at 0.162 - 0.135 *
    // sin 80 = 0.029, on the shelf's top at 0.03; a new plate size needs a new height.
    rack.add(Mesh(plate).turnX(80).repeat(3, {0.3, 0, 0}).at(-0.3, 0.162, 0.04));
    return rack.add(Mesh(plate).scale(0.8).turnX(80).at(0.17, 0.515, 0.04).pairX());
}

MODEL("furniture/utensil_rail") {
    Model rail(pull(0.62).at(0, 0.3, 0));
    const Paint paints[] = {coral, teal, butter, lilac};
    for (int i = 0; i < 4; ++i) {
        // Gives -0.21, -0.07, 0.07 and 0.21, evenly spaced about the middle.
        const float x = float(i) * 0.14F - 0.21F;
        rail.add(rod({x, 0.3, 0.03}, {x, 0.1, 0.02}, 0.009, 0, 5).paint(oak));
        // A ball is centred on its origin but a box stands on it, so the box is first lowered by
        // half its height. Both then hang centred at y = 0.07 and cover the rod's end at 0.1.
        rail.add((i % 2 == 0 ? ball({0.036, 0.05, 0.012}, 8) : box(0.065, 0.09, 0.012, 0.005).at(0, -0.045, 0))
                     .paint(paints[i])
                     .at(x, 0.07, 0.02));
    }
    return rail;
}

FURNISHING("furniture/splashback") {
    const float width = with.number("width", 2), height = with.number("height", 0.5);
    // A panel is centred on its origin, so half the height is added to stand it on y = 0. The trim
    // then sits on top of the asked height and adds 0.025 to it.
    Model tiles(panel(width, height, 0.14)
                    .paint(white.glossy(0.15).glowing(0.15))
                    .at(0, height / 2, 0.012)
                    .pattern("patterns/bricks", 0.4));
    return tiles.add(box(width, 0.025, 0.022, 0.009, 2).paint(with.colour(teal)).at(0, height, 0.011));
}

}  // namespace bake
