/*
 * Darkens vertices by how much solid matter stands close in front of them. bakeOcclusion marks the
 * triangles of the meshes and their neighbours in one grid of voxels, then sends rays from each
 * vertex through it and blurs the result mesh by mesh. The grid must be complete before the first
 * ray leaves, or shade would depend on the order of the meshes.
 */
#include "bake/kit/occlusion.h"

#include <cmath>
#include <map>

namespace bake {
namespace {

class Voxels {
public:
    Voxels(const Bounds& bounds, float voxel)
        : low_(bounds.low),
          voxel_(voxel),
          size_(glm::ivec3(bounds.size() / voxel) + 1),
          solid_(std::size_t(size_.x) * std::size_t(size_.y) * std::size_t(size_.z)) {}

    bool solidAt(vec3 point) const {
        const long cell = index(point);
        return cell >= 0 && solid_[cell];
    }

    void fill(const Mesh& mesh) {
        if (mesh.material.transparent) return;
        const vec3 high = low_ + vec3(size_) * voxel_;
        for (std::size_t first = 0; first < mesh.indices.size(); first += 3) {
            // Sunk a little, so that a surface does not shade itself.
            const auto sunk = [&](int corner) {
                const Vertex& vertex = mesh.vertices[mesh.indices[first + corner]];
                return vertex.position - vertex.normal * voxel_ * 0.5F;
            };
            const vec3 a = sunk(0), b = sunk(1), c = sunk(2);
            const vec3 from = glm::max(glm::min(a, glm::min(b, c)), low_);
            const vec3 to = glm::min(glm::max(a, glm::max(b, c)), high);
            // A box that turns inside out when clipped lies wholly off the grid, as far neighbours
            // may. Triangles that stick out partly are cut by index().
            if (from.x <= to.x && from.y <= to.y && from.z <= to.z) fill(a, b - a, c - a);
        }
    }

private:
    long index(vec3 point) const {
        const vec3 cell = (point - low_) / voxel_;
        // Tested before the cast, which would turn -0.5 into 0 and so into the first cell. The
        // negation turns NaN away too.
        if (!(cell.x >= 0 && cell.y >= 0 && cell.z >= 0)) return -1;
        const glm::ivec3 whole(cell);
        if (whole.x >= size_.x || whole.y >= size_.y || whole.z >= size_.z) return -1;
        return whole.x + size_.x * (whole.y + long(size_.y) * whole.z);
    }

    void fill(vec3 corner, vec3 across, vec3 along) {
        // Keeps samples less than a voxel apart along both edges: a voxel of 0.016 and a longest
        // edge of 0.055 give 5 + 1 = 6 steps. The 1 also avoids dividing by zero for a triangle
        // without size.
        const int steps = int(std::max(glm::length(across), glm::length(along)) / voxel_ * 1.6F) + 1;
        for (int u = 0; u <= steps; ++u)
            for (int v = 0; u + v <= steps; ++v)
                if (const long cell = index(corner + (across * float(u) + along * float(v)) / float(steps)); cell >= 0)
                    solid_[cell] = true;
    }

    vec3 low_;
    float voxel_;
    glm::ivec3 size_;
    std::vector<bool> solid_;
};

std::vector<vec3> evenDirections(int count) {
    constexpr float goldenAngle = 2.39996F;
    std::vector<vec3> directions;
    for (int i = 0; i < count; ++i) {
        // Equal steps in height cut a sphere into bands of equal area: a count of 4 gives 0.75,
        // 0.25, -0.25 and -0.75.
        const float y = 1 - float(2 * i + 1) / float(count), radius = std::sqrt(1 - y * y);
        directions.emplace_back(radius * std::cos(float(i) * goldenAngle), y,
                                radius * std::sin(float(i) * goldenAngle));
    }
    return directions;
}

float hiddenShare(const Vertex& vertex, const Voxels& voxels, const std::vector<vec3>& directions,
                  const Occlusion& settings) {
    const vec3 start = vertex.position + vertex.normal * settings.voxel * 1.2F;
    float hidden = 0, total = 1e-6F;
    for (const vec3 direction : directions) {
        const float weight = glm::dot(direction, vertex.normal);
        if (weight < 0.1F) continue;
        total += weight;
        for (float gone = settings.voxel * 0.5F; gone < settings.reach; gone += settings.voxel * 0.8F) {
            if (!voxels.solidAt(start + direction * gone)) continue;
            // Only the first hit counts, and less the further it is: with a reach of 0.3, one at
            // 0.15 adds 0.75 of the ray's weight.
            hidden += weight * (1 - gone * gone / (settings.reach * settings.reach));
            break;
        }
    }
    return hidden / total;
}

}  // namespace

void bakeOcclusion(const std::vector<Mesh*>& meshes, const Occlusion& settings,
                   const std::vector<const Mesh*>& neighbours) {
    Bounds bounds;
    for (const Mesh* mesh : meshes)
        if (!mesh->vertices.empty()) bounds.include(mesh->bounds());
    if (bounds.empty() || settings.reach <= 0) return;
    // With neighbours the grid must also hold whatever a ray can reach: the defaults give a margin
    // of 0.072 without them and 0.372 with them.
    const float margin = settings.voxel * 4.5F + (neighbours.empty() ? 0 : settings.reach);
    Voxels voxels({bounds.low - margin, bounds.high + margin}, settings.voxel);
    for (const Mesh* mesh : meshes) voxels.fill(*mesh);
    for (const Mesh* mesh : neighbours) voxels.fill(*mesh);

    // Doubled, as about half the directions point behind any one vertex.
    const std::vector<vec3> directions = evenDirections(settings.rays * 2);
    for (Mesh* mesh : meshes) {
        if (mesh->material.transparent) continue;
        for (Vertex& vertex : mesh->vertices)
            vertex.occlusion = 1 - settings.strength * hiddenShare(vertex, voxels, directions, settings);
        blurOcclusion(*mesh, settings.blurPasses);
    }
}

void blurOcclusion(Mesh& mesh, int passes) {
    if (passes <= 0) return;
    std::map<std::array<int, 4>, std::size_t> seen;
    std::vector<std::size_t> welded;
    for (const Vertex& vertex : mesh.vertices) {
        const glm::ivec3 place = glm::round(vertex.position * 5000.F);
        const std::array key{place.x, place.y, place.z, int(vertex.colour.g * 255)};
        // Vertices with the same rounded place and green value form a group, named by the index of
        // its first. If 0 and 3 match, welded[3] is 0, and they share their shade across the seam.
        welded.push_back(seen.try_emplace(key, welded.size()).first->second);
    }
    for (int pass = 0; pass < passes; ++pass) {
        // Light neighbours count for more, so that buried vertices do not stain what is in the open.
        std::vector<vec2> sums(mesh.vertices.size(), vec2(0));
        for (std::size_t i = 0; i < mesh.indices.size(); ++i)
            for (std::size_t other = i / 3 * 3; other < i / 3 * 3 + 3; ++other) {
                const float light = mesh.vertices[mesh.indices[other]].occlusion;
                // Light 1 weighs 1.35 and light 0 weighs 0.35, so the two average 1.35 / 1.7 =
                // 0.79, not 0.5.
                sums[welded[mesh.indices[i]]] += vec2(light, 1) * (light + 0.35F);
            }
        // Written only once the sums are complete, so that a pass reads nothing but the values
        // before it. A group that no triangle uses keeps its own.
        for (std::size_t i = 0; i < mesh.vertices.size(); ++i)
            if (const vec2 sum = sums[welded[i]]; sum.y > 0) mesh.vertices[i].occlusion = sum.x / sum.y;
    }
}

}  // namespace bake
