// The fitted kitchen. Units are half a metre wide and stand in a row under one oak worktop.
#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

namespace {

// Planes along z that the units share: bodies run from -0.3 to 0.28, and the worktop overhangs
// them by 0.05.
constexpr float unit = 0.5, face = 0.28, edge = 0.33, back = -0.3;

// Body and plinth for a row of units. The collider goes by `counterHeight` and `edge`, not by
// `height` and `face`, so it already takes in the worktop that the caller lays on top. A caller
// with another outline has to clear it first, as the sink does.
Model base(float width, float height, Paint paint) {
    Model units(boxBetween({-width / 2, 0.08, back}, {width / 2, height, face}, 0.006, 0.6).paint(paint.darker(0.2)));
    units.add(boxBetween({-width / 2, 0, back}, {width / 2, 0.08, face - 0.05}, 0, 0.6).paint(paint.darker(0.35)));
    return units.collider({-width / 2, 0, back}, {width / 2, counterHeight, edge});
}

// Its upper face lies at `counterHeight` and it is 0.05 thick, so a body that meets it from below
// ends at `counterHeight - 0.05`. `front` lets the sink lay a narrower strip.
Mesh worktop(float from, float to, float front = edge) {
    return boxBetween({from, counterHeight - 0.05, back}, {to, counterHeight, front}, 0.014, 0.13)
        .paint(oak.glossy(0.1));
}

// Even doors carry the knob at +0.208, odd ones at -0.208, so doors 0 and 1 open from their common
// joint. With an odd count the last door's knob is on its outer side. `knobHeight` is measured
// from the door's foot.
Mesh cupboardDoor(int index, float height, float knobHeight, Paint paint) {
    const float knobX = (index % 2 == 0 ? 1.F : -1.F) * (unit / 2 - 0.042F);
    return panelled(unit - 0.022, height, paint).add(knob().at(knobX, knobHeight, 0.026));
}

// Centres the row on x = 0: four units stand at -0.75, -0.25, 0.25 and 0.75, and a single one at
// 0.
float unitMiddle(int index, int count) { return (float(index) - float(count - 1) / 2) * unit; }

}  // namespace

FURNISHING("furniture/counter") {
    const int count = with.count(4);
    const Paint paint = with.colour(mint);
    const float width = float(count) * unit;
    Model counter = base(width, counterHeight - 0.05, paint);
    counter.add(worktop(-width / 2 - 0.005F, width / 2 + 0.005F));
    for (int i = 0; i < count; ++i) {
        // The door covers 0.1 to 0.59 and the drawer front 0.61 to 0.76, which leaves a gap of
        // 0.02 between them. Change one height and the other's position has to follow.
        counter.add(cupboardDoor(i, 0.49, 0.42, paint).at(unitMiddle(i, count), 0.1, face));
        counter.add(panelled(unit - 0.022, 0.15, paint)
                        .add(pull(0.13).at(0, 0.075, 0.026))
                        .at(unitMiddle(i, count), 0.61, face));
    }
    addWorktop(counter, counterHeight, width, edge);
    return counter;
}

FURNISHING("furniture/wall_cupboard") {
    const int count = with.count(2);
    const Paint paint = with.colour(mint);
    const float width = float(count) * unit;
    Model cupboard(box(width, 0.7, 0.3, 0.012, 0.5).paint(paint.darker(0.12)));
    // The cornice is 0.03 deeper than the box and is moved forward by half of that, so its back
    // stays level at z = -0.15, against the wall.
    cupboard.add(box(width + 0.04F, 0.04, 0.33, 0.015, 1).paint(white).at(0, 0.69, 0.015));
    for (int i = 0; i < count; ++i)
        cupboard.add(cupboardDoor(i, 0.66, 0.08, paint).at(unitMiddle(i, count), 0.015, 0.15));
    cupboard.spot("Top", {0, 0.73, 0});
    return cupboard.collider({-width / 2, 0, -0.15}, {width / 2, 0.73, 0.18});  // or the camera would look out of it
}

FURNISHING("furniture/sink") {
    const Paint paint = with.colour(mint);
    // The body stops at 0.6, well below the worktop, because the bowl stands on it.
    Model sink = base(1, 0.6, paint);
    for (int i = 0; i < 2; ++i) sink.add(cupboardDoor(i, 0.47, 0.4, paint).at(unitMiddle(i, 2), 0.1, face));
    // One block beside the bowl with its piece of worktop, mirrored to the other side. It starts
    // at 0.59 to sink slightly into the body.
    sink.add(boxBetween({0.35, 0.59, back}, {0.5, 0.78, face + 0.02}, 0.008, 1)
                 .paint(paint)
                 .add(worktop(0.35, 0.505))
                 .pairX());
    // The strip behind the bowl, from z = -0.3 to -0.14, with the tap on its middle line at -0.22.
    // It runs 0.02 into the side pieces.
    sink.add(worktop(-0.37, 0.37, -0.14));
    const Paint china = white.glossy(0.3).glowing(0.2);
    // The bowl is a carcass tipped on its back. The first move centres its height and brings its
    // back to z = 0, the turn points the open front upwards, and the last move sets the floor at y
    // = 0.6. The order matters, since the turn goes about the origin.
    sink.add(carcass({0.72, 0.52, 0.25}, china, china.mixed(sky, 0.35), 0.04, 0.03)
                 .at(0, -0.26, 0.125)
                 .turnX(-90)
                 .at(0, 0.6, 0.1));
    sink.add(puck(0.035, 0.006, 0.003, 10).paint(brass).at(0, 0.64, 0.08));
    // The point given to a part and the meshes added to it are both in the coordinates of the
    // whole model, so moving the tap means changing both.
    sink.part("Tap", {0, counterHeight, -0.22}).add(swanTap(0.34, 0.25).at(0, counterHeight, -0.22));
    sink.add(bottle(0.032, 0.17, leaf, white).at(0.43, counterHeight, -0.17));
    sink.add(box(0.09, 0.035, 0.06, 0.012).paint(butter).turnY(20).at(-0.43, counterHeight, -0.1));
    sink.spot("Spout", {0, counterHeight + 0.23, 0.03});
    sink.spot("Inside", {0, 0.645, 0.1});
    // A turn of 180 faces -z, so whoever stands here looks at the sink.
    sink.spot("Stand", {0, 0, 0.72}, 180);
    // The collider from `base` would fill the bowl up to the counter. It goes before the lower one
    // is added, which ends at 0.64 and reaches forward to the bowl's front at 0.36.
    sink.colliders.clear();
    return sink.collider({-0.5, 0, back}, {0.5, 0.64, 0.36});
}

FURNISHING("furniture/dishwasher") {
    Model washer(carcass({0.6, 0.7, 0.58}, cream, steel).at(0, 0.08, -0.01));
    washer.add(box(0.6, 0.08, 0.52, 0, 1).paint(mint.darker(0.35)).at(0, 0, -0.04)).add(worktop(-0.305, 0.305));
    // The pivot lies at the door's foot, so the door folds down.
    Model& door = washer.movingPart("Door", {0, 0.1, face});
    door.add(box(0.58, 0.67, 0.04, 0.018).paint(cream.glossy(0.3)).at(0, 0.1, face + 0.02));
    door.add(box(0.54, 0.09, 0.02, 0.009).paint(teal).at(0, 0.66, face + 0.038)).add(pull(0.4).at(0, 0.6, face + 0.04));
    door.add(dial(white, 0.028).at(0.19, 0.705, face + 0.04))
        .add(knob(butter, 0.013).repeat(3, {-0.05, 0, 0}).at(-0.1, 0.705, face + 0.044));
    washer.add(rod({-0.22, 0.42, -0.24}, {-0.22, 0.42, 0.24}, 0.008, 0, 4).paint(teal).repeat(5, {0.11, 0, 0}));
    washer.spot("Inside", {0, 0.12, 0});
    addWorktop(washer, counterHeight, 0.6, edge);
    return washer.collider({-0.3, 0, back}, {0.3, counterHeight, face});
}

FURNISHING("furniture/oven") {
    Model oven(carcass({0.72, 0.52, 0.6}, cream.glossy(0.2), 0x9888a8, 0.06, 0.02).at(0, 0.13, 0));
    oven.add(box(0.72, 0.2, 0.62, 0.03).paint(cream.glossy(0.2)).at(0, 0.63, 0.01));
    oven.add(box(0.72, 0.13, 0.6, 0.02, 1).paint(cream.darker(0.08)).at(0, 0.02, 0));
    oven.add(dial(teal, 0.03).repeat(4, {0.15, 0, 0}).at(-0.225, 0.73, 0.318));
    // One ring at the front right becomes four by mirroring. `Hob` and `BackHob` mark two that lie
    // diagonally opposite.
    oven.add(puck(0.1, 0.016, 0.006, 12).paint(plum).at(0.16, counterHeight - 0.002, 0.14).pairX().pairZ());
    oven.add(rod({-0.27, 0.3, -0.24}, {-0.27, 0.3, 0.26}, 0.007, 0, 4).paint(steel).repeat(7, {0.09, 0, 0}));

    Model& door = oven.movingPart("Door", {0, 0.16, 0.3});
    door.add(box(0.66, 0.47, 0.04, 0.018).paint(white.glossy(0.3)).at(0, 0.16, 0.32));
    // The window shares the door's middle plane but is 0.01 thicker, so it stands out on both
    // faces.
    door.add(box(0.48, 0.26, 0.05, 0.02, 1).paint(0x76688a, 0.6).at(0, 0.23, 0.32));
    door.add(pull(0.54).at(0, 0.57, 0.35)).add(hangingCloth(0.16, 0.24, coral).at(-0.13, 0.57, 0.366));
    oven.spot("Inside", {0, 0.31, 0.1});
    oven.spot("Hob", {-0.16, counterHeight + 0.014, 0.14});
    oven.spot("BackHob", {0.16, counterHeight + 0.014, -0.14});
    oven.spot("Stand", {0, 0, 1.05}, 180);
    openFronted(oven, {0.72, counterHeight, 0.6}, 0.2);
    return oven.collider({-0.36, 0.65, -0.3}, {0.36, counterHeight, -0.15});
}

MODEL("furniture/cooker_hood") {
    Model hood(box(0.78, 0.14, 0.46, 0.04).paint(cream));
    hood.add(box(0.8, 0.035, 0.48, 0.014, 1).paint(oak).at(0, -0.005, 0.01));
    return hood.add(box(0.34, 1.1, 0.28, 0.04, 0.5).paint(cream).at(0, 0.1, -0.09)).solid();  // for the camera
}

}  // namespace bake
