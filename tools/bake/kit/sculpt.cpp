/*
 * Turns a list of simple shapes into one smooth skin. Sculpt::distance folds the shapes together
 * in the order they were added, and normal(), exit() and surfaceNet() all work from its answer.
 * Sculpt::mesh runs the steps in turn: the net, then fewer triangles, then normals and bone
 * weights.
 */
#include "bake/kit/sculpt.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

// The sculpture's distances on a regular grid, x running fastest.
struct Field {
    // Keep this order of members: size is worked out from origin, and stride from size.
    vec3 origin;
    glm::ivec3 size, stride;
    std::vector<float> values;

    // Pads the bounds by more than a cell at both ends, so that the surface closes inside the
    // grid. Bounds from 0 to 0.1 with a cell of 0.01 give 14 samples, from -0.0137 to 0.1163.
    Field(const Sculpt& sculpt, float cell)
        : origin(sculpt.bounds().low - cell * 1.37F),
          size(glm::ivec3((sculpt.bounds().high - origin) / cell) + 3),
          stride(1, size.x, size.x * size.y) {
        values.reserve(std::size_t(stride.z) * std::size_t(size.z));
        for (int z = 0; z < size.z; ++z)
            for (int y = 0; y < size.y; ++y) {
                // Zero forces a true sample at the start of each row. From 10 cells away the next
                // five values are estimated as 8.7, 7.4, 6.1, 4.8 and 3.5, and then it samples
                // again. Taking off 1.3 for each cell travelled leaves room for distances that are
                // not exact.
                float distance = 0;
                for (int x = 0; x < size.x; ++x) {
                    // Far from the surface only the sign matters, so most samples can be skipped.
                    distance = std::abs(distance) > 4 * cell ? distance - std::copysign(cell * 1.3F, distance)
                                                             : sculpt.distance(origin + vec3(x, y, z) * cell);
                    values.push_back(distance);
                }
            }
    }

    bool inside(int index) const { return values[index] < 0; }

    bool crossesCell(int index) const {
        int count = 0;
        for (int corner = 0; corner < 8; ++corner)
            count += int(inside(index + (corner & 1) + (corner >> 1 & 1) * stride.y + (corner >> 2) * stride.z));
        return count % 8 != 0;
    }
};

// Surface nets: a vertex in every cell the surface crosses, and a quad round every edge it crosses.
Mesh surfaceNet(const Sculpt& sculpt, float cell) {
    const Field field(sculpt, cell);
    std::vector<std::uint32_t> vertexOf(field.values.size());
    Mesh mesh;
    for (int z = 0; z < field.size.z - 1; ++z)
        for (int y = 0; y < field.size.y - 1; ++y)
            for (int x = 0; x < field.size.x - 1; ++x) {
                const int here = x + y * field.stride.y + z * field.stride.z;
                if (!field.crossesCell(here)) continue;
                vec3 point = field.origin + (vec3(x, y, z) + 0.5F) * cell;
                // Slides the point from the cell's centre onto the surface; the clamp stops a poor
                // distance from throwing it more than a cell per pass.
                for (int pass = 0; pass < 2; ++pass)
                    point -= sculpt.normal(point, cell * 0.3F) * std::clamp(sculpt.distance(point), -cell, cell);
                vertexOf[here] = std::uint32_t(mesh.vertices.size());
                mesh.vertices.push_back({.position = point});
                // Four cells share the edge that starts at this corner: this one and those behind
                // it along u and v. The surface crosses them all and the loops have passed them,
                // so their vertices exist.
                for (int axis = 0; axis < 3 && x > 0 && y > 0 && z > 0; ++axis) {
                    if (field.inside(here) == field.inside(here + field.stride[axis])) continue;
                    int u = field.stride[(axis + 1) % 3], v = field.stride[(axis + 2) % 3];
                    // Reverses the winding, so that the quad faces outwards whichever end of the
                    // edge is inside.
                    if (!field.inside(here)) std::swap(u, v);
                    for (const int back : {0, u, u + v, 0, u + v, v}) mesh.indices.push_back(vertexOf[here - back]);
                }
            }
    return mesh;
}

}  // namespace

float smoothMin(float a, float b, float blend) {
    if (blend <= 0) return std::min(a, b);
    // 1 where a equals b, 0 once they differ by `blend`. Two distances of 0 with a blend of 0.01
    // give -0.0025, the bulge that fills the joint.
    const float overlap = std::max(blend - std::abs(a - b), 0.F) / blend;
    return std::min(a, b) - overlap * overlap * blend / 4;
}

float smoothMax(float a, float b, float blend) { return -smoothMin(-a, -b, blend); }

float Sculpt::Lump::distance(vec3 point) const {
    point -= origin;
    if (kind == Kind::egg) {
        const float scaled = glm::length(point / extent), slope = glm::length(point / (extent * extent));
        // Exact for a ball, an estimate for other eggs: radius 0.1 and a point 0.15 out give 1.5 *
        // 0.5 / 15 = 0.05. At the centre the slope vanishes, hence the fallback.
        return slope > 1e-6F ? scaled * (scaled - 1) / slope : -extent.x;
    }
    if (kind == Kind::block) {
        // The rounding comes off the size first, so a rounded block still ends at its half size.
        const vec3 beyond = glm::abs(point) - extent + radius;
        return glm::length(glm::max(beyond, 0.F)) + std::min(std::max({beyond.x, beyond.y, beyond.z}), 0.F) - radius;
    }
    const float along = engine::clamp01(glm::dot(point, extent) / std::max(glm::dot(extent, extent), 1e-12F));
    return glm::length(point - extent * along) - glm::mix(radius, endRadius, along);
}

Sculpt& Sculpt::add(const Lump& lump, vec3 low, vec3 high) {
    lumps_.push_back(lump);
    bounds_.include(Bounds{low - lump.blend, high + lump.blend});
    return *this;
}

Sculpt& Sculpt::egg(vec3 centre, vec3 radii, float blend, int bone) {
    return add({Lump::Kind::egg, centre, radii, 0, 0, blend, bone}, centre - radii, centre + radii);
}

Sculpt& Sculpt::limb(vec3 from, vec3 to, float fromRadius, float toRadius, float blend, int bone) {
    return add({Lump::Kind::limb, from, to - from, fromRadius, toRadius, blend, bone},
               glm::min(from - fromRadius, to - toRadius), glm::max(from + fromRadius, to + toRadius));
}

Sculpt& Sculpt::block(vec3 centre, vec3 size, float rounding, float blend, int bone) {
    const vec3 half = size / 2.F;
    return add({Lump::Kind::block, centre, half, rounding, 0, blend, bone}, centre - half, centre + half);
}

// Cuts only into shapes added before it; later ones fill the hollow again. Needs at least one
// shape.
Sculpt& Sculpt::carve() {
    lumps_.back().carves = true;
    return *this;
}

float Sculpt::distance(vec3 point) const {
    float nearest = 1e9F;
    for (const Lump& lump : lumps_)
        nearest = lump.carves ? smoothMax(nearest, -lump.distance(point), lump.blend)
                              : smoothMin(nearest, lump.distance(point), lump.blend);
    return trim ? trim(point, nearest) : nearest;
}

vec3 Sculpt::normal(vec3 point, float step) const {
    const auto slope = [&](vec3 axis) { return distance(point + axis * step) - distance(point - axis * step); };
    return glm::normalize(vec3(slope(axisRight), slope(axisUp), slope(axisForward)) + 1e-12F);
}

vec3 Sculpt::exit(vec3 inside, vec3 direction) const {
    // `inside` must lie within the clay and `direction` have length 1, so that the far end is
    // outside. Where the ray crosses the surface more than once, the halving settles on one of the
    // crossings.
    float within = 0, beyond = glm::length(bounds_.size());
    for (int halving = 0; halving < 20; ++halving) {
        const float middle = (within + beyond) / 2;
        (distance(inside + direction * middle) < 0 ? within : beyond) = middle;
    }
    return inside + direction * within;
}

void Sculpt::skin(Vertex& vertex, float softness) const {
    std::vector<std::pair<float, int>> nearest(4, {1e9F, 0});
    for (const Lump& lump : lumps_) {
        if (lump.carves) continue;
        if (int(nearest.size()) <= lump.bone) nearest.resize(lump.bone + 1, {1e9F, 0});
        nearest[lump.bone] = {std::min(nearest[lump.bone].first, lump.distance(vertex.position)), lump.bone};
    }
    std::ranges::sort(nearest);
    for (int slot = 0; slot < 4; ++slot) {
        vertex.bones[slot] = std::uint8_t(nearest[slot].second);
        // The nearest bone weighs 1 before the division below, and one further off by `softness`
        // 0.37, which end as 0.73 and 0.27. Unused slots are so far away that they weigh 0.
        vertex.weights[slot] = std::exp((nearest[0].first - nearest[slot].first) / softness);
    }
    vertex.weights /= glm::dot(vertex.weights, vec4(1));
}

Mesh Sculpt::mesh(float cell, int triangleBudget, float softness) const {
    if (lumps_.empty()) return {};
    Mesh mesh = surfaceNet(*this, cell);
    // Must come before normals and weights, which are taken from the sculpture at each vertex's
    // final place.
    if (triangleBudget > 0) mesh.simplify(triangleBudget);
    return mesh.each([&](Vertex& vertex) {
        vertex.normal = normal(vertex.position, cell * 0.8F);
        if (softness > 0) skin(vertex, softness);
    });
}

}  // namespace bake
