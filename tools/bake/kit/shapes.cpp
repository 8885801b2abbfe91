/*
 * Builds meshes from formulas. Most shapes hand grid() a function from (u, v) to a point, and it
 * finds the normals by itself; puck, disc and rod go through revolve() with normals written out in
 * a profile. Both lay vertices in rows and leave the triangles to addQuads. Which way u and v run
 * therefore decides which side is the front.
 */
#include "bake/kit/shapes.h"

#include <cmath>

namespace bake {
namespace {

vec3 revolved(vec2 profile, float turns) {
    return {profile.x * std::sin(turns * 2 * pi), profile.y, profile.x * std::cos(turns * 2 * pi)};
}

void addQuads(Mesh& mesh, int stepsU, int stepsV) {
    for (int v = 0; v < stepsV; ++v)
        for (int u = 0; u < stepsU; ++u) {
            // Rows are stepsU + 1 vertices long and must start at vertex 0. With stepsU = 4, the
            // first quad of the second row is 5, 6, 11 and 5, 11, 10.
            const std::uint32_t here = v * (stepsU + 1) + u, above = here + stepsU + 1;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, above + 1, here, above + 1, above});
        }
}

struct ProfilePoint {
    vec2 place, normal;
};

Mesh revolve(const std::vector<ProfilePoint>& profile, int sides) {
    Mesh mesh;
    const int spans = int(profile.size()) - 1;
    // The last column repeats the place of the first with u = 1, so that a texture does not run
    // backwards across the seam. Outer walls face outwards when the profile climbs.
    for (int row = 0; row <= spans; ++row)
        for (int side = 0; side <= sides; ++side) {
            const vec2 uv(float(side) / float(sides), float(row) / float(spans));
            mesh.vertices.push_back({.position = revolved(profile[row].place, uv.x),
                                     .normal = revolved(glm::normalize(profile[row].normal), uv.x),
                                     .uv = uv});
        }
    addQuads(mesh, sides, spans);
    return mesh;
}

float signedPower(float value, float power) { return std::copysign(std::pow(std::abs(value), power), value); }

int stepsAlong(vec3 edge, float cell) { return std::max(1, int(std::ceil(glm::length(edge) / cell - 1e-3F))); }

}  // namespace

Mesh grid(int stepsU, int stepsV, const std::function<vec3(float, float)>& point) {
    Mesh mesh;
    const float du = 0.25F / float(stepsU), dv = 0.25F / float(stepsV);
    for (int row = 0; row <= stepsV; ++row)
        for (int column = 0; column <= stepsU; ++column) {
            const float u = float(column) / float(stepsU), v = float(row) / float(stepsV);
            // At the pole of a ball every u gives the same point, so the slope along u is taken
            // slightly off it. Unlike v, u is not clamped: `point` must also answer a little below
            // 0 and above 1.
            const float offPole = std::clamp(v, dv / 2, 1 - dv / 2);
            const vec3 normal = glm::cross(point(u + du, offPole) - point(u - du, offPole),
                                           point(u, std::min(v + dv, 1.F)) - point(u, std::max(v - dv, 0.F)));
            mesh.vertices.push_back({.position = point(u, v),
                                     .normal = glm::dot(normal, normal) > 1e-30F ? glm::normalize(normal) : axisUp,
                                     .uv = {u, v}});
        }
    addQuads(mesh, stepsU, stepsV);
    return mesh;
}

Mesh sheet(vec3 corner, vec3 across, vec3 along, float cell) {
    return grid(stepsAlong(across, cell), stepsAlong(along, cell),
                [&](float u, float v) { return corner + across * u + along * v; });
}

Mesh panel(float width, float height, float cell) {
    // Both edges run backwards, so the front still faces +z, and uv (0, 0) lies at the corner with
    // the highest x and y.
    return sheet({width / 2, height / 2, 0}, {-width, 0, 0}, {0, -height, 0}, cell);
}

Mesh ball(vec3 radii, int sides) {
    return grid(sides, std::max(3, sides * 2 / 3), [&](float u, float v) {
        return radii * revolved({std::sin(v * pi), -std::cos(v * pi)}, u);
    });
}

Mesh ball(float radius, int sides) { return ball(vec3(radius), sides); }

Mesh cushion(float width, float height, float depth, int sides) {
    const vec3 half = vec3(width, height, depth) / 2.F;
    Mesh mesh = ball(1, sides).each([&](Vertex& vertex) {
        const vec3 round = vertex.position;
        // Dividing by this fourth-power length turns the round outline into a squarish one: at 45
        // degrees on the rim, x goes from 0.71 to 0.84.
        const float across = std::pow(std::pow(round.x, 4.F) + std::pow(round.z, 4.F), 0.25F);
        const float outwards = across > 1e-4F ? std::pow(std::hypot(round.x, round.z), 0.6F) / across : 0;
        // The + 1 sets the cushion on y = 0 instead of centring it there.
        vertex.position = half * vec3(round.x * outwards, signedPower(round.y, 0.9F) + 1, round.z * outwards);
    });
    return mesh.smoothNormals();
}

Mesh lathe(const std::vector<vec2>& profile, int sides, int stepsPerSpan) {
    return grid(sides, int(profile.size() - 1) * stepsPerSpan,
                [&](float u, float v) { return revolved(spline(profile, v), u); });
}

Mesh puck(float radius, float height, float rounding, int sides) {
    // Limits the rounding so that some wall and some flat top remain: radius 0.1, height 0.02 and
    // rounding 0.05 give an edge of 0.0098.
    const float edge = std::min({rounding, radius * 0.98F, height * 0.49F}), inner = radius - edge;
    const bool plump = edge > 0.02F;
    std::vector<ProfilePoint> profile{{{0, 0}, {0, -1}}, {{inner, 0}, {0, -1}}};
    if (plump) profile.push_back({{radius - edge * 0.3F, edge * 0.3F}, {1, -1}});
    profile.insert(profile.end(), {{{radius, edge}, {1, 0}}, {{radius, height - edge}, {1, 0}}});
    if (plump) profile.push_back({{radius - edge * 0.3F, height - edge * 0.3F}, {1, 1}});
    profile.push_back({{inner, height}, {0, 1}});
    // A wide top gets a ring of vertices halfway in, or its triangles would run all the way from
    // rim to centre.
    if (inner > 0.2F) profile.push_back({{inner / 2, height}, {0, 1}});
    profile.push_back({{0, height}, {0, 1}});
    return revolve(profile, sides);
}

Mesh disc(float radius, int sides) {
    // Runs from the rim to the centre, which makes the face look up.
    return revolve({{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}}, sides).each([&](Vertex& vertex) {
        vertex.uv = vec2(vertex.position.x, -vertex.position.z) / (2 * radius) + 0.5F;
    });
}

Mesh ring(float radius, float thickness, float halfHeight, int sides, int around) {
    const float tall = halfHeight > 0 ? halfHeight : thickness;
    return grid(sides, around, [&](float u, float v) {
        return revolved({radius + thickness * std::sin(v * 2 * pi), -tall * std::cos(v * 2 * pi)}, u);
    });
}

Mesh rod(vec3 from, vec3 to, float radius, float endRadius, int sides) {
    const float length = glm::distance(from, to), far = endRadius > 0 ? endRadius : radius;
    // Keeps both caps within the length: a rod of radius 0.05 gets caps of 0.02 at length 1, but
    // of 0.01 at length 0.05.
    const float cap = std::min(std::min(radius, far) * 0.4F, length * 0.2F);
    const std::vector<ProfilePoint> profile{
        {{0, 0}, {0, -1}}, {{radius, cap}, {1, -0.15F}}, {{far, length - cap}, {1, 0.15F}}, {{0, length}, {0, 1}}};
    return revolve(profile, sides).aim(to - from).at(from);
}

Mesh sweep(const std::function<vec3(float)>& path, const std::function<vec2(float)>& radii,
           const std::function<vec3(vec3)>& outward, int sides, int steps) {
    return grid(sides, steps, [&](float u, float v) {
        // Asks for the path slightly beyond 0 and 1, too. It must not stand still, nor run along
        // `outward`, or there is no direction to normalise.
        const vec3 centre = path(v), ahead = glm::normalize(path(v + 0.01F) - path(v - 0.01F));
        const vec3 side = glm::normalize(glm::cross(ahead, outward(centre))), out = glm::cross(side, ahead);
        const vec2 size = radii(v);
        return centre - side * size.x * std::sin(u * 2 * pi) - out * size.y * std::cos(u * 2 * pi);
    });
}

Mesh tube(const std::vector<vec3>& points, std::vector<float> radii, int sides, int steps) {
    if (radii.size() == 1) radii.push_back(radii[0]);
    // The section twists where the path runs along its reference direction, so take the one it keeps furthest from.
    vec3 reference = axisUp;
    // Above any cosine, so the first candidate is always taken. For a straight path along x,
    // axisRight scores 1 and axisUp then wins with 0; axisForward only ties and changes nothing.
    float leastAlong = 2;
    for (const vec3 candidate : {axisRight, axisUp, axisForward, vec3(0.58F), vec3(-0.58F, 0.58F, 0.58F)}) {
        float along = 0;
        for (float t = 0; t < 1; t += 0.04F) {
            const vec3 ahead = glm::normalize(spline(points, t + 0.04F) - spline(points, t));
            along = std::max(along, std::abs(glm::dot(ahead, candidate)));
        }
        if (along >= leastAlong) continue;
        leastAlong = along;
        reference = candidate;
    }
    return sweep([&](float t) { return spline(points, t); }, [&](float t) { return vec2(spline(radii, t)); },
                 [&](vec3) { return reference; }, sides, steps);
}

// The same seed gives the same number from 0 to 1 each time, with no state shared between jobs.
// The unsigned products are meant to wrap.
float scatter(int seed) {
    unsigned bits = unsigned(seed) * 2654435761U + 77;
    bits = (bits ^ bits >> 15) * 2246822519U;
    return float((bits ^ bits >> 13) & 65535) / 65535;
}

}  // namespace bake
