// Small pieces that several furnishings share.
#pragma once

#include "bake/buildings/furnishing.h"

namespace bake {

Paint accent(int index);  // the bright colours of the palette, round and round
// Upright books side by side, about `width` long in all, spines towards +z.
Mesh bookRow(float width, int seed, float height = 0.2F);
// Four legs that splay from (±x, height, ±z) down to the floor.
Mesh splayedLegs(float x, float z, float height, float radius);
// A rounded board, upright, centred on the origin.
Mesh plaque(float width, float height, float thickness, float cornerRadius);

}  // namespace bake
