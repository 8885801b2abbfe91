/*
 * Turns the openings in a room's plan into geometry, colliders and named nodes. A frame is built
 * about the origin for each opening and merged into the model at the wall's position and yaw.
 * Doorways written in the room's own file also get a node that holds their leaves, and own
 * openings to the outdoors get an outlook node. The copy that a neighbour holds gets its frame and
 * nothing more, so one door is not hung twice. The plan must have settled `toOutdoors` beforehand,
 * because the depth of the frames depends on it.
 */
#include "bake/buildings/openings.h"

#include <cmath>
#include <string>

#include "bake/buildings/furnishing.h"
#include "engine/base/errors.h"

// Everything here is built about the foot of the opening on the wall's face, with +z into the room.
namespace bake {

using engine::Data;

namespace {

constexpr float casing = 0.09F, outerFace = -2 * halfWall - 0.03F;

// Each of the two rooms lines its own half of the wall's thickness.
Mesh lining(const Opening& opening) {
    // Indoors the lining ends 0.092 behind the face, 0.012 past the middle of the wall, so the
    // linings of the two rooms overlap and leave no slit. Outdoors there is no second room, so it
    // runs right through to 0.03 beyond the outer face.
    const float half = opening.width / 2, back = opening.toOutdoors ? outerFace : -halfWall - 0.012F;
    Mesh frame =
        boxBetween({half - 0.012F, opening.bottom - 0.02F, back}, {half + casing, opening.top, 0.036F}, 0.012F, 0.8F);
    return frame.pairX().add(boxBetween({-half - casing - 0.015F, opening.top - 0.012F, back},
                                        {half + casing + 0.015F, opening.top + casing, 0.046F}, 0.012F, 1.2F));
}

Mesh curtains(const Opening& window) {
    const float edge = window.width / 2 + 0.2F, hem = window.bottom - 0.12F, rail = window.top + 0.15F;
    Mesh cloth = grid(16, 7, [=](float u, float v) {
        // The width of the cloth at height `v`: 0.22 at the hem, 0.16 where it is tied in at 0.28
        // of the way up, and 0.4 near the rail. The outer edge stays put and the inner one moves.
        const float gathered =
            0.16F + 0.24F * engine::smoothStep(0.28F, 0.95F, v) + 0.06F * (1 - engine::smoothStep(0, 0.28F, v));
        // Four folds over 16 columns give each fold four samples. With only 4 columns every sample
        // would fall on a crest and the cloth would be flat.
        return vec3(edge - (1 - u) * gathered, glm::mix(hem, rail, v), 0.13F + 0.024F * std::cos(u * 8 * pi));
    });
    cloth.paint(readPaint(window.written["curtains"]).glowing(0.3F));
    if (const Data* pattern = window.written.find("pattern")) cloth.picture("patterns/" + pattern->text()).tile(4, 13);
    cloth.material.twoSided = true;
    return cloth.pairX();
}

Model windowFittings(const Opening& window, Paint trim) {
    const float half = window.width / 2, height = window.top - window.bottom;
    Mesh frame = lining(window);
    frame.add(boxBetween({-half - 0.13F, window.bottom - 0.04F, outerFace - 0.03F},
                         {half + 0.13F, window.bottom + 0.01F, 0.1F}, 0.015F, 1));
    const float transom = window.bottom + height * 0.58F;
    frame.add(rod({-half, transom, -halfWall}, {half, transom, -halfWall}, 0.018F, 0, 6));
    frame.add(rod({0, window.bottom, -halfWall}, {0, window.top, -halfWall}, 0.022F, 0, 6));
    // The trim is painted before anything else joins, because the curtains, the rod and the patch
    // of sun bring their own paint.
    Model fittings(frame.paint(trim.glowing(0.5F)));
    if (window.written.find("curtains")) {
        const vec3 end(half + 0.26F, window.top + 0.16F, 0.13F);
        fittings.add(curtains(window));
        fittings.add(
            rod(end * vec3(-1, 1, 1), end, 0.016F, 0, 6).add(ball(0.032F, 6).at(end).pairX()).paint(palette::walnut));
    }
    if (flagOr(window.written, "sun", false)) {
        // The higher the sill, the further in the patch begins. A sill at 1 and a height of 1.1
        // put it between 0.8 and 2.12 from the wall.
        Mesh patch =
            sheet({-half + 0.3F, 0.02F, window.bottom * 0.8F}, {0.45F, 0, height * 1.2F}, {window.width, 0, 0}, 10);
        fittings.add(patch.paint(0xfff0c0).picture("patterns/sunlight").glass(1).shaded(Shading::unlit));
    }
    return fittings;
}

// `side` is +1 for a hinge on the left as seen from the room, and -1 for one on the right.
void hangLeaf(Model& doorway, const Opening& opening, const char* name, float side, float width) {
    const Data& written = opening.written;
    Data size = Data::parse(
        "{width: " + std::to_string(width) + ", height: " + std::to_string(opening.top - 0.02F) + "}", written.where());
    if (const Data* colour = written.find("colour")) size.items.push_back(*colour);
    Model hung;
    // The hinged edge comes to the origin, so turning the node swings the leaf. The half turn for
    // `side` +1 keeps the piece's own +x edge as the free one for both hinges.
    hung.merge(furnishing(written["leaf"], &size), {-side * width / 2, 0, 0}, side > 0 ? 180 : 0);
    hung.colliders.clear();
    if (flagOr(written, "solid", true)) hung.collider({0, 0, -0.03F}, {-side * width, opening.top, 0.03F});
    const float swing = numberOr(written, "open", 0);
    // Past 100 degrees the hinge moves to 0.07 in front of the wall's face. From the middle of the
    // wall, the leaf would fold back into the wall itself.
    const vec3 hinge(side * (opening.width / 2 - 0.012F), 0, swing > 100 ? halfWall + 0.07F : 0);
    doorway.place(name, hung, hinge, side * swing).shadedAlone = true;
}

// This one is about the middle of the threshold.
Model doorwayNode(const Opening& opening) {
    Model doorway;
    // This comes before the test for a leaf, so an outer doorway is blocked even if it has none.
    if (opening.toOutdoors)
        doorway.part("Barrier").collider({-opening.width / 2, 0, -0.25F}, {opening.width / 2, opening.top, -0.05F});
    if (!opening.written.find("leaf")) return doorway;
    const Data* given = opening.written.find("hinge");
    const std::string hinge = given ? given->text() : "left";
    // Each jamb reaches 0.012 into the opening: a width of 1.3 leaves 1.276, or 0.638 for each of
    // two leaves.
    const float clear = opening.width - 0.024F;
    if (hinge == "both") {
        hangLeaf(doorway, opening, "Left", 1, clear / 2);
        hangLeaf(doorway, opening, "Right", -1, clear / 2);
    } else if (hinge == "left" || hinge == "right") {
        hangLeaf(doorway, opening, "Leaf", hinge == "left" ? 1 : -1, clear);
    } else {
        opening.written["hinge"].fail(engine::unknownName("hinge", hinge, {"left", "right", "both"}));
    }
    return doorway;
}

Model doorFrame(const Opening& opening, Paint trim) {
    const float half = opening.width / 2, back = opening.toOutdoors ? outerFace : -halfWall - 0.01F;
    Model frame(lining(opening).paint(trim.glowing(0.35F)));
    return frame.add(boxBetween({-half, -0.03F, back}, {half, 0.004F, 0.02F}, 0.004F, 1.2F).paint(palette::oak));
}

}  // namespace

void addOpenings(Model& model, const RoomPlan& room) {
    int outlooks = 0;
    for (const Wall& wall : room.walls) {
        for (const Opening& opening : wall.openings) {
            model.merge(opening.window ? windowFittings(opening, room.trim) : doorFrame(opening, room.trim),
                        wall.point(opening.along, 0), wall.yaw());
            if (!opening.window && opening.own)
                model.place(opening.written["name"].text(), doorwayNode(opening),
                            wall.point(opening.along, 0, -halfWall), wall.yaw());
            // Seen from the garden, the room shows only through its windows and outer doors (engine::Room).
            if (opening.own && (opening.window || opening.toOutdoors)) {
                Model outlook;
                // The node stands at the middle of the sill or threshold, so this one spot records
                // half the width and the full height.
                outlook.spot("Corner", {opening.width / 2, opening.top - opening.bottom, 0});
                model.place("Outlook" + std::to_string(++outlooks), std::move(outlook),
                            wall.point(opening.along, opening.bottom, -halfWall), wall.yaw());
            }
        }
    }
}

}  // namespace bake
