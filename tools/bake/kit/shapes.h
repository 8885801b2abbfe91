// Ready shapes, all white and all with soft edges. `sides` and the like set how many triangles they cost.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "bake/kit/mesh.h"

namespace bake {

// Standing on y = 0, centred in x and z. Flat faces are split every `cell` metres to carry baked occlusion.
Mesh box(float width, float height, float depth, float rounding = 0.015F, float cell = 0.25F);
Mesh boxBetween(vec3 corner, vec3 opposite, float rounding = 0.015F, float cell = 0.25F);
// The inward faces of such a box, open at the top: the inside of a sink or, turned, of a cupboard.
Mesh hollow(float width, float height, float depth, float rounding = 0.015F, float cell = 0.25F);
Mesh cushion(float width, float height, float depth, int sides = 16);  // plump in the middle
Mesh puck(float radius, float height, float rounding = 0.01F, int sides = 16);
// The profile is (radius, height), bottom to top on the outside. One step per span joins the points directly.
Mesh lathe(const std::vector<vec2>& profile, int sides = 16, int stepsPerSpan = 2);
// An outline in x and y, made thick along z about z = 0. It may be concave and may run either way round.
Mesh slab(std::vector<vec2> outline, float thickness, float rounding = 0.005F);
std::vector<vec2> roundedRectangle(float width, float height, float radius, int stepsPerCorner = 4);  // centred
std::vector<vec2> heartOutline(float width, int steps = 20);
std::vector<vec2> starOutline(float radius, int points = 5);

// Centred on the origin.
Mesh ball(vec3 radii, int sides = 12);
Mesh ball(float radius, int sides = 12);
Mesh ring(float radius, float thickness, float halfHeight = 0, int sides = 18, int around = 6);  // lies flat
Mesh disc(float radius, int sides = 16);                                                         // faces up
Mesh panel(float width, float height, float cell = 10);  // upright, faces +z, shows a picture the right way round

// From place to place.
Mesh rod(vec3 from, vec3 to, float radius, float endRadius = 0, int sides = 8);  // closed; tapers if told to
// A smooth open pipe through the points; the radii are spread evenly along it.
Mesh tube(const std::vector<vec3>& points, std::vector<float> radii, int sides = 8, int steps = 10);
// An ellipse of `radii(t)` carried along `path(t)`, t from 0 to 1; its second axis leans towards `outward(point)`.
Mesh sweep(const std::function<vec3(float)>& path, const std::function<vec2(float)>& radii,
           const std::function<vec3(vec3)>& outward, int sides, int steps);
Mesh sheet(vec3 corner, vec3 across, vec3 along, float cell = 0.2F);  // faces cross(across, along)
// Any surface over u and v from 0 to 1, which are also its uv. It faces cross(d/du, d/dv).
Mesh grid(int stepsU, int stepsV, const std::function<vec3(float, float)>& point);

// A smooth curve through two or more values, t from 0 to 1.
template <class Value>
Value spline(const std::vector<Value>& values, float t) {
    const int spans = int(values.size()) - 1;
    const int span = std::clamp(int(t * float(spans)), 0, spans - 1);
    const float s = t * float(spans) - float(span);
    const Value b = values[span], c = values[span + 1];
    const Value a = span > 0 ? values[span - 1] : b * 2.F - c, d = span + 2 <= spans ? values[span + 2] : c * 2.F - b;
    return b + 0.5F * s * (c - a + s * (2.F * a - 5.F * b + 4.F * c - d + s * (3.F * (b - c) + d - a)));
}

float scatter(int seed);  // 0 to 1, always the same for the same seed

}  // namespace bake
