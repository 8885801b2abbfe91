// Shapes in space and the questions one can ask of them. The only place that knows the collision library.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/math.h"

namespace engine {

class Collider;

struct TriangleMesh {
    std::vector<vec3> points;
    std::vector<std::uint32_t> indices;
};

// Sizes are in metres, with any scale already applied.
struct Shape {
    enum class Kind { box, sphere, capsule, mesh };

    Kind kind = Kind::box;
    vec3 size{1};  // a sphere's diameter is x; a capsule stands along y; a mesh is scaled by it
    std::shared_ptr<const TriangleMesh> mesh;

    static Shape box(vec3 size) { return {Kind::box, size}; }
    static Shape sphere(float radius) { return {Kind::sphere, vec3(2 * radius)}; }
    static Shape capsule(float radius, float height) { return {Kind::capsule, {2 * radius, height, 2 * radius}}; }
};

struct PlacedShape {
    Shape shape;
    Pose pose;

    Bounds bounds() const;
    void appendTriangles(TriangleMesh& to) const;  // a sphere or capsule counts as the box around it
};

class CollisionSpace {
public:
    struct Body;
    struct Hit {
        Collider* collider = nullptr;
        vec3 point{0}, normal{0};
        float distance = 0;
    };
    struct Contact {
        Collider* collider = nullptr;
        vec3 normal{0};  // the way out of the collider
        float depth = 0;
    };
    // Which colliders a question is about.
    struct Filter {
        virtual bool accepts(const Collider& collider) const = 0;

    protected:
        ~Filter() = default;
    };

    CollisionSpace();
    ~CollisionSpace();

    Body* add(Collider& collider, const PlacedShape& placed);
    void place(Body* body, const PlacedShape& placed);
    void remove(Body* body);

    // Neither reports a solid shape that it starts inside.
    std::optional<Hit> castRay(const Ray& ray, float length, const Filter& filter) const;
    std::optional<Hit> castSphere(const Ray& ray, float radius, float length, const Filter& filter) const;
    std::vector<Contact> contacts(const PlacedShape& placed, const Filter& filter) const;

private:
    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace engine
