// The shapes with flat faces: rounded boxes and slabs.
#include "bake/kit/shapes.h"

#include <cmath>
#include <numeric>

namespace bake {
namespace {

// Adds a triangle wound to agree with its vertices' normals.
void addOutward(Mesh& mesh, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    // A triangle without area has a zero cross product, so it is kept in the order given. The
    // references are bound before the swap, which only exchanges the two indices.
    const Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
    const vec3 facing = glm::cross(second.position - first.position, third.position - first.position);
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// A rounded box is its core pushed out along the normals: a patch for each face, edge and corner.
class RoundedBox {
public:
    // The radius stops at 0.49 of the shortest side so that the core keeps some size: a side of
    // 0.1 with a rounding of 0.2 gets a radius of 0.049 and a half core of 0.001. Each member is
    // worked out from the ones before it, so their order of declaration matters. A side of 1 with
    // a radius of 0.05 and cells of 0.25 has a core of 0.9, hence 3.6 rounded up to 4 cuts.
    RoundedBox(vec3 size, float rounding, float cell)
        : radius_(std::min(rounding, std::min({size.x, size.y, size.z}) * 0.49F)),
          core_(size / 2.F - radius_),
          cuts_(glm::max(glm::ceil(core_ * 2.F / cell), 1.F)),
          arcSteps_(radius_ > 0.07F ? 3 : (radius_ > 0.024F ? 2 : 1)) {
        for (int axis = 0; axis < 3; ++axis)
            for (const float sign : {-1.F, 1.F}) {
                addFace(axis, sign);
                if (radius_ <= 0) continue;
                for (const float other : {-1.F, 1.F}) addEdge(axis, sign, other);
            }
        // The three bits of the number pick the signs: corner 5 is binary 101, which gives (1, -1,
        // 1).
        for (int corner = 0; corner < 8 && radius_ > 0; ++corner)
            addCorner({corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1});
    }

    Mesh mesh;

private:
    static vec3 unit(int axis) { return mat3(1)[axis % 3]; }

    // Takes onCore in half cores, so that 1 or -1 lies on a side of the core, and the direction at
    // any length but zero.
    std::uint32_t addVertex(vec3 onCore, vec3 direction, vec2 uv = vec2(0)) {
        const vec3 normal = glm::normalize(direction);
        mesh.vertices.push_back({.position = onCore * core_ + normal * radius_, .normal = normal, .uv = uv});
        return std::uint32_t(mesh.vertices.size() - 1);
    }

    // Finds neighbours by counting back, so vertexAt must add exactly one vertex per call and
    // return its index. With stepsU 2 the rows are 0 1 2 and 3 4 5; at vertex 4, below is 1 and
    // the triangles are 4 3 0 and 4 0 1.
    template <class AddVertex>
    void addPatch(int stepsU, int stepsV, AddVertex vertexAt) {
        for (int v = 0; v <= stepsV; ++v)
            for (int u = 0; u <= stepsU; ++u) {
                const std::uint32_t here = vertexAt(float(u) / float(stepsU), float(v) / float(stepsV));
                if (u == 0 || v == 0) continue;
                const std::uint32_t below = here - stepsU - 1;
                addOutward(mesh, here, here - 1, below - 1);
                addOutward(mesh, here, below - 1, below);
            }
    }

    void addFace(int axis, float sign) {
        addPatch(cuts_[(axis + 1) % 3], cuts_[(axis + 2) % 3], [&](float u, float v) {
            const vec3 normal = unit(axis) * sign;
            return addVertex(normal + unit(axis + 1) * (2 * u - 1) + unit(axis + 2) * (2 * v - 1), normal, {u, v});
        });
    }

    void addEdge(int axis, float firstSign, float secondSign) {
        const vec3 first = unit(axis + 1) * firstSign, second = unit(axis + 2) * secondSign;
        // The direction swings from one face's normal to the other's, so the strip's first and
        // last rows match the faces in place and normal and no crease shows.
        addPatch(cuts_[axis], arcSteps_, [&](float u, float v) {
            return addVertex(first + second + unit(axis) * (2 * u - 1), glm::mix(first, second, v));
        });
    }

    // Fills a triangle of rows, each one vertex longer than the last. Counting back by row gives
    // the vertex at the same step in the row before, which the last step of a row does not have.
    void addCorner(vec3 signs) {
        for (int row = 0; row <= arcSteps_; ++row)
            for (int step = 0; step <= row; ++step) {
                // The three weights add up to arcSteps_, and one is zero along each border. There
                // the directions are the same as those of the adjoining edge strip, so the two
                // meet without a gap.
                const std::uint32_t here = addVertex(signs, signs * vec3(step, arcSteps_ - row, row - step));
                if (step == 0) continue;
                addOutward(mesh, here, here - 1, here - row - 1);
                if (step < row) addOutward(mesh, here, here - row - 1, here - row);
            }
    }

    float radius_;
    vec3 core_;
    glm::ivec3 cuts_;
    int arcSteps_;
};

// Positive when b points anticlockwise of a.
float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// Cuts an anticlockwise outline into triangles, always taking the ear with the shortest cut.
std::vector<std::array<std::uint32_t, 3>> clipEars(const std::vector<vec2>& outline) {
    std::vector<std::uint32_t> left(outline.size());
    std::iota(left.begin(), left.end(), 0);
    std::vector<std::array<std::uint32_t, 3>> triangles;
    const auto earAt = [&](std::size_t i) {
        return std::array{left[(i + left.size() - 1) % left.size()], left[i], left[(i + 1) % left.size()]};
    };
    // Each round removes one corner, so n corners give n - 2 triangles. If no corner qualifies,
    // best stays 0 and that corner is cut off regardless, which guarantees that the loop ends.
    while (left.size() >= 3) {
        std::size_t best = 0;
        float shortest = 1e30F;
        for (std::size_t i = 0; i < left.size(); ++i) {
            const auto ear = earAt(i);
            const vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
            // A zero or negative cross product means a straight or inward corner, which is no ear.
            if (cross(b - a, c - b) <= 0 || glm::distance(a, c) >= shortest) continue;
            // Corners are compared by place rather than by index, so another point lying exactly
            // on a, b or c does not block the ear. One on the ear's border does.
            const bool holdsAnother = std::ranges::any_of(left, [&](std::uint32_t other) {
                const vec2 p = outline[other];
                return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                       cross(a - c, p - c) >= 0;
            });
            if (holdsAnother) continue;
            best = i;
            shortest = glm::distance(a, c);
        }
        triangles.push_back(earAt(best));
        left.erase(left.begin() + std::ptrdiff_t(best));
    }
    return triangles;
}

}  // namespace

// Stands on y = 0, centred in x and z.
Mesh box(float width, float height, float depth, float rounding, float cell) {
    return RoundedBox({width, height, depth}, rounding, cell).mesh.at(0, height / 2, 0);
}

Mesh boxBetween(vec3 corner, vec3 opposite, float rounding, float cell) {
    return RoundedBox(glm::abs(opposite - corner), rounding, cell).mesh.at((corner + opposite) / 2.F);
}

Mesh hollow(float width, float height, float depth, float rounding, float cell) {
    // With the rounding at most 0.9 of the height, the taller box below never has to reduce it
    // further. Its straight walls therefore end exactly at the wanted height: for a height of 0.1
    // and an edge of 0.02 they run from 0.02 to 0.1.
    const float edge = std::min({rounding, width * 0.49F, depth * 0.49F, height * 0.9F});
    Mesh mesh = box(width, height + edge, depth, edge, cell).flip();
    std::vector<std::uint32_t> kept;
    // After the flip the lid's normals point down and the floor's up, so this drops the lid with
    // its rounded rim and leaves the top open. The tolerance keeps the walls, whose normals are
    // level.
    for (auto corner = mesh.indices.begin(); corner != mesh.indices.end(); corner += 3)
        if (std::all_of(corner, corner + 3, [&](auto index) { return mesh.vertices[index].normal.y > -0.01F; }))
            kept.insert(kept.end(), corner, corner + 3);
    mesh.indices = std::move(kept);
    // The vertices of the dropped triangles are still in the mesh and count in its bounds, so they
    // are pulled down to the rim.
    return mesh.each([&](Vertex& vertex) { vertex.position.y = std::min(vertex.position.y, height); });
}

// Lies in the xy plane with its thickness centred on z = 0. The outline may run either way round
// and may repeat its first point at the end, but must not be empty.
Mesh slab(std::vector<vec2> outline, float thickness, float rounding) {
    const auto same = [](vec2 a, vec2 b) { return glm::distance(a, b) < 1e-6F; };
    // Two equal neighbours would leave no direction to normalise further down.
    outline.erase(std::unique(outline.begin(), outline.end(), same), outline.end());
    if (same(outline.front(), outline.back())) outline.pop_back();
    const auto count = std::uint32_t(outline.size());
    float area = 0;
    Bounds extent;
    for (std::uint32_t i = 0; i < count; ++i) {
        area += cross(outline[i], outline[(i + 1) % count]);
        extent.include(vec3(outline[i], 0));
    }
    // The sum is twice the signed area, negative for a clockwise outline. Both clipEars and the
    // outward direction below rely on an anticlockwise one.
    if (area < 0) std::ranges::reverse(outline);

    Mesh mesh;
    const float edge = std::min(rounding, thickness * 0.49F), half = thickness / 2;
    for (std::uint32_t i = 0; i < count; ++i) {
        const vec2 point = outline[i], before = glm::normalize(point - outline[(i + count - 1) % count]);
        // The small addition avoids normalising zero where the outline doubles straight back.
        const vec2 along = glm::normalize(before + glm::normalize(outline[(i + 1) % count] - point) + 1e-6F);
        // Dividing by the cosine of half the turn moves both adjoining sides in by the full edge:
        // at a square corner that is 0.707, so the point moves 1.41 edges. The floor of 0.5 limits
        // sharp corners to two edges.
        const vec2 out(along.y, -along.x), inset = point - out * edge / std::max(glm::dot(along, before), 0.5F);
        const vec2 uv = (vec2(extent.high) - point) / vec2(extent.size());
        // Four vertices per corner, from front to back, give three bands: bevel, side, bevel.
        // Without rounding the bevels have no area and the rims are sharp.
        mesh.vertices.push_back({.position = {inset, half}, .normal = axisForward, .uv = uv});
        mesh.vertices.push_back({.position = {point, half - edge}, .normal = {out, 0}, .uv = uv});
        mesh.vertices.push_back({.position = {point, edge - half}, .normal = {out, 0}, .uv = uv});
        mesh.vertices.push_back({.position = {inset, -half}, .normal = -axisForward, .uv = uv});
        for (std::uint32_t band = 0; band < 3; ++band) {
            const std::uint32_t here = i * 4 + band, next = (i + 1) % count * 4 + band;
            mesh.indices.insert(mesh.indices.end(), {here, here + 1, next + 1, here, next + 1, next});
        }
    }
    // The outline's triangles serve both caps, since corner i has its front vertex at i * 4 and
    // its back one at i * 4 + 3. The back is wound the other way to face outwards.
    for (const auto& [a, b, c] : clipEars(outline))
        mesh.indices.insert(mesh.indices.end(), {a * 4, b * 4, c * 4, a * 4 + 3, c * 4 + 3, b * 4 + 3});
    return mesh;
}

std::vector<vec2> roundedRectangle(float width, float height, float radius, int stepsPerCorner) {
    std::vector<vec2> outline;
    const vec2 core = vec2(width, height) / 2.F - radius;
    // Each corner sweeps 90 degrees with both ends included, so 2 steps give 12 points in all, and
    // the straight sides are the jumps between corners. It needs at least one step, as the angle
    // is divided by that number.
    for (int corner = 0; corner < 4; ++corner)
        for (int step = 0; step <= stepsPerCorner; ++step) {
            const float angle = (float(corner) + float(step) / float(stepsPerCorner)) * pi / 2;
            const vec2 signs(corner == 0 || corner == 3 ? 1 : -1, corner < 2 ? 1 : -1);
            outline.push_back(core * signs + radius * vec2(std::cos(angle), std::sin(angle)));
        }
    return outline;
}

std::vector<vec2> heartOutline(float width, int steps) {
    std::vector<vec2> outline;
    for (int step = 0; step < steps; ++step) {
        const float t = 2 * pi * float(step) / float(steps);
        const float y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - 0.3F * std::cos(4 * t);
        // The curve reaches x = 16 at a quarter turn, so it is 32 units wide before scaling.
        // Lifting it by 2 puts the notch at 7.7 and the tip at -14.3.
        outline.push_back(vec2(13 * std::pow(std::sin(t), 3.F) + 3 * std::sin(t), y + 2) * width / 32.F);
    }
    return outline;
}

std::vector<vec2> starOutline(float radius, int points) {
    std::vector<vec2> outline;
    for (int step = 0; step < points * 2; ++step) {
        const float angle = pi * float(step) / float(points);
        // Even steps are the tips, the first pointing up, and odd ones the notches: 5 points give
        // 10 corners, 36 degrees apart.
        outline.push_back(vec2(std::sin(angle), std::cos(angle)) * radius * (step % 2 == 0 ? 1 : 0.52F));
    }
    return outline;
}

}  // namespace bake
