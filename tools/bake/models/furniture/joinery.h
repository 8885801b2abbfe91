// The pieces that the house's furniture is put together from.
#pragma once

#include "bake/buildings/furnishing.h"

namespace bake {

inline constexpr float seatHeight = 0.42F, bedHeight = 0.5F, tableHeight = 0.7F, counterHeight = 0.83F;

// These have their back on z = 0.
Mesh knob(Paint paint = palette::brass, float radius = 0.02F);
Mesh dial(Paint paint, float radius);
Mesh pull(float width, Paint paint = palette::brass);
Mesh panelled(float width, float height, Paint paint);  // a door or drawer front, from y = 0 up

Mesh legs(float spreadX, float spreadZ, float height, float radius = 0.028F);  // four, a little splayed
// A cupboard without a front, from y = 0 up, with an inside of its own colour.
Mesh carcass(vec3 size, Paint outside, Paint inside, float wall = 0.03F, float rounding = 0.015F);
// Colliders for its back, sides, top and lowest `base` metres, which leave the inside open to the look ray.
void openFronted(Model& model, vec3 size, float base);
// A tray that slides out along +z, with a spot `Inside`. `front` is the middle of its lower front edge.
Model& addDrawer(Model& model, std::string name, vec3 front, vec3 size, Paint paint);
// Spots `Top`, `Left` and `Right` (as seen from the front), and `Stand` on the floor, facing them.
void addWorktop(Model& model, float height, float width, float front);

Mesh swanTap(float height, float reach);  // the water comes out at (0, height * 0.68, reach)
Mesh foldedPile(const std::vector<Paint>& paints, float width = 0.3F);
Mesh hangingCloth(float width, float drop, Paint paint);  // over a rail along x at the origin
Mesh bottle(float radius, float height, Paint body, Paint cap);
Mesh dish(float radius, float height, Paint paint, int sides = 14);
Mesh basket(float radius, float height, Paint lining);

}  // namespace bake
