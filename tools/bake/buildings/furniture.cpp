/*
 * Sets out a layout's furniture piece by piece in the order written, then its named spots. Each
 * piece is built by furnishing, given a place on a spot, against a wall or at a point, and then
 * merged into the model or kept as a node of its own. Later pieces can stand on spots that earlier
 * ones brought along.
 */
#include "bake/buildings/furniture.h"

#include "bake/buildings/furnishing.h"

namespace bake {

using engine::Data;

namespace {

struct Standing {
    vec3 position;
    float yaw = 0;
};

// Two numbers are a point on the floor: [2, 3] becomes (2, 0, 3).
vec3 readPoint(const Data& data) {
    if (data.list().size() == 3) return data.vector3();
    const vec2 ground = data.vector2();
    return {ground.x, 0, ground.y};
}

// `back` is how far the piece reaches behind its origin.
Standing whereItStands(const Data& piece, Model& model, const RoomPlan* room, float back) {
    // A spot goes before a wall, and a wall before a plain point. The height is added in each
    // case.
    const float y = numberOr(piece, "y", 0);
    if (const Data* on = piece.find("on")) {
        const Model* spot = model.find(on->text());
        if (!spot) on->fail("no spot \"" + on->text() + "\" on an earlier piece");
        const vec3 offset = piece.find("offset") ? readPoint(piece["offset"]) : vec3(0);
        return {spot->pose.position + spot->pose.rotation * offset + axisUp * y,
                engine::eulerAngles(spot->pose.rotation).y};
    }
    if (room && piece.find("wall")) {
        const Wall& wall = room->wall(piece["wall"]);
        // What stands on the floor keeps 2.5 cm off the wall for the skirting, and what hangs
        // higher does not. A piece reaching 0.3 m back, with out 0.1, has its origin 0.425 m from
        // the wall.
        const float skirting = y > 0 ? 0 : 0.025F;
        return {wall.point(piece["along"].number(), y, back + skirting + numberOr(piece, "out", 0)), wall.yaw()};
    }
    return {readPoint(piece["at"]) + axisUp * y};
}

void dropColliders(Model& node) {
    node.colliders.clear();
    for (Model& child : node.children) dropColliders(child);
}

void placePiece(Model& model, const Data& piece, const RoomPlan* room) {
    piece.allowKeys({"name", "model", "with", "at", "wall", "along", "out", "on", "offset", "y", "turn", "scale",
                     "movable", "separate", "solid"});
    Model made = furnishing(piece["model"], piece.find("with"));
    if (!flagOr(piece, "solid", true)) dropColliders(made);
    const float scale = numberOr(piece, "scale", 1);
    // The back of a piece is its -z side: a lowest z of -0.2 at scale 1.5 makes it reach 0.3 m
    // behind its origin. This must be measured before the model is moved away below.
    const Standing standing = whereItStands(piece, model, room, -made.bounds().low.z * scale);
    const float yaw = standing.yaw + numberOr(piece, "turn", 0);
    const Data* name = piece.find("name");
    if (!name) {
        model.merge(std::move(made), standing.position, yaw, scale);
        return;
    }
    // Names must differ, so that a node can be found by its name.
    for (const Model& earlier : model.children)
        if (earlier.name == name->text()) name->fail("this room already has a \"" + name->text() + "\"");
    Model& node = model.place(name->text(), std::move(made), standing.position, yaw, scale);
    node.shadedAlone = flagOr(piece, "movable", false);
    if (node.shadedAlone || flagOr(piece, "separate", false)) return;
    // A named piece that neither moves nor stays separate gives its meshes to the room, where they
    // are shaded and cut with the rest. Its node remains, with its name and whatever else it
    // holds.
    for (const Mesh& mesh : node.meshes) model.add(mesh);
    node.meshes.clear();
}

}  // namespace

void furnish(Model& model, const Data& layout, const RoomPlan* room) {
    for (const Data& piece : listOr(layout, "furniture")) placePiece(model, piece, room);
    if (!layout.find("spots")) return;
    Model& spots = model.part("Spots");
    for (const Data& spot : layout["spots"].map()) {
        spot.allowKeys({"at", "turn"});
        spots.spot(spot.key, readPoint(spot["at"]), numberOr(spot, "turn", 0));
    }
}

}  // namespace bake
