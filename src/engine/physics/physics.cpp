/*
 * Answers questions about the enabled colliders and tells components when something meets a
 * trigger. Before a ray, sphere or contact question, follow() passes moved and reshaped colliders
 * on to the collision space, so that the answer fits where the objects are now. Each physics step
 * compares the overlaps it finds with those of the step before, and the difference decides between
 * enter, stay and exit callbacks.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/input/input.h"

namespace engine {
namespace {

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base destructor is protected
struct InLayers final : CollisionSpace::Filter {
    InLayers(LayerMask layers, Triggers triggers) : layers(layers), triggers(triggers) {}
    bool accepts(const Collider& collider) const override {
        return layers.has(collider.object().layer()) && (triggers == Triggers::hit || !collider.trigger);
    }
    LayerMask layers;
    Triggers triggers;
};

// NOLINTNEXTLINE(cppcoreguidelines-virtual-class-destructor): final, and the base destructor is protected
struct CanReportTo final : CollisionSpace::Filter {
    explicit CanReportTo(const Collider& mover) : mover(mover) {}
    bool accepts(const Collider& other) const override {
        // The mover's own body is in the space as well, so comparing the objects keeps it from
        // meeting itself, along with other colliders on the same object.
        return (mover.trigger || other.trigger) && &other.object() != &mover.object();
    }
    const Collider& mover;
};

std::optional<RayHit> toRayHit(const std::optional<CollisionSpace::Hit>& hit) {
    if (!hit) return {};
    return RayHit{hit->collider, hit->point, hit->normal, hit->distance};
}

template <class T>
bool holds(const std::vector<T>& list, const T& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

Physics::Physics(World& world) : world(world) { world.system<Input>(); }  // made first, so it is read first

void Physics::add(Collider& collider) {
    entries.push_back({&collider, space.add(collider, collider.placed()), collider.object().poseVersion()});
}

void Physics::remove(Collider& collider) {
    const auto entry =
        std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.collider == &collider; });
    if (entry == entries.end()) return;
    space.remove(entry->body);
    entries.erase(entry);
    // Pairs with this collider are forgotten, so the next step reports no exit for them.
    std::erase_if(overlaps, [&](const Overlap& o) { return o.mover == &collider || o.other == &collider; });
}

void Physics::follow() {
    for (Entry& entry : entries) {
        const std::uint32_t version = entry.collider->object().poseVersion();
        // The pose version shows that the object moved; a new size or centre leaves it unchanged
        // and shows only in the stale flag.
        if (version == entry.poseVersion && !entry.collider->stale) continue;
        entry.poseVersion = version;
        entry.collider->stale = false;
        space.place(entry.body, entry.collider->placed());
    }
}

std::optional<RayHit> Physics::raycast(const Ray& ray, float length, LayerMask layers, Triggers triggers) {
    follow();
    return toRayHit(space.castRay(ray, length, InLayers(layers, triggers)));
}

std::optional<RayHit> Physics::sphereCast(const Ray& ray, float radius, float length, LayerMask layers,
                                          Triggers triggers) {
    follow();
    return toRayHit(space.castSphere(ray, radius, length, InLayers(layers, triggers)));
}

std::vector<CollisionSpace::Contact> Physics::contacts(const PlacedShape& shape, LayerMask layers, Triggers triggers) {
    follow();
    return space.contacts(shape, InLayers(layers, triggers));
}

std::vector<Collider*> Physics::colliders() const {
    std::vector<Collider*> all;
    for (const Entry& entry : entries) all.push_back(entry.collider);
    return all;
}

std::vector<vec3> Physics::outline(bool ofTriggers) const {
    std::vector<vec3> ends;
    for (const Entry& entry : entries) {
        if (entry.collider->trigger != ofTriggers) continue;
        const PlacedShape placed = entry.collider->placed();
        TriangleMesh mesh;
        placed.appendTriangles(mesh);
        for (std::size_t i = 0; i < mesh.indices.size(); ++i) {
            // Each face of a box is six indices, two triangles that share a diagonal. Edge 2
            // closes the first triangle along it and edge 3 opens the second along it; without
            // them the four sides remain.
            const bool diagonalOfBox = placed.shape.kind != Shape::Kind::mesh && (i % 6 == 2 || i % 6 == 3);
            if (diagonalOfBox) continue;
            ends.push_back(mesh.points[mesh.indices[i]]);
            // An edge runs to the next corner of its triangle, and the third runs back to the
            // first: 3 to 4, 4 to 5, 5 to 3.
            ends.push_back(mesh.points[mesh.indices[i % 3 == 2 ? i - 2 : i + 1]]);
        }
    }
    return ends;
}

std::vector<Physics::Overlap> Physics::findOverlaps() {
    follow();
    std::vector<Overlap> found;
    for (const Entry& entry : entries) {
        Collider& mover = *entry.collider;
        if (!mover.moving) continue;
        for (const auto& contact : space.contacts(mover.placed(), CanReportTo(mover))) {
            const Overlap overlap{&mover, contact.collider};
            // Two moving colliders find each other, so a pair already listed the other way round
            // is left out and reported once.
            if (!holds(found, Overlap{overlap.other, overlap.mover})) found.push_back(overlap);
        }
    }
    return found;
}

void Physics::onPhysicsStep() {
    // The member takes the new list before any callback runs, and the loops below walk local
    // copies. A callback that disables a collider, and so changes the member through remove(),
    // does not disturb them.
    const std::vector<Overlap> now = findOverlaps(), before = std::exchange(overlaps, now);
    for (const Overlap& overlap : before)
        if (!holds(now, overlap)) report(overlap, &Component::onTriggerExit);
    for (const Overlap& overlap : now)
        report(overlap, holds(before, overlap) ? &Component::onTriggerStay : &Component::onTriggerEnter);
}

void Physics::report(const Overlap& overlap, void (Component::*callback)(Object&)) {
    // An earlier callback of this step may have switched either side off.
    if (!overlap.mover || !overlap.other || !overlap.mover->running() || !overlap.other->running()) return;
    Object &mover = overlap.mover->object(), &other = overlap.other->object();
    // Both objects are told, each about the other. Components are fetched by index and counted
    // afresh each time, since a callback may add to the list.
    for (auto [listener, visitor] : {std::pair{&other, &mover}, std::pair{&mover, &other}})
        for (std::size_t i = 0; i < listener->components().size(); ++i) {
            Component& component = *listener->components()[i];
            if (component.running()) world.guarded(&component, [&, met = visitor] { (component.*callback)(*met); });
        }
}

}  // namespace engine
