/*
 * Changes meshes in place: it joins, moves, copies, thins out, paints and maps pictures onto them.
 * Blend shapes hold one offset per vertex, in the order of the vertices, so steps that add, drop
 * or reorder vertices do the same to the shapes. Triangle winding and vertex normals are kept in
 * agreement when a mesh is mirrored or turned inside out. The copying operations take a copy of
 * the mesh first, change it, and hand it to add, which renumbers its triangles.
 */
#include "bake/kit/mesh.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>
#include <map>
#include <stdexcept>

namespace bake {
namespace {

// Reverses which way the triangles face but leaves the normals to the caller.
void rewind(Mesh& mesh) {
    for (std::size_t first = 0; first < mesh.indices.size(); first += 3)
        std::swap(mesh.indices[first], mesh.indices[first + 1]);
}

// Makes vertex i a copy of the old vertex sources[i], in the blend shapes too.
void pickVertices(Mesh& mesh, const std::vector<std::uint32_t>& sources) {
    // A source may be listed more than once or not at all. The triangles are not touched, so the
    // caller must renumber them to match.
    const auto pick = [&](auto& values) {
        std::remove_reference_t<decltype(values)> picked;
        for (const std::uint32_t source : sources) picked.push_back(values[source]);
        values = std::move(picked);
    };
    pick(mesh.vertices);
    for (auto& shape : mesh.blendShapes) {
        pick(shape.positions);
        pick(shape.normals);
    }
}

// Not normalised: its length is twice the triangle's area, which smoothNormals uses as a weight.
vec3 faceNormal(const Mesh& mesh, std::size_t first) {
    const auto corner = [&](int which) { return mesh.vertices[mesh.indices[first + which]].position; };
    return glm::cross(corner(1) - corner(0), corner(2) - corner(0));
}

// Seen from outside, each side of a box shows the picture upright and unmirrored.
vec2 projected(vec3 point, int side) {
    // Sides are numbered axis * 2, plus 1 for the negative direction, so 3 is the underside.
    const float sign = side % 2 == 0 ? 1 : -1;
    if (side / 2 == 0) return {sign * point.z, -point.y};
    if (side / 2 == 1) return {point.x, -sign * point.z};
    return {-sign * point.x, -point.y};
}

}  // namespace

Mesh& Mesh::add(const Mesh& other) {
    // Adding a mesh to itself would read the lists while they grow, so it works from a copy.
    if (&other == this) return add(Mesh(other));
    // A material set on a mesh that is still empty is kept.
    if (vertices.empty() && material == MaterialData{}) material = other.material;
    const auto before = std::uint32_t(vertices.size());
    for (const std::uint32_t index : other.indices) indices.push_back(before + index);
    vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
    for (const auto& theirs : other.blendShapes) {
        auto ours = std::ranges::find(blendShapes, theirs.name, &engine::BlendShapeData::name);
        // A shape that only the other mesh has starts with zero offsets for the vertices that were
        // here before, so these stay still when it is applied.
        if (ours == blendShapes.end())
            ours = blendShapes.insert(ours, {theirs.name, std::vector(before, vec3(0)), std::vector(before, vec3(0))});
        ours->positions.insert(ours->positions.end(), theirs.positions.begin(), theirs.positions.end());
        ours->normals.insert(ours->normals.end(), theirs.normals.begin(), theirs.normals.end());
    }
    // Shapes that the other mesh lacks get zero offsets for the new vertices.
    for (auto& shape : blendShapes) {
        shape.positions.resize(vertices.size(), vec3(0));
        shape.normals.resize(vertices.size(), vec3(0));
    }
    return *this;
}

Mesh& Mesh::at(vec3 offset) {
    return each([&](Vertex& vertex) { vertex.position += offset; });
}

Mesh& Mesh::turn(quat rotation) { return transform(engine::toMatrix(vec3(0), rotation)); }
Mesh& Mesh::turnX(float degrees) { return turn(engine::turn(degrees, axisRight)); }
Mesh& Mesh::turnY(float degrees) { return turn(engine::turn(degrees, axisUp)); }
Mesh& Mesh::turnZ(float degrees) { return turn(engine::turn(degrees, axisForward)); }
Mesh& Mesh::aim(vec3 direction) { return turn(engine::rotationBetween(axisUp, direction)); }
Mesh& Mesh::scale(vec3 factors) { return transform(engine::toMatrix(vec3(0), engine::noRotation, factors)); }

Mesh& Mesh::transform(const mat4& matrix) {
    // The inverse transpose keeps normals square to their surface under uneven scales, so the
    // matrix must be invertible: a scale factor of zero is not allowed.
    const mat3 linear(matrix), forNormals = glm::transpose(glm::inverse(linear));
    // Mirroring turns triangles inside out, so their winding is reversed to make up for it.
    if (glm::determinant(linear) < 0) rewind(*this);
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        Vertex& vertex = vertices[i];
        const vec3 normal = glm::normalize(forNormals * vertex.normal);
        // Offsets take no translation. A shape's normal is an offset too, so the full normal is
        // transformed and the new base normal subtracted, which has to happen before vertex.normal
        // is overwritten.
        for (auto& shape : blendShapes) {
            shape.positions[i] = linear * shape.positions[i];
            shape.normals[i] = glm::normalize(forNormals * (vertex.normal + shape.normals[i])) - normal;
        }
        vertex.position = matrix * vec4(vertex.position, 1);
        vertex.normal = normal;
    }
    return *this;
}

Mesh& Mesh::pairX() { return add(Mesh(*this).mirrorX()); }
Mesh& Mesh::pairZ() { return add(Mesh(*this).scale(1, 1, -1)); }

Mesh& Mesh::repeat(int count, vec3 step) {
    // Without this copy each pass would add the rows made so far as well. A count of 1 or less
    // changes nothing.
    const Mesh first = *this;
    for (int i = 1; i < count; ++i) add(Mesh(first).at(step * float(i)));
    return *this;
}

Mesh& Mesh::around(int count) {
    const Mesh first = *this;
    for (int i = 1; i < count; ++i) add(Mesh(first).turnY(360.F * float(i) / float(count)));
    return *this;
}

Mesh& Mesh::flip() {
    rewind(*this);
    for (auto& shape : blendShapes)
        for (vec3& normal : shape.normals) normal = -normal;
    return each([](Vertex& vertex) { vertex.normal = -vertex.normal; });
}

Mesh& Mesh::lined() { return add(Mesh(*this).flip()); }

Mesh& Mesh::smoothNormals() {
    // Vertices that round to the same ten-thousandth count as one place, so separate copies along
    // a seam get the same normal. Sharp edges are smoothed away too.
    const auto place = [](const Vertex& vertex) {
        const glm::ivec3 cell = glm::round(vertex.position * 1e4F);
        return std::array{cell.x, cell.y, cell.z};
    };
    std::map<std::array<int, 3>, vec3> sums;
    // The expression i / 3 * 3 is the first corner of the triangle: 7 gives 6. Large triangles
    // weigh more, as their normals are longer.
    for (std::size_t i = 0; i < indices.size(); ++i)
        sums.try_emplace(place(vertices[indices[i]]), 0).first->second += faceNormal(*this, i / 3 * 3);
    return each([&](Vertex& vertex) {
        const auto sum = sums.find(place(vertex));
        // Vertices that no triangle uses, or whose triangles cancel out, keep their normal.
        if (sum != sums.end() && glm::length(sum->second) > 1e-12F) vertex.normal = glm::normalize(sum->second);
    });
}

Mesh& Mesh::simplify(int triangleBudget) {
    if (triangles() <= triangleBudget) return *this;
    const std::vector<std::uint32_t> full = indices;
    // The budget is a goal, not a promise: the simplifier stops early rather than stray further
    // than 0.05 of the mesh's extent.
    indices.resize(meshopt_simplify(indices.data(), full.data(), full.size(), &vertices[0].position.x, vertices.size(),
                                    sizeof(Vertex), std::size_t(triangleBudget) * 3, 0.05F, 0, nullptr));
    // Numbers the vertices still in use by first appearance, so indices 7 2 7 become 0 1 0 and the
    // rest are dropped.
    std::vector<std::uint32_t> used, renumbered(vertices.size(), ~0U);
    for (std::uint32_t& index : indices) {
        if (renumbered[index] == ~0U) {
            renumbered[index] = std::uint32_t(used.size());
            used.push_back(index);
        }
        index = renumbered[index];
    }
    pickVertices(*this, used);
    return *this;
}

Mesh& Mesh::paint(Paint paint) {
    return each([&](Vertex& vertex) {
        vertex.colour = paint.colour;
        vertex.gloss = paint.gloss;
        vertex.glow = paint.glow;
    });
}

// Only the colour changes with height; gloss and glow are the bottom paint's throughout. A flat
// mesh takes the bottom colour, as the lower limit on the height avoids a division by zero.
Mesh& Mesh::gradient(Paint bottom, Paint top) {
    const Bounds box = bounds();
    return paint(bottom).each([&](Vertex& vertex) {
        vertex.colour = bottom.mixed(top, (vertex.position.y - box.low.y) / std::max(box.size().y, 1e-6F)).colour;
    });
}

Mesh& Mesh::picture(std::string name) {
    material.picture = std::move(name);
    return *this;
}

Mesh& Mesh::tile(float across, float along) {
    return each([&](Vertex& vertex) { vertex.uv *= vec2(across, along); });
}

Mesh& Mesh::pattern(std::string name, float metres) {
    // A vertex shared by triangles that face different sides needs a copy for each side.
    std::vector<std::uint32_t> sources, copies(vertices.size() * 6, ~0U);
    // Runs parallel to sources: the side that each new vertex is projected from.
    std::vector<int> sides;
    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const vec3 normal = faceNormal(*this, first), size = glm::abs(normal);
        // The margins settle near ties the same way despite rounding: a slope of 45 degrees counts
        // as top or bottom, and a wall midway between x and z as z.
        const int axis = size.y * 1.01F >= std::max(size.x, size.z) ? 1 : (size.x > size.z * 1.01F ? 0 : 2);
        const int side = axis * 2 + (normal[axis] < 0 ? 1 : 0);
        for (std::size_t i = first; i < first + 3; ++i) {
            // Six slots per old vertex, one for each side: vertex 5 on side 3 uses slot 33.
            std::uint32_t& copy = copies[indices[i] * 6 + side];
            if (copy == ~0U) {
                copy = std::uint32_t(sources.size());
                sources.push_back(indices[i]);
                sides.push_back(side);
            }
            indices[i] = copy;
        }
    }
    pickVertices(*this, sources);
    // The uv comes from where the vertices are now, so shape and scale first; later moves carry
    // the picture along. At 0.5 metres, a point 1 metre along gets 2.
    for (std::size_t i = 0; i < vertices.size(); ++i)
        vertices[i].uv = projected(vertices[i].position, sides[i]) / metres;
    return picture(std::move(name));
}

Mesh& Mesh::named(std::string materialName) {
    material.name = std::move(materialName);
    return *this;
}

Mesh& Mesh::glass(float opacity) {
    material.transparent = true;
    material.tint.a = opacity;
    return *this;
}

Mesh& Mesh::shaded(Shading shading) {
    material.shading = shading;
    return *this;
}

// Replaces the whole material, including any picture, name or opacity set earlier in the chain.
Mesh& Mesh::with(MaterialData newMaterial) {
    material = std::move(newMaterial);
    return *this;
}

Mesh& Mesh::bind(int bone) {
    return each([&](Vertex& vertex) {
        // Bone numbers are stored in a byte, so they must lie from 0 to 255.
        vertex.bones = {std::uint8_t(bone), 0, 0, 0};
        vertex.weights = {1, 0, 0, 0};
    });
}

Mesh& Mesh::blendTo(std::string name, const Mesh& target) {
    // Vertices are paired by index, so the target must also have them in the same order. Checking
    // first leaves the mesh unchanged when it throws.
    if (target.vertices.size() != vertices.size())
        throw std::invalid_argument("the blend shape \"" + name + "\" has another number of vertices than its mesh");
    auto& shape = blendShapes.emplace_back(engine::BlendShapeData{std::move(name)});
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        shape.positions.push_back(target.vertices[i].position - vertices[i].position);
        shape.normals.push_back(target.vertices[i].normal - vertices[i].normal);
    }
    return *this;
}

// Counts vertices that no triangle uses as well.
Bounds Mesh::bounds() const {
    Bounds box;
    for (const Vertex& vertex : vertices) box.include(vertex.position);
    return box;
}

}  // namespace bake
