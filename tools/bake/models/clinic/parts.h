// Pieces that the hospital's furniture shares.
#pragma once

#include "bake/models/decor/parts.h"

namespace bake {

Mesh wheeledBase(float radius, float columnHeight);  // five spokes on castors
Mesh castors(float x, float z);                      // at (±x, ±z); what they carry starts at y = 0.1
// These two are centred on the origin and face +z.
Mesh drawerFront(float width, float height, Paint colour);
Model screen(float width, float height, const std::string& picture);

}  // namespace bake
