// The nursery. The store recolours the cot, changing table, wardrobe and study table through their named materials.
#include "bake/models/furniture/joinery.h"
#include "bake/store/finish.h"

namespace bake {
using namespace palette;

namespace {

// At scale 1 the puffs reach about 0.52 to either side, so `width` comes out as roughly the real
// width: 0.6 gives a cloud of about 0.62. Its thickness scales along with it.
Mesh cloud(float width) {
    Mesh puffs = ball({0.3, 0.26, 0.08}, 10).add(ball({0.24, 0.18, 0.07}, 8).at(0.28, -0.06, 0).pairX());
    return puffs.paint(white.glowing(0.4)).scale(width);
}

// The origin is the middle of the ring, so that the toy can turn about its own axis. The four arms
// meet at a hub 0.1 above it.
Model mobile() {
    Model toy(ring(0.17, 0.009, 0, 12, 4).paint(oak));
    // One arm with its string, copied four times around. The strings end at y = -0.13, at a
    // distance of 0.17 from the middle.
    toy.add(rod({0, 0.1, 0}, {0, 0, 0.17}, 0.004, 0, 4)
                .add(rod({0, 0, 0.17}, {0, -0.13, 0.17}, 0.003, 0, 4))
                .around(4)
                .paint(white));
    toy.add(slab(starOutline(0.06), 0.025, 0.008).paint(butter).at(0, -0.17, 0.17).pairZ());
    // Hung at the front arm first and then swung a quarter turn about the middle, which carries it
    // to a side arm. The cloud goes the other way, and the stars keep the front and back.
    toy.add(slab(heartOutline(0.1, 14), 0.025, 0.008).paint(coral).at(0, -0.16, 0.17).turnY(90));
    return toy.add(cloud(0.14).at(0, -0.15, 0.17).turnY(-90));
}

}  // namespace

// The front rail is low, so that the baby can be seen and reached over it.
MODEL("furniture/cot") {
    // `x` and `z` are half the cot's length and depth, and `mattress` is the height of the surface
    // the baby lies on.
    constexpr float x = 0.62, z = 0.36, mattress = 0.56;
    Mesh frame = rod({x, 0, z}, {x, 0.88, z}, 0.032).pairX().pairZ();
    // The end boards are drawn facing the front, as wide as the cot is deep, so a quarter turn is
    // needed before they are moved out to the ends.
    frame.add(slab(roundedRectangle(z * 2, 0.58, 0.16), 0.035, 0.012).turnY(90).at(x, 0.67, 0).pairX());
    frame.add(box(x * 2, 0.07, z * 2 + 0.03, 0.015, 0.5).at(0, 0.4, 0));
    // The front side gets its rail at 0.7 and the back at 0.86. The bars take their upper end from
    // the same number, so they meet the rail on both sides.
    for (const auto& [side, rail] : {std::pair{z, 0.7F}, {-z, 0.86F}}) {
        frame.add(rod({-x, rail, side}, {x, rail, side}, 0.022));
        // Nine bars at steps of 0.125 run from x = -0.5 to 0.5. They begin at 0.45, inside the
        // base, which ends at 0.47.
        frame.add(rod({-0.5, 0.45, side}, {-0.5, rail, side}, 0.012, 0, 5).repeat(9, {0.125, 0, 0}));
    }
    // Everything of one finish is gathered in a mesh and given the material's name here. The
    // mattress and the stars are painted directly and carry no such name.
    Model cot(finished(frame, "cot", cream));
    cot.add(finished(ball(0.045, 8).at(x, 0.91, z).pairX().pairZ(), "cotTrim", oak));
    cot.add(finished(box(x * 2 - 0.05, 0.22, 0.02, 0.01, 0.5).at(0, 0.2, z), "cot", cream));
    cot.add(finished(rod({-x, 0.2, z}, {x, 0.2, z}, 0.018), "cotTrim", oak));
    // Placed by its underside, so the thickness of 0.1 is taken off to bring the top to
    // `mattress`.
    cot.add(box(x * 2 - 0.06, 0.1, z * 2 - 0.05, 0.04, 0.15)
                .paint(blush)
                .at(0, mattress - 0.1, 0)
                .pattern("patterns/stars", 0.3));
    cot.add(slab(starOutline(0.1), 0.06, 0.01).paint(butter).turnY(90).at(x, 0.74, 0).pairX());
    // The arm climbs behind the back rail and bends forward over the mattress, to end at height
    // 1.56 and z = -0.05.
    cot.add(tube({{0.3, 0.5, -z}, {0.3, 1.2, -z}, {0.3, 1.56, -0.26}, {0.3, 1.56, -0.05}}, {0.012}, 5, 10).paint(oak));
    // The mobile's hub is 0.1 above its origin, so 1.46 brings the hub to the arm's end at 1.56.
    // Move the arm and this point has to move as well.
    cot.place("Mobile", mobile(), {0.3, 1.46, -0.05}).shadedAlone = true;
    cot.spot("Inside", {0, mattress, 0}, -90);
    cot.spot("Stand", {0, 0, 0.75}, 180);
    // Ends at the mattress, not at the rails, which leaves the room above it free.
    return cot.collider({-x - 0.03, 0, -z - 0.03}, {x + 0.03, mattress, z + 0.03});
}

MODEL("furniture/changing_table") {
    constexpr float top = 0.74;
    // The side panels end 0.02 below the top, inside the board, which is 0.045 thick.
    Mesh frame = box(0.05, top - 0.02, 0.62, 0.018, 0.4).at(0.68, 0, 0).pairX();
    frame.add(box(1.5, 0.045, 0.7, 0.016, 0.18).at(0, top - 0.045, 0))
        .add(box(1.5, 0.14, 0.03, 0.014, 0.5).at(0, top - 0.01, -0.335));
    // The boards' upper faces come to 0.11 and 0.41. The boxes stand on the first; the piles and
    // the `Shelf` spot use the second.
    frame.add(box(1.34, 0.03, 0.58, 0.01).repeat(2, {0, 0.3, 0}).at(0, 0.08, 0));
    Model table(finished(frame, "changingTable", cream));
    table.add(box(0.9, 0.05, 0.56, 0.024, 0.15).paint(mint).at(0, top, 0.02).pattern("patterns/dots", 0.25));
    // The rolls are mirrored about z = 0, but the mat is centred at 0.02, so the shift comes after
    // the mirroring. Done before, it would only change the distance between them.
    table.add(rod({-0.44, top + 0.05, 0.27}, {0.44, top + 0.05, 0.27}, 0.032)
                  .pairZ()
                  .paint(mint.darker(0.06))
                  .at(0, 0, 0.02));
    table.add(foldedPile({white, sky, white}, 0.28).at(0.42, 0.41, 0.1))
        .add(foldedPile({butter, blush}, 0.28).at(-0.42, 0.41, 0.1));
    table.add(
        finished(box(0.36, 0.2, 0.42, 0.024, 1).repeat(3, {0.42, 0, 0}).at(-0.42, 0.11, 0.06), "changingTable", cream));
    // Same start and step as the boxes, and at z = 0.27, where the boxes' fronts are.
    table.add(finished(knob(white, 0.03).repeat(3, {0.42, 0, 0}).at(-0.42, 0.23, 0.27), "changingTableTrim", oak));
    // On the mat, which is 0.05 thick. `Left` and `Right` are on the bare board beyond it, so they
    // use `top` alone.
    table.spot("Top", {0, top + 0.05, 0.02}, -90);
    table.spot("Left", {0.6, top, 0.08});
    table.spot("Right", {-0.6, top, 0.08});
    table.spot("Shelf", {0, 0.41, 0.14});
    table.spot("Stand", {0, 0, 0.72}, 180);
    return table.collider({-0.75, 0, -0.35}, {0.75, top, 0.35});
}

MODEL("furniture/nursery_wardrobe") {
    // `front` is half the depth, which makes it the z of the front plane too.
    constexpr float width = 1.1, front = 0.26;
    Model wardrobe(carcass({width, 1.5, front * 2}, cream, cream.glowing(0.35)).at(0, 0.1, 0));
    wardrobe.add(legs(0.46, 0.18, 0.12, 0.04));
    // The gable starts at 1.59, just inside the carcass that ends at 1.6. It rises 0.32 over 0.55,
    // a slope of about 30 degrees, which is the tilt given to the roof boards.
    wardrobe.add(
        finished(slab({{-0.55, 0}, {0.55, 0}, {0, 0.32}}, front * 2, 0.012).at(0, 1.59, 0), "nurseryWardrobe", cream));
    wardrobe.add(
        finished(box(0.74, 0.045, 0.58, 0.018, 1).turnZ(-30).at(0.3, 1.73, 0.03).pairX(), "nurseryWardrobeTrim", oak));
    wardrobe.add(slab(heartOutline(0.15, 16), 0.02).paint(white).at(0, 1.72, front));
    // Three shelves whose upper faces lie at 0.45, 0.82 and 1.19. The spots `LowShelf`, `Inside`
    // and `HighShelf` and the upper piles repeat these heights, so they change together.
    wardrobe.add(box(width - 0.06, 0.03, 0.46, 0.01).paint(oak).repeat(3, {0, 0.37, 0}).at(0, 0.42, 0));
    wardrobe.add(foldedPile({blush, white, mint}, 0.24).repeat(2, {0.68, 0, 0}).at(-0.34, 1.19, 0.04))
        .add(foldedPile({sky, lilac}, 0.3).at(0.25, 0.13, 0.04));
    // A group that holds both doors, each a moving part of its own.
    Model& doors = wardrobe.part("Doors", {0, 0.12, front});
    for (const float side : {1.F, -1.F}) {
        // The pivot is on the outer edge, at x = 0.54 or -0.54, so the doors part in the middle,
        // where the knobs are.
        Model& door =
            doors.movingPart(side > 0 ? "LeftDoor" : "RightDoor", {side * (width / 2 - 0.01F), 0.12, front + 0.01});
        door.add(finished(panelled(0.535, 1.46, white).at(side * 0.272F, 0.12, front), "nurseryWardrobe", cream));
        // `side` also shifts the cloud's height, to 1.28 on the left door and 1.12 on the right.
        door.add(knob(coral, 0.028).at(side * 0.04F, 0.9, front + 0.028))
            .add(cloud(0.26).at(side * 0.272F, 1.2F + side * 0.08F, front + 0.04));
    }
    wardrobe.spot("Inside", {0, 0.82, 0.08});
    wardrobe.spot("LowShelf", {0, 0.45, 0.08});
    wardrobe.spot("HighShelf", {0, 1.19, 0.08});
    wardrobe.spot("Stand", {0, 0, 1}, 180);
    openFronted(wardrobe, {width, 1.6, front * 2}, 0.45);
    return wardrobe.collider({-0.62, 1.6, -front}, {0.62, 1.96, front + 0.06});  // its roof, which a camera skims
}

MODEL("furniture/study_table") {
    Mesh frame = box(1.3, 0.045, 0.6, 0.02, 0.16)
                     .at(0, tableHeight - 0.045, 0)
                     .add(box(1.14, 0.11, 0.48, 0.012, 0.6).at(0, 0.55, 0));
    // The board is 0.36 high around a middle of 0.08 above the table, so it shows up to 0.26 above
    // the top, and the rest hangs behind it. The stars sit on the part that shows.
    frame.add(slab(roundedRectangle(1.3, 0.36, 0.14), 0.03, 0.012).at(0, tableHeight + 0.08, -0.285));
    Model table(finished(frame, "studyTable", cream));
    table.add(finished(legs(0.52, 0.2, 0.57, 0.032), "studyTableTrim", oak))
        .add(knob(butter, 0.026).at(0.28, 0.6, 0.24).pairX());
    table.add(
        slab(starOutline(0.055), 0.014).paint(butter).repeat(3, {0.3, 0, 0}).at(-0.3, tableHeight + 0.15, -0.266));
    addWorktop(table, tableHeight, 1.3, 0.3);
    return table.collider({-0.65, 0, -0.3}, {0.65, tableHeight, 0.3});
}

// The two drawers that open are the upper ones, side by side, so that neither hides the other.
MODEL("furniture/drawers") {
    Model chest(carcass({1.3, 0.68, 0.5}, cream, oak).at(0, 0.11, 0));
    chest.add(legs(0.56, 0.18, 0.13, 0.04))
        .add(box(1.36, 0.04, 0.54, 0.015, 0.16).paint(oak).at(0, counterHeight - 0.04, 0.02));
    chest.add(box(0.04, 0.64, 0.46, 0.008, 1).paint(cream).at(0, 0.13, 0.015));
    // The lower front is a fixed panel with two knobs. It ends at 0.5, and the opening drawers
    // start above it at 0.52.
    chest.add(panelled(1.26, 0.37, sky).add(knob(brass, 0.026).at(0.32, 0.185, 0.04).pairX()).at(0, 0.13, 0.25));
    // The drawers are 0.62 wide with their middles at 0.32 and -0.32, so 0.02 is left between
    // them, in front of the upright board.
    addDrawer(chest, "FirstDrawer", {0.32, 0.52, 0.25}, {0.62, 0.245, 0.44}, blush);
    addDrawer(chest, "SecondDrawer", {-0.32, 0.52, 0.25}, {0.62, 0.245, 0.44}, mint);
    addWorktop(chest, counterHeight, 1.3, 0.29);
    // The spot is looked up by name, so this line stays below the helper calls that build the
    // chest.
    chest["Stand"].pose.position.z = 1.25;  // clear of the open drawers
    return chest.collider({-0.67, 0, -0.25}, {0.67, counterHeight, 0.22});
}

FURNISHING("furniture/clothes_basket") {
    Model hamper(basket(0.28, 0.46, with.colour(blush)));
    hamper.add(ball({0.16, 0.07, 0.14}, 8).paint(sky).at(0.06, 0.28, 0.03))
        .add(ball({0.14, 0.07, 0.15}, 8).paint(white).at(-0.08, 0.3, -0.04));
    // Lies at the top of the higher bundle, 0.3 + 0.07.
    hamper.spot("Inside", {0, 0.37, 0});
    hamper.spot("Stand", {0, 0, 0.7}, 180);
    return hamper.collider({-0.24, 0, -0.24}, {0.24, 0.36, 0.24});
}

// Open cubbies that wait for the baby's things: `Place1` to `Place3` on top, `Place4` to `Place6` below.
MODEL("furniture/toy_shelf") {
    Model shelf(carcass({1.5, 0.88, 0.38}, white, mint.glowing(0.3)).at(0, 0.02, 0));
    // This board's upper face is at 0.45, the height of the lower places. The dividers at 0.245
    // and -0.245 make three cubbies with their middles 0.49 apart.
    shelf.add(box(1.44, 0.03, 0.34, 0.01).paint(white).at(0, 0.42, 0.015))
        .add(box(0.03, 0.82, 0.33, 0.01).paint(white).at(0.245, 0.05, 0.015).pairX());
    const Paint boxes[] = {coral, butter, sky};
    for (int i = 0; i < 3; ++i) {
        // Counts from +x towards -x: 0.49, 0, -0.49. `Place1` and `Place4` therefore share a
        // column, as do 2 with 5 and 3 with 6.
        const float x = 0.49F - float(i) * 0.49F;
        shelf.add(box(0.4, 0.3, 0.3, 0.024, 1)
                      .paint(boxes[i])
                      .add(slab(starOutline(0.06), 0.012).paint(white).at(0, 0.16, 0.15))
                      .at(x, 0.05, 0.03));
        shelf.spot("Place" + std::to_string(i + 1), {x, 0.9, 0.02});
        shelf.spot("Place" + std::to_string(i + 4), {x, 0.45, 0.05});
    }
    shelf.spot("Stand", {0, 0, 0.65}, 180);
    openFronted(shelf, {1.5, 0.9, 0.38}, 0.45);
    return shelf;
}

MODEL("furniture/rocking_horse") {
    Model horse(tube({{-0.42, 0.13, 0.12}, {-0.2, 0.035, 0.12}, {0.2, 0.035, 0.12}, {0.42, 0.13, 0.12}}, {0.02}, 6, 9)
                    .pairZ()
                    .paint(coral));
    // One leg from the runner up to the body, mirrored into four. Its lower end has to stay close
    // to the runner's line at z = 0.12.
    horse.add(rod({0.22, 0.04, 0.12}, {0.13, 0.36, 0.04}, 0.022, 0.035, 6).pairX().pairZ().paint(cream));
    // Body, neck and head are shaped together and come out as a single mesh, where the other parts
    // are separate shapes set against it.
    Sculpt body;
    body.egg({0, 0.4, 0}, {0.24, 0.11, 0.1})
        .limb({0.15, 0.44, 0}, {0.24, 0.63, 0}, 0.075, 0.06, 0.04)
        .limb({0.24, 0.66, 0}, {0.36, 0.6, 0}, 0.07, 0.052, 0.03);
    horse.add(body.mesh(0.02, 420).paint(cream));
    // The saddle, then a mane of four balls that climbs along the neck from 0.54 to about 0.71.
    horse.add(ball({0.11, 0.06, 0.108}, 8).paint(teal).at(-0.02, 0.465, 0))
        .add(ball(0.04, 6).paint(lilac).repeat(4, {0.025, 0.058, 0}).at(0.11, 0.54, 0));
    horse.add(ball({0.035, 0.11, 0.035}, 6).paint(lilac).turnZ(-25).at(-0.27, 0.36, 0))
        .add(ball(0.011, 5).paint(plum).at(0.28, 0.67, 0.06).pairZ());
    horse.add(ball({0.018, 0.04, 0.014}, 5).paint(blush).at(0.23, 0.74, 0.04).pairZ());
    return horse.collider({-0.4, 0, -0.14}, {0.4, 0.6, 0.14});
}

MODEL("furniture/padlock") {
    // Moved forward by half its thickness, so that its back lies flat at z = 0.
    Model lock(slab(heartOutline(0.3), 0.05, 0.018).paint(coral.glossy()).at(0, 0, 0.025));
    lock.add(ring(0.075, 0.017, 0, 14).paint(brass).turnX(90).at(0, 0.13, 0.025));
    return lock.add(
        dial(plum, 0.022).add(box(0.018, 0.05, 0.02, 0.005).paint(plum).at(0, -0.055, 0.011)).at(0, 0, 0.033));
}

MODEL("furniture/wall_clouds") {
    // This local name hides the palette's `sky` for the rest of the body.
    Model sky(cloud(0.6).at(0.3, 0.2, 0).add(cloud(0.42).at(-0.4, 0.42, 0)));
    return sky.add(
        slab(starOutline(0.07), 0.03, 0.01).paint(butter.glowing(0.5)).repeat(2, {0.75, 0.5, 0}).at(-0.25, 0.05, 0));
}

}  // namespace bake
