#include "engine/render/gl/geometry.h"

#include <algorithm>
#include <cstddef>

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

// Cuts the triangles of `indices` into runs that begin at `offset` in the buffer.
std::vector<Geometry::Run> cutIntoRuns(const SurfaceData& surface, const std::vector<std::uint32_t>& indices,
                                       int offset) {
    std::vector<Geometry::Run> runs;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        Bounds triangle;
        for (std::size_t corner = first; corner < first + 3; ++corner)
            triangle.include(surface.vertices[indices[corner]].position);
        if (runs.empty() || runs.back().count == indicesPerRun || farApart(runs.back().bounds, triangle))
            runs.push_back({offset + int(first), 0});
        runs.back().count += 3;
        runs.back().bounds.include(triangle);
    }
    return runs;
}

}  // namespace

Geometry::Geometry(const SurfaceData& surface)
    : runs_(cutIntoRuns(surface, surface.indices, 0)),
      farRuns_(cutIntoRuns(surface, surface.farIndices, int(surface.indices.size()))),
      indexCount_(int(surface.indices.size())) {
    std::vector<PackedVertex> vertices(surface.vertices.size());
    std::transform(surface.vertices.begin(), surface.vertices.end(), vertices.begin(), packed);
    constexpr std::size_t stride = sizeof(PackedVertex);
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size() * stride), vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    std::vector<std::uint32_t> indices = surface.indices;
    indices.insert(indices.end(), surface.farIndices.begin(), surface.farIndices.end());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(std::uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    vertexField(0, 3, GL_FLOAT, stride, offsetof(PackedVertex, position));
    vertexField(1, 2, GL_FLOAT, stride, offsetof(PackedVertex, uv));
    vertexField(2, 4, GL_SHORT, stride, offsetof(PackedVertex, normal));
    vertexField(3, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, colourAndGloss));
    vertexField(4, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, occlusionAndGlow));
    vertexField(5, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, bones), true);
    vertexField(6, 4, GL_UNSIGNED_BYTE, stride, offsetof(PackedVertex, weights));
}

void Geometry::draw(int first, int count) const {
    glBindVertexArray(layout_);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT,
                   // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
                   reinterpret_cast<const void*>(std::size_t(first) * sizeof(std::uint32_t)));
}

const Geometry& Geometries::of(const std::shared_ptr<const SurfaceData>& surface) {
    Entry& entry = entries_[surface.get()];
    if (entry.owner.expired()) entry = {surface, std::make_unique<Geometry>(*surface)};
    return *entry.geometry;
}

void Geometries::forgetUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace engine
