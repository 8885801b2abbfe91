#pragma once

#include "engine/physics/collider.h"

namespace engine {

struct RayHit {
    Collider* collider = nullptr;
    vec3 point{0}, normal{0};
    float distance = 0;

    Object& object() const { return collider->object(); }
};

enum class Triggers { hit, ignore };

// The running colliders of a world: `world().system<Physics>()`. Questions see objects where they stand now.
// Each physics step it calls onTriggerEnter, onTriggerStay and onTriggerExit; a collider that is switched off leaves
// its triggers without a word. Each frame it calls onPointerDown, onPointerDrag and onPointerUp on the object that the
// first finger came down on, as seen through the cameras.
class Physics : public System {
public:
    explicit Physics(World& world);

    // The nearest collider along the ray, but not one that it starts inside.
    std::optional<RayHit> raycast(const Ray& ray, float length = 1000, LayerMask layers = {},
                                  Triggers triggers = Triggers::hit);
    std::optional<RayHit> sphereCast(const Ray& ray, float radius, float length, LayerMask layers = {},
                                     Triggers triggers = Triggers::ignore);
    std::vector<CollisionSpace::Contact> contacts(const PlacedShape& shape, LayerMask layers = {},
                                                  Triggers triggers = Triggers::ignore);
    // What a finger at this screen point would press.
    std::optional<RayHit> pick(vec2 screenPoint);

    std::vector<Collider*> colliders() const;
    std::vector<vec3> outline(bool ofTriggers) const;  // pairs of points, for debug drawing

    void onInput() override;
    void onPhysicsStep() override;

private:
    friend class Collider;

    struct Entry {
        Collider* collider;
        CollisionSpace::Body* body;
        std::uint32_t poseVersion;
    };
    struct Overlap {
        Ref<Collider> mover, other;
        bool operator==(const Overlap&) const = default;
    };

    void add(Collider& collider);
    void remove(Collider& collider);
    void follow();
    std::vector<Overlap> findOverlaps();
    void report(const Overlap& overlap, void (Component::*callback)(Object&));
    void tellPressed(void (Component::*callback)());

    World& world;
    CollisionSpace space;
    std::vector<Entry> entries;
    std::vector<Overlap> overlaps;
    Ref<Object> pressed;
};

}  // namespace engine
