#pragma once

#include "bake/buildings/plan.h"

namespace bake {

// All that is seen through a window or from the street: outer walls, roofs, garden, neighbours, hills and sky.
Model outdoors(const BuildingPlan& plan);

}  // namespace bake
