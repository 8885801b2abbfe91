#pragma once

#include <span>

#include "engine/navigation/navigation_mesh.h"
#include "engine/world/component.h"

namespace engine {

class Collider;
class NavigationAgent;

// The walkable floor (at y = 0) of the loaded scene: `world().system<Navigation>()`. It is built when first asked for,
// from the solid colliders that are on at that moment, leaving out those that move or do not block paths.
class Navigation : public System {
public:
    explicit Navigation(World& world) : world(world) {}

    const NavigationMesh& mesh();
    Path findPath(vec3 from, vec3 to) { return mesh().findPath(from, to); }
    // A mesh of one's own, as things stand now; `alsoSolid` are left-out colliders that count as solids in it, such as
    // door leaves that stand open.
    std::unique_ptr<NavigationMesh> buildMesh(const Walker& walker, std::span<const Collider* const> alsoSolid = {});
    void rebuild() { built.reset(); }  // after moving furniture

private:
    friend class NavigationAgent;

    World& world;
    std::unique_ptr<NavigationMesh> built;
    Ref<Collider> builtFrom;  // one of the scene's solids: when it has gone, so has the scene
    std::vector<NavigationAgent*> agents;
    OpenFloors floors;
};

// Walks its object over the floor to a destination, facing the way it goes and stepping round other agents.
// Enabling it snaps the object to the mesh. Setting the object's position teleports it.
// What is shown below `carrying` edges the walker away from the solids of `carriedBlockedBy` that it would brush, as
// a person does with full hands: only ever sideways, so that nobody is held up for good by a door frame.
class NavigationAgent : public Component {
public:
    float speed = 1.1F, acceleration = 5;
    float angularSpeed = 420;  // degrees a second; 0 leaves the rotation alone
    float stoppingDistance = 0;
    float radius = 0.28F;  // the room it keeps from other agents
    bool stopped = false;  // stands still and keeps its path
    std::vector<Ref<Object>> carrying;
    LayerMask carriedBlockedBy;
    SCENE_FIELDS(speed, acceleration, angularSpeed, stoppingDistance, radius, carrying, carriedBlockedBy)

    PathStatus setDestination(vec3 point);  // cheap to repeat every frame
    void setPath(Path newPath);
    void resetPath();
    vec3 destination() const { return goal; }
    bool hasPath() const { return next < path.corners.size(); }
    float remainingDistance() const;  // along the path; 0 without one
    vec3 velocity() const { return currentVelocity; }

private:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void planAgain();
    vec3 advance(vec3 from, float distance);
    vec3 sidestep(vec3 from, vec3 heading) const;
    vec3 clearOfCarried(vec3 from, vec3 to) const;

    Path path;
    std::size_t next = 0;
    vec3 goal{0}, lastPosition{0}, currentVelocity{0};
    float currentSpeed = 0;
};

}  // namespace engine
