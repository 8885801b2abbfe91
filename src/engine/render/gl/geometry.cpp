#include "engine/render/gl/geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <map>
#include <numeric>

#include "engine/base/parallel.h"
#include "engine/render/model.h"

namespace engine {
namespace {

constexpr int indicesPerRun = 3 * 64;

using Bytes = std::array<std::uint8_t, 4>;

struct PackedVertex {
    vec3 position;
    vec2 uv;
    std::array<std::int16_t, 4> normal;
    Bytes colourAndGloss, occlusionAndGlow, bones, weights;
};

Bytes toBytes(vec4 value) {
    const vec4 scaled = glm::clamp(value, 0.0F, 1.0F) * 255.0F + 0.5F;
    return {std::uint8_t(scaled.x), std::uint8_t(scaled.y), std::uint8_t(scaled.z), std::uint8_t(scaled.w)};
}

PackedVertex packed(const Vertex& vertex) {
    const vec3 normal = glm::clamp(vertex.normal, -1.0F, 1.0F) * 32767.0F;
    return {vertex.position,
            vertex.uv,
            {std::int16_t(normal.x), std::int16_t(normal.y), std::int16_t(normal.z), 0},
            toBytes({vertex.colour, vertex.gloss}),
            toBytes({vertex.occlusion, vertex.glow, 0, 0}),
            vertex.bones,
            toBytes(vertex.weights)};
}

// A run that held two distant pieces of furniture would be drawn whenever the space between them is in sight.
bool farApart(const Bounds& a, const Bounds& b) {
    const vec3 gap = glm::max(a.low - b.high, b.low - a.high);
    return std::max({gap.x, gap.y, gap.z}) > 0.4F;
}

// The way a triangle's front faces, in the winding that the renderer keeps, or none if it has no area.
vec3 frontOf(const SurfaceData& surface, const std::uint32_t* corners) {
    const vec3 a = surface.vertices[corners[0]].position, b = surface.vertices[corners[1]].position,
               c = surface.vertices[corners[2]].position;
    const vec3 across = glm::cross(b - a, c - a);
    const float area = glm::length(across);
    return area > 0 ? across / area : vec3(0);
}

void facingOf(const SurfaceData& surface, const std::vector<std::uint32_t>& indices, int offset, Geometry::Run& run) {
    const std::size_t first = std::size_t(run.first - offset), end = first + std::size_t(run.count);
    std::array<vec3, indicesPerRun / 3> fronts{};
    vec3 sum(0);
    for (std::size_t corner = first; corner < end; corner += 3)
        sum += fronts[(corner - first) / 3] = frontOf(surface, &indices[corner]);
    if (glm::length(sum) < 1e-6F) return;
    run.facing = glm::normalize(sum);
    float least = 1;
    for (std::size_t triangle = 0; triangle < (end - first) / 3; ++triangle)
        // A triangle without area covers no pixel, whichever way it is taken to face.
        if (fronts[triangle] != vec3(0)) least = std::min(least, glm::dot(fronts[triangle], run.facing));
    run.spread = std::acos(std::clamp(least, -1.0F, 1.0F));
}

// Cuts triangles into runs that begin at `offset` in the buffer, each run within one group.
std::vector<Geometry::Run> cutIntoRuns(const SurfaceData& surface, const std::vector<std::uint32_t>& indices,
                                       const std::vector<int>& groupOfTriangle, int offset) {
    std::vector<Geometry::Run> runs;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        Bounds triangle;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            triangle.include(surface.vertices[indices[corner]].position);
        const int group = groupOfTriangle[first / 3];
        if (runs.empty() || runs.back().count == indicesPerRun || runs.back().group != group ||
            farApart(runs.back().bounds, triangle))
            runs.push_back({offset + int(first), 0, {}, group});
        runs.back().count += 3;
        runs.back().bounds.include(triangle);
    }
    for (Geometry::Run& run : runs) facingOf(surface, indices, offset, run);
    return runs;
}

// Which connected piece of the surface each vertex is in, as one vertex of that piece. Thinning moves corners only
// along the edges of a piece, so it never joins two pieces nor parts one: a piece's far triangles cover just what
// its close ones do.
std::vector<std::uint32_t> connectedPieces(const SurfaceData& surface) {
    std::vector<std::uint32_t> parent(surface.vertices.size());
    std::iota(parent.begin(), parent.end(), 0U);
    const auto root = [&](std::uint32_t vertex) {
        while (parent[vertex] != vertex) vertex = parent[vertex] = parent[parent[vertex]];
        return vertex;
    };
    for (std::size_t corner = 0; corner + 2 < surface.indices.size(); corner += 3)
        for (std::size_t other = corner + 1; other < corner + 3; ++other)
            parent[root(surface.indices[other])] = root(surface.indices[corner]);
    for (std::uint32_t& vertex : parent) vertex = root(vertex);
    return parent;
}

// Sorts the triangles of `indices` by group, keeping their order within each, and gives each one's group.
std::vector<int> sortByGroup(std::vector<std::uint32_t>& indices, const std::vector<int>& groupOfVertex, int groups) {
    std::vector<int> groupOfTriangle;
    std::vector<std::vector<std::uint32_t>> grouped(static_cast<std::size_t>(groups));
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        auto& into = grouped[std::size_t(groupOfVertex[indices[first]])];
        into.insert(into.end(), indices.begin() + std::ptrdiff_t(first), indices.begin() + std::ptrdiff_t(first) + 3);
    }
    indices.clear();
    for (std::size_t group = 0; group < grouped.size(); ++group) {
        indices.insert(indices.end(), grouped[group].begin(), grouped[group].end());
        groupOfTriangle.insert(groupOfTriangle.end(), grouped[group].size() / 3, int(group));
    }
    return groupOfTriangle;
}

}  // namespace

Geometry::Prepared Geometry::prepare(const SurfaceData& surface) {
    Prepared prepared{.indexCount = int(surface.indices.size())};
    std::vector<std::uint32_t> close = surface.indices, far = surface.farIndices, middle = surface.middleIndices;
    std::vector<int> groupOfVertex(surface.vertices.size(), 0);
    std::vector<Bounds>& groups = prepared.groups;
    if (!far.empty()) {
        // Pieces are gathered into groups by where their middles fall on a grid of this many metres.
        constexpr float groupSize = 1.2F;
        const std::vector<std::uint32_t> piece = connectedPieces(surface);
        std::vector<Bounds> pieceBounds(surface.vertices.size());
        for (const std::uint32_t corner : close) pieceBounds[piece[corner]].include(surface.vertices[corner].position);
        std::map<std::array<int, 3>, int> cells;
        std::vector<int> groupOfPiece(surface.vertices.size(), 0);
        for (std::size_t root = 0; root < pieceBounds.size(); ++root) {
            if (pieceBounds[root].empty()) continue;
            const glm::ivec3 cell = glm::floor(pieceBounds[root].centre() / groupSize);
            const auto [place, added] = cells.try_emplace({cell.x, cell.y, cell.z}, int(groups.size()));
            if (added) groups.emplace_back();
            groups[std::size_t(place->second)].include(pieceBounds[root]);
            groupOfPiece[root] = place->second;
        }
        for (std::size_t vertex = 0; vertex < piece.size(); ++vertex)
            groupOfVertex[vertex] = groupOfPiece[piece[vertex]];
    }
    const int groupCount = std::max(int(groups.size()), 1);
    prepared.runs = cutIntoRuns(surface, close, sortByGroup(close, groupOfVertex, groupCount), 0);
    prepared.farRuns = cutIntoRuns(surface, far, sortByGroup(far, groupOfVertex, groupCount), prepared.indexCount);
    prepared.middleRuns =
        cutIntoRuns(surface, middle, sortByGroup(middle, groupOfVertex, groupCount), int(close.size() + far.size()));

    prepared.vertices.resize(surface.vertices.size() * sizeof(PackedVertex));
    for (std::size_t vertex = 0; vertex < surface.vertices.size(); ++vertex) {
        const PackedVertex packedVertex = packed(surface.vertices[vertex]);
        std::memcpy(&prepared.vertices[vertex * sizeof(PackedVertex)], &packedVertex, sizeof(PackedVertex));
    }
    close.insert(close.end(), far.begin(), far.end());
    close.insert(close.end(), middle.begin(), middle.end());
    // Nearly every surface has fewer corners than two bytes can count, and then its indices take half the room.
    prepared.shortIndices = surface.vertices.size() <= std::size_t(std::numeric_limits<std::uint16_t>::max()) + 1;
    if (prepared.shortIndices) {
        const std::vector<std::uint16_t> shorter(close.begin(), close.end());
        prepared.indices.resize(shorter.size() * sizeof(std::uint16_t));
        std::memcpy(prepared.indices.data(), shorter.data(), prepared.indices.size());
    } else {
        prepared.indices.resize(close.size() * sizeof(std::uint32_t));
        std::memcpy(prepared.indices.data(), close.data(), prepared.indices.size());
    }
    return prepared;
}

Geometry::Geometry(const SurfaceData& surface) : Geometry(prepare(surface)) {}

Geometry::Geometry(Prepared prepared)
    : groups_(std::move(prepared.groups)),
      runs_(std::move(prepared.runs)),
      farRuns_(std::move(prepared.farRuns)),
      middleRuns_(std::move(prepared.middleRuns)),
      indexCount_(prepared.indexCount) {
    if (prepared.shortIndices) {
        indexType_ = GL_UNSIGNED_SHORT;
        indexSize_ = sizeof(std::uint16_t);
    }
    constexpr std::size_t stride = sizeof(PackedVertex);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(prepared.vertices.size()), prepared.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(prepared.indices.size()), prepared.indices.data(), GL_STATIC_DRAW);
    vertexField(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    vertexField(1, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
    vertexField(2, 4, GL_SHORT, stride, offsetof(PackedVertex, normal));
    vertexField(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, colourAndGloss));
    vertexField(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, occlusionAndGlow));
    vertexField(5, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, bones), true);
    vertexField(6, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, weights));
}

bool Geometry::Run::facesAway(vec3 eye) const {
    // A triangle at p faces the eye when dot(front, eye - p) > 0. With p in the bounds, that is at most
    // dot(front, v) + dot(|front|, half the size), where v reaches from the middle of the bounds to the eye. With the
    // front within the spread of the facing, the first term is at most |v| cos(angle - spread), the angle being that
    // between v and the facing, and the second the facing's own share plus the chord of the spread times the half size.
    constexpr float quarterTurn = pi / 2, margin = 0.02F;  // radians, against rounding in the renderer's own test
    if (spread >= quarterTurn) return false;
    const vec3 toEye = eye - bounds.centre(), half = bounds.size() * 0.5F;
    const float distance = glm::length(toEye);
    const float reach = glm::dot(glm::abs(facing), half) + 2 * std::sin(spread / 2) * glm::length(half);
    if (distance <= reach) return false;
    const float angle = std::acos(std::clamp(glm::dot(toEye, facing) / distance, -1.0F, 1.0F));
    return angle - spread > std::acos(-reach / distance) + margin;
}

void Geometry::draw(int first, int count) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, count, indexType_,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
                   reinterpret_cast<const void*>(std::size_t(first) * indexSize_));
}

Geometries::Entry& Geometries::entryOf(const std::shared_ptr<const SurfaceData>& surface,
                                       Geometry::Prepared&& prepared) {
    Entry& entry = entries_[surface.get()];
    entry = {surface, std::make_unique<Geometry>(std::move(prepared))};
    dropDrawnSurface(*surface);
    ++uploaded_;
    return entry;
}

const Geometry& Geometries::of(const std::shared_ptr<const SurfaceData>& surface) {
    const auto known = entries_.find(surface.get());
    if (known != entries_.end() && !known->second.owner.expired()) return *known->second.geometry;
    return *entryOf(surface, Geometry::prepare(*surface)).geometry;
}

void Geometries::prepare(const std::vector<const std::shared_ptr<const SurfaceData>*>& surfaces) {
    std::vector<const std::shared_ptr<const SurfaceData>*> fresh;
    for (const auto* surface : surfaces) {
        const auto known = entries_.find(surface->get());
        if (known == entries_.end() || known->second.owner.expired()) fresh.push_back(surface);
    }
    std::sort(fresh.begin(), fresh.end(), [](const auto* a, const auto* b) { return a->get() < b->get(); });
    fresh.erase(std::unique(fresh.begin(), fresh.end(), [](const auto* a, const auto* b) { return *a == *b; }),
                fresh.end());
    if (fresh.size() < 2) return;  // worked out as it is drawn
    // In batches of about this many corners, so that what waits to be uploaded stays small beside what is drawn.
    constexpr std::size_t batchCorners = 100000;
    for (std::size_t first = 0; first < fresh.size();) {
        std::size_t end = first, corners = 0;
        while (end < fresh.size() && (end == first || corners < batchCorners))
            corners += (*fresh[end++])->vertices.size();
        std::vector<Geometry::Prepared> prepared(end - first);
        parallelFor(prepared.size(),
                    [&](std::size_t item) { prepared[item] = Geometry::prepare(**fresh[first + item]); });
        for (std::size_t item = 0; item < prepared.size(); ++item)
            entryOf(*fresh[first + item], std::move(prepared[item]));
        first = end;
    }
}

void Geometries::forgetUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace engine
