#pragma once

#include "engine/physics/collision_space.h"
#include "engine/world/component.h"

namespace engine {

// A shape that follows its object. Rays meet every collider; walkers and cameras are stopped by the solid ones.
class Collider : public Component {
public:
    vec3 centre{0};
    bool trigger = false;  // not solid: it reports what overlaps it
    // Trigger callbacks need one of the two colliders to be moving. Set it on dragged pieces; characters and
    // navigation agents set it themselves.
    bool moving = false;
    bool blocksPaths = true;  // off for doors, which open, so that paths lead through them
    SCENE_FIELDS(centre, trigger, moving, blocksPaths)

    PlacedShape placed() const;
    Bounds bounds() const { return placed().bounds(); }
    vec3 worldCentre() const { return object().toWorld(centre); }
    void reshape() { stale = true; }  // call after changing a size or the centre at run time

protected:
    virtual Shape shape(vec3 scale) const = 0;
    void onEnable() override;
    void onDisable() override;

private:
    friend class Physics;
    bool stale = false;
};

class BoxCollider : public Collider {
public:
    vec3 size{1};
    SCENE_FIELDS_AFTER(Collider, size)

    void setBox(const Bounds& local);

private:
    Shape shape(vec3 scale) const override;
};

class SphereCollider : public Collider {
public:
    float radius = 0.5F;
    SCENE_FIELDS_AFTER(Collider, radius)

private:
    Shape shape(vec3 scale) const override;
};

// It stands along the object's y axis.
class CapsuleCollider : public Collider {
public:
    float radius = 0.25F, height = 1.6F;
    SCENE_FIELDS_AFTER(Collider, radius, height)

private:
    Shape shape(vec3 scale) const override;
};

// The triangles of a model's node, which is named like this object or else is the model's first.
class MeshCollider : public Collider {
public:
    struct Source {
        std::shared_ptr<const TriangleMesh> triangles;
    };
    Source model;
    SCENE_FIELDS_AFTER(Collider, model)

private:
    void onLoad() override;
    Shape shape(vec3 scale) const override;
};
void readField(const Value& value, MeshCollider::Source& source);

}  // namespace engine
