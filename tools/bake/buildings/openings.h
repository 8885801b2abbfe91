#pragma once

#include "bake/buildings/plan.h"

namespace bake {

// Frames, door leaves, curtains and patches of sun for every doorway and window of a room.
void addOpenings(Model& model, const RoomPlan& room);

}  // namespace bake
