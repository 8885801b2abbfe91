// The bare room: floor, walls, ceiling and the mouldings that hide their joins.
#pragma once

#include "bake/buildings/plan.h"

namespace bake {

// Finely gridded, to take shade. Call thinOut on each once it has.
std::vector<Mesh> roomSurfaces(const RoomPlan& room);
// Drops the vertices of a flat surface that its shading does not need.
void thinOut(Mesh& surface);
Mesh roomMouldings(const RoomPlan& room);
void addRoomColliders(Model& node, const RoomPlan& room);

// The part of a wall between two places along it (x) and two heights (y), with its openings cut out.
Mesh wallFace(const Wall& wall, vec2 low, vec2 high, float cell);

}  // namespace bake
