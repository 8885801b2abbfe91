/*
 * Keeps one Bullet collision object for each collider and answers ray, sphere and contact
 * questions about them. add() hands out a Body, which the caller passes to place() whenever the
 * collider moves or changes shape, and to remove() at the end. Answers go by where bodies were
 * last placed, so moved ones must be placed before a question is asked. Rays walk Bullet's
 * broadphase trees here and meet boxes by exact arithmetic; swept spheres and contacts go through
 * Bullet's own world.
 */
#include "engine/physics/collision_space.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <unordered_map>

namespace engine {
namespace {

// The least half size given to Bullet, so that a box with no height still has some thickness.
constexpr float thinnest = 0.001F;
constexpr float boxMargin = 0.002F;  // the library rounds a box's edges by this much

btVector3 toBullet(vec3 v) { return {v.x, v.y, v.z}; }
vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
btTransform toBullet(const Pose& pose) {
    const quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), toBullet(pose.position));
}

// Reading a size back from a turning object's matrix wobbles in the last digits.
bool sameShape(const Shape& a, const Shape& b) {
    // Differences under a tenth of a millimetre count as none, which spares place() a rebuild each
    // time an object turns. Meshes are compared by pointer, not by their points.
    return a.kind == b.kind && a.mesh == b.mesh && glm::distance(a.size, b.size) < 1e-4F;
}

Bounds localBounds(const Shape& shape) {
    if (shape.kind != Shape::Kind::mesh) return {-shape.size / 2.F, shape.size / 2.F};
    Bounds bounds;
    for (vec3 point : shape.mesh->points) bounds.include(point * shape.size);
    return bounds;
}

// The library only approaches a box step by step, to within a centimetre; that would make a camera tremble.
std::optional<CollisionSpace::Hit> rayAgainstBox(const Ray& ray, float length, const PlacedShape& box) {
    // In the box's own axes the ray is cut by three pairs of planes. It is inside from the
    // farthest near plane, enter, to the nearest far plane, leave. For a box of size 2 at the
    // origin and a ray from x = -3 along +x, enter is 2 and leave is 4, if the ray is that long.
    const quat toLocal = glm::conjugate(box.pose.rotation);
    const vec3 origin = toLocal * (ray.origin - box.pose.position), direction = toLocal * ray.direction;
    const vec3 half = box.shape.size / 2.F;
    // A ray that starts inside has its near planes behind it, so enter stays below zero and no hit
    // is given. Starting leave at the ray's length rules out boxes beyond its end.
    float enter = -1, leave = length;
    vec3 normal{0};
    for (int axis = 0; axis < 3; ++axis) {
        // Parallel to this pair of planes, the ray would divide by nearly zero. It either misses
        // for good or runs between them, and then they set no limit.
        if (std::abs(direction[axis]) < 1e-8F) {
            if (std::abs(origin[axis]) > half[axis]) return {};
            continue;
        }
        // The face met first looks against the ray: going towards +x, that is the one at -x.
        const float side = direction[axis] > 0 ? -1.F : 1.F;
        const float near = (side * half[axis] - origin[axis]) / direction[axis];
        leave = std::min(leave, (-side * half[axis] - origin[axis]) / direction[axis]);
        if (near > enter) {
            enter = near;
            normal = vec3(0);
            normal[axis] = side;
        }
    }
    if (enter < 0 || enter > leave) return {};
    return CollisionSpace::Hit{nullptr, ray.at(enter), box.pose.rotation * normal, enter};
}

}  // namespace

Bounds PlacedShape::bounds() const { return localBounds(shape).transformed(toMatrix(pose.position, pose.rotation)); }

void PlacedShape::appendTriangles(TriangleMesh& to) const {
    // The target may already hold other shapes' triangles, so the new indices are shifted past its
    // points.
    const auto first = std::uint32_t(to.points.size());
    auto append = [&](vec3 point) { to.points.push_back(pose.position + pose.rotation * (point * shape.size)); };
    if (shape.kind == Shape::Kind::mesh) {
        for (vec3 point : shape.mesh->points) append(point);
        for (std::uint32_t index : shape.mesh->indices) to.indices.push_back(first + index);
        return;
    }
    // The bits of the corner's number choose its side: bit 0 for x, bit 1 for y, bit 2 for z.
    // Corner 6 is (-0.5, 0.5, 0.5) before scaling.
    for (int corner = 0; corner < 8; ++corner) append(vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5F);
    // Corners run round each face, anticlockwise seen from outside. Each face is cut from its
    // first corner to its third, and Physics::outline counts on that order to leave the diagonal
    // out.
    constexpr std::uint32_t faces[6][4] = {{2, 6, 7, 3}, {0, 1, 5, 4}, {1, 3, 7, 5},
                                           {0, 4, 6, 2}, {4, 5, 7, 6}, {0, 2, 3, 1}};
    for (const auto& face : faces)
        for (int corner : {0, 1, 2, 0, 2, 3}) to.indices.push_back(first + face[corner]);
}

// Bullet keeps bare pointers to the object and its shape, and the user pointer leads from the
// object back here, so a Body must stay at one address while it is in use.
struct CollisionSpace::Body {
    // Null for the probe that contacts() makes.
    Collider* collider = nullptr;
    PlacedShape placed;
    // Declared before the shape so that it is destroyed after it: the mesh shape refers to these
    // triangles without owning them.
    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    btCollisionObject object;

    Body(Collider* collider, const PlacedShape& placed) : collider(collider), placed(placed) {
        object.setUserPointer(this);
        object.setWorldTransform(toBullet(placed.pose));
        buildShape();
    }

    static const Body& of(const btCollisionObject* object) { return *static_cast<Body*>(object->getUserPointer()); }
    static const Body& of(const btBroadphaseProxy* proxy) {
        return of(static_cast<btCollisionObject*>(proxy->m_clientObject));
    }

    void buildShape() {
        const vec3 half = glm::max(placed.shape.size / 2.F, vec3(thinnest));
        switch (placed.shape.kind) {
            case Shape::Kind::box:
                shape = std::make_unique<btBoxShape>(toBullet(half));
                // The margin lies inside the box, so it may not be larger than the smallest half
                // size: a half size of 0.001 brings it down to 0.001.
                shape->setMargin(std::min({boxMargin, half.x, half.y, half.z}));
                break;
            case Shape::Kind::sphere: shape = std::make_unique<btSphereShape>(half.x); break;
            case Shape::Kind::capsule:
                // Bullet wants the length between the centres of the round ends. Radius 0.25 and
                // height 1.6 give 2 * (0.8 - 0.25) = 1.1. A capsule lower than it is wide becomes
                // a sphere.
                shape = std::make_unique<btCapsuleShape>(half.x, 2 * std::max(half.y - half.x, 0.F));
                break;
            case Shape::Kind::mesh: buildMesh(*placed.shape.mesh); break;
        }
        // Needed after every rebuild, since the shape the object pointed to before has just been
        // freed.
        object.setCollisionShape(shape.get());
    }

    void buildMesh(const TriangleMesh& mesh) {
        triangles = std::make_unique<btTriangleMesh>();
        // The scale is baked into the corners, so a mesh of another size has to be built anew,
        // with its tree.
        auto corner = [&](std::size_t i) { return toBullet(mesh.points[mesh.indices[i]] * placed.shape.size); };
        for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3)
            triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        shape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
    }
};

// The order of members matters, as they are destroyed from the last to the first: the world goes
// before the broadphase, dispatcher and configuration it uses, and before the bodies it still
// points to.
struct CollisionSpace::Library {
    static btDefaultCollisionConstructionInfo smallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 64;
        return info;
    }

    Library() { broadphase.m_deferedcollide = true; }  // every question is asked directly: no pairs are kept

    std::unordered_map<Body*, std::unique_ptr<Body>> bodies;
    btDefaultCollisionConfiguration configuration{smallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
};

CollisionSpace::CollisionSpace() : library(std::make_unique<Library>()) {}
CollisionSpace::~CollisionSpace() = default;

CollisionSpace::Body* CollisionSpace::add(Collider& collider, const PlacedShape& placed) {
    auto owned = std::make_unique<Body>(&collider, placed);
    Body* body = owned.get();
    library->bodies.emplace(body, std::move(owned));
    library->world.addCollisionObject(&body->object);
    return body;
}

void CollisionSpace::place(Body* body, const PlacedShape& placed) {
    const bool reshaped = !sameShape(body->placed.shape, placed.shape);
    if (reshaped) {
        body->placed.shape = placed.shape;
        body->buildShape();
    }
    body->placed.pose = placed.pose;
    body->object.setWorldTransform(toBullet(placed.pose));
    // Bodies are found through their bounding boxes in the broadphase. Without this step a moved
    // body would still be looked for at its old place. It comes last because it reads the new
    // shape and transform.
    library->world.updateSingleAabb(&body->object);
}

void CollisionSpace::remove(Body* body) {
    // The world has to let go of the object before erasing frees it.
    library->world.removeCollisionObject(&body->object);
    library->bodies.erase(body);
}

std::optional<CollisionSpace::Hit> CollisionSpace::castRay(const Ray& ray, float length, const Filter& filter) const {
    // The tree only tells which bounding boxes the ray passes. Process() then tests the shape
    // itself and keeps the nearest hit; of two equally near, the first found stays.
    struct Nearest : btDbvt::ICollide {
        Nearest(const Ray& ray, float length, const Filter& filter) : ray(ray), length(length), filter(filter) {}

        void Process(const btDbvtNode* leaf) override {
            const Body& body = Body::of(static_cast<btBroadphaseProxy*>(leaf->data));
            if (!filter.accepts(*body.collider)) return;
            auto found = body.placed.shape.kind == Shape::Kind::box ? rayAgainstBox(ray, length, body.placed)
                                                                    : againstShape(body);
            if (!found || (hit && hit->distance <= found->distance)) return;
            hit = found;
            hit->collider = body.collider;
        }

        std::optional<Hit> againstShape(const Body& body) const {
            const btTransform from = toBullet(Pose{ray.origin}), to = toBullet(Pose{ray.at(length)});
            btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
            btCollisionWorld::rayTestSingle(from, to, const_cast<btCollisionObject*>(&body.object), body.shape.get(),
                                            body.object.getWorldTransform(), result);
            // A fraction of zero means that the ray began in or on the shape, which counts as no
            // hit.
            if (!result.hasHit() || result.m_closestHitFraction <= 0) return {};
            return Hit{nullptr, fromBullet(result.m_hitPointWorld), fromBullet(result.m_hitNormalWorld),
                       result.m_closestHitFraction * length};
        }

        const Ray& ray;
        float length;
        const Filter& filter;
        std::optional<Hit> hit;
    } nearest(ray, length, filter);
    // Written this way round so that a length that is not a number is turned away too.
    if (!(length > 0)) return {};
    // Bullet sorts its bodies into two trees, one for those that changed lately and one for the
    // settled. A body can be in either, so the nearest hit is carried from one to the other.
    for (const btDbvt& tree : library->broadphase.m_sets)
        btDbvt::rayTest(tree.m_root, toBullet(ray.origin), toBullet(ray.at(length)), nearest);
    return nearest.hit;
}

std::optional<CollisionSpace::Hit> CollisionSpace::castSphere(const Ray& ray, float radius, float length,
                                                              const Filter& filter) const {
    struct Nearest : btCollisionWorld::ClosestConvexResultCallback {
        Nearest(vec3 from, vec3 to, const Filter& filter)
            : ClosestConvexResultCallback(toBullet(from), toBullet(to)), filter(filter) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.accepts(*Body::of(proxy).collider);
        }
        const Filter& filter;
    } nearest(ray.origin, ray.at(length), filter);
    if (!(length > 0)) return {};
    const btSphereShape sphere(radius);
    library->world.convexSweepTest(&sphere, toBullet(Pose{ray.origin}), toBullet(Pose{ray.at(length)}), nearest);
    if (!nearest.hasHit()) return {};
    // The distance is how far the sphere's centre travels, not how far away the point is: with
    // radius 0.2 and a wall 2 m straight ahead it is 1.8.
    return Hit{Body::of(nearest.m_hitCollisionObject).collider, fromBullet(nearest.m_hitPointWorld),
               fromBullet(nearest.m_hitNormalWorld), nearest.m_closestHitFraction * length};
}

std::vector<CollisionSpace::Contact> CollisionSpace::contacts(const PlacedShape& placed, const Filter& filter) const {
    struct Deepest : btCollisionWorld::ContactResultCallback {
        explicit Deepest(const Filter& filter) : filter(filter) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.accepts(*Body::of(proxy).collider);
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                                 const btCollisionObjectWrapper* b, int, int) override {
            if (point.getDistance() > 0) return 0;
            Collider* first = Body::of(a->getCollisionObject()).collider;  // the probe has none
            // Bullet may pass the probe as either side, and its normal points from b towards a.
            // When the collider is a, the normal is turned round, so that it leads out of the
            // collider either way.
            const Contact contact{first ? first : Body::of(b->getCollisionObject()).collider,
                                  fromBullet(point.m_normalWorldOnB) * (first ? -1.F : 1.F), -point.getDistance()};
            // Points of one collider arrive one after another, so looking at the last entry is
            // enough to keep a single contact, the deepest, for each.
            if (found.empty() || found.back().collider != contact.collider)
                found.push_back(contact);
            else if (contact.depth > found.back().depth)
                found.back() = contact;
            return 0;
        }
        const Filter& filter;
        std::vector<Contact> found;
    } deepest(filter);
    // The probe never joins the world, so other questions cannot meet it.
    Body probe(nullptr, placed);
    library->world.contactTest(&probe.object, deepest);
    return std::move(deepest.found);
}

}  // namespace engine
