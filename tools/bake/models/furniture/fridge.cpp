// A round-shouldered fridge. The lower door hides two lit shelves, the upper one the freezer.
#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

namespace {

// The lower door ends at split; the upper one starts 0.015 above it, which leaves a gap so that
// each can swing alone.
constexpr float width = 0.86, depth = 0.6, front = depth / 2, split = 1.2, height = 1.74;
constexpr Paint enamel = butter.glossy(0.35), lit = Paint(0xeef8ff).glowing(0.55);

// The origin is the middle of the note's lower edge, and tilt turns the note round it, in degrees.
// Paper, drawing and heart lie 2 mm apart in front of z = 0, so they do not share a plane.
Mesh pinnedNote(Paint drawing, Paint magnet, float tilt) {
    Mesh note = panel(0.17, 0.2).paint(white).at(0, 0.1, 0.002);
    note.add(panel(0.135, 0.12).paint(drawing).at(0, 0.11, 0.004));
    note.add(slab(heartOutline(0.06, 12), 0.002, 0).paint(white).at(0, 0.11, 0.006));
    return note.add(knob(magnet.glossy(), 0.018).at(0, 0.19, 0)).turnZ(tilt);
}

// The hinge is near the left edge, at x = -0.41, and the handle opposite, at 0.33. bottom, top and
// handle are heights above the floor, handle being the bar's lower end. Returns the door, so that
// notes added to it swing with it.
Model& addDoor(Model& fridge, std::string name, float bottom, float top, float handle) {
    Model& door = fridge.movingPart(std::move(name), {-width / 2 + 0.02, bottom, front + 0.02});
    // The face is at front + 0.05 + 0.055 = 0.405. The notes are placed at front + 0.106, 1 mm off
    // it, so a thicker door would bury them.
    door.add(box(width, top - bottom, 0.11, 0.052, 0.4).paint(enamel).at(0, bottom, front + 0.05));
    door.add(box(width - 0.14F, top - bottom - 0.12F, 0.02, 0.009, 1).paint(lit).at(0, bottom + 0.06F, front - 0.004));
    // Swung open it stands out into the kitchen, solid for her and for the camera; a little inside its drawn front, so
    // that the look ray meets the door's own aiming box first.
    door.collider({0.02 - width / 2, bottom + 0.02F, front}, {width / 2 - 0.02F, top - 0.02F, front + 0.09F});
    return door.add(box(0.04, 0.26, 0.05, 0.018).paint(white.glossy()).at(0.33, handle, front + 0.12));
}

// Heights come from the shelves: 0.82 is the upper one's top, and the leaf ball's 0.565 is the
// lower one's 0.48 plus its radius of 0.085. Move a shelf and its food must follow.
Model groceries() {
    Model food(bottle(0.05, 0.27, white, sky).at(0.3, 0.82, -0.14));
    food.add(bottle(0.045, 0.24, 0xffa94d, leaf).at(0.19, 0.82, -0.18));
    food.add(puck(0.09, 0.08, 0.015, 10).paint(butter).at(-0.26, 0.82, -0.15));
    food.add(bottle(0.05, 0.13, coral, white).at(-0.08, 0.82, -0.19));
    food.add(ball(0.085, 8).paint(leaf).at(0.27, 0.565, -0.15));
    food.add(ball(0.045, 8).paint(0xf0605c, 0.4).repeat(3, {-0.09, 0, 0}).at(-0.11, 0.525, -0.19));
    return food.add(box(0.16, 0.12, 0.12, 0.02).paint(lilac).repeat(2, {-0.56, 0, 0}).at(0.28, split + 0.07, -0.16));
}

}  // namespace

MODEL("furniture/fridge") {
    Model fridge(carcass({width, height - 0.05, depth}, enamel, lit, 0.06, 0.055).at(0, 0.05, 0));
    fridge.add(box(width - 0.12, 0.06, depth - 0.08, 0.015, 1).paint(plum));
    // The floor between fridge and freezer: it ends at split + 0.07 = 1.27, where the freezer's
    // boxes and spot are.
    fridge.add(box(width - 0.1, 0.12, depth - 0.05, 0.01, 1).paint(enamel).at(0, split - 0.05, 0.022));
    for (const float y : {0.46F, 0.8F})
        fridge.add(box(width - 0.12, 0.02, depth - 0.1, 0.008).paint(sky.lighter(0.5).glowing(0.5)).at(0, y, 0));
    fridge.add(box(width - 0.16, 0.26, depth - 0.14, 0.02, 1).paint(mint.glowing(0.4)).at(0, 0.12, 0));
    fridge.place("Groceries", groceries());

    Model& lower = addDoor(fridge, "Door", 0.08, split, 0.84);
    lower.add(pinnedNote(blush, teal, -6).at(0.06, 0.82, front + 0.106))
        .add(pinnedNote(mint, lilac, 5).at(-0.19, 0.7, front + 0.106));
    addDoor(fridge, "FreezerDoor", split + 0.015, height, split + 0.07)
        .add(pinnedNote(sky, coral, 7).at(-0.1, 1.37, front + 0.106));

    fridge.spot("Inside", {0, 0.82, 0.1});
    fridge.spot("LowShelf", {0, 0.48, 0.1});
    fridge.spot("Freezer", {0, split + 0.07, 0.1});
    fridge.spot("Top", {0, height, 0});
    fridge.spot("Stand", {0.15, 0, 1.25}, 180);
    // A base of 0.46 reaches the underside of the lower shelf, which leaves both shelves open to
    // the look ray.
    openFronted(fridge, {width, height, depth}, 0.46);
    return fridge;
}

}  // namespace bake
