#pragma once

#include "bake/buildings/plan.h"

namespace bake {

// Places the `furniture` and `spots` of a layout. Without a room there are no walls to stand against.
void furnish(Model& model, const engine::Data& layout, const RoomPlan* room);

}  // namespace bake
