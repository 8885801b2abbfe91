/*
 * Builds the walkable mesh of the scene and walks agents over it. Navigation keeps its mesh until
 * the collider it remembers is gone or rebuild is called, and lists the enabled agents so that
 * they can see one another. An agent's onUpdate plans again if something else moved the object,
 * limits the speed for braking, advances along the corners, steps round people and at last edges
 * its carried things clear. lastPosition must follow each move the agent makes itself, or the next
 * update takes it for a teleport.
 */
#include "engine/navigation/navigation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/carrying.h"
#include "engine/physics/character_body.h"
#include "engine/physics/collider.h"
#include "engine/render/running.h"

namespace engine {
namespace {

constexpr float samePlace = 0.02F;

vec3 level(vec3 v) { return {v.x, 0, v.z}; }

}  // namespace

REGISTER_COMPONENT(NavigationAgent)

const NavigationMesh& Navigation::mesh() {
    if (!built || !builtFrom) built = buildMesh({});
    return *built;
}

std::unique_ptr<NavigationMesh> Navigation::buildMesh(const Walker& walker,
                                                      std::span<const Collider* const> alsoSolid) {
    std::vector<TriangleMesh> solids;
    // An old scene's mesh must go before builtFrom is set to a collider of the new one, or mesh()
    // would take the old mesh for current.
    if (!builtFrom) built.reset();
    for (Collider* collider : world.findAll<Collider>()) {
        const bool person = dynamic_cast<CapsuleCollider*>(collider) != nullptr;
        if (!collider->enabled() || collider->trigger || collider->moving || !collider->blocksPaths || person) continue;
        collider->placed().appendTriangles(solids.emplace_back());
        if (!builtFrom) builtFrom = collider;
    }
    for (const Collider* collider : alsoSolid) collider->placed().appendTriangles(solids.emplace_back());
    return std::make_unique<NavigationMesh>(solids, 0.F, walker, &floors);
}

void NavigationAgent::onCreate() {
    // Keeps the agent's own colliders out of the mesh, which onEnable may be the first to build.
    for (const auto& component : object().components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->moving = true;
}

void NavigationAgent::onEnable() {
    Navigation& navigation = world().system<Navigation>();
    navigation.agents.push_back(this);
    if (const auto ground = navigation.mesh().nearestPoint(object().position())) object().setPosition(*ground);
    lastPosition = goal = object().position();
}

void NavigationAgent::onDisable() {
    std::erase(world().system<Navigation>().agents, this);
    resetPath();
}

PathStatus NavigationAgent::setDestination(vec3 point) {
    // goal stays what was planned for, so small shifts of a followed point add up until they reach
    // 2 cm and cause a new plan.
    if (hasPath() && glm::distance(level(point), level(goal)) < samePlace) return path.status;
    goal = point;
    planAgain();
    return path.status;
}

void NavigationAgent::planAgain() {
    lastPosition = object().position();
    path = world().system<Navigation>().findPath(lastPosition, goal);
    // Corner 0 is the start, so the walk heads for corner 1. A path of 5 mm or less counts as
    // arrived: next goes past the end and hasPath is false.
    next = path.length() > samePlace / 4 ? 1 : path.corners.size();
    if (path.status != PathStatus::complete)
        log::debug("{} cannot walk there: {}", object().name, describe(path.status));
}

void NavigationAgent::setPath(Path newPath) {
    path = std::move(newPath);
    next = std::min<std::size_t>(1, path.corners.size());
    lastPosition = object().position();
    goal = path.corners.empty() ? lastPosition : path.corners.back();
}

void NavigationAgent::resetPath() {
    path = {};
    next = 0;
    currentSpeed = 0;
    currentVelocity = vec3(0);
}

float NavigationAgent::remainingDistance() const {
    float sum = 0;
    vec3 from = object().position();
    // From (0, 0, 0) with (3, 0, 0) and (3, 0, 4) to come, the sum is 3 + 4 = 7.
    for (std::size_t i = next; i < path.corners.size(); from = path.corners[i++])
        sum += glm::length(level(path.corners[i] - from));
    return sum;
}

void NavigationAgent::onUpdate() {
    const float dt = deltaTime();
    if (dt <= 0) return;
    const vec3 from = object().position();
    if (hasPath() && glm::distance(from, lastPosition) > samePlace) planAgain();

    // Being stopped counts as nothing left to go, which ends the update below without touching the
    // path.
    const float toGo = stopped ? 0 : remainingDistance() - stoppingDistance;
    currentVelocity = vec3(0);
    if (!hasPath() || toGo <= 0) {
        currentSpeed = 0;
        return;
    }
    // The highest speed from which the walker can still stop in time: with acceleration 5 and 0.1
    // m to go, 1 m/s.
    const float brakingSpeed = std::sqrt(2 * acceleration * toGo);
    currentSpeed = std::min({currentSpeed + acceleration * dt, speed, brakingSpeed});
    // The last step goes a hair further, so that "remaining distance <= stopping distance" comes true.
    vec3 to = advance(from, std::min(currentSpeed * dt, toGo + 0.001F));
    if (const vec3 aside = sidestep(from, to - from); aside != vec3(0) && toGo > 2 * radius) {
        // aside is half a unit long, so the detour adds half a step sideways. It leaves the
        // planned line, hence the new plan.
        object().setPosition(world().system<Navigation>().mesh().slide(from, to + aside * (currentSpeed * dt)));
        planAgain();
        to = lastPosition;
    }
    to = clearOfCarried(from, to);
    object().setPosition(lastPosition = to);
    currentVelocity = (to - from) / dt;
    if (angularSpeed > 0 && glm::length(level(currentVelocity)) > 0.05F)
        object().setRotation(rotateTowards(object().rotation(), lookRotation(level(to - from)), angularSpeed * dt));
}

vec3 NavigationAgent::advance(vec3 from, float distance) {
    for (; hasPath(); from = path.corners[next++]) {
        const float leg = glm::distance(from, path.corners[next]);
        // Each corner reached uses up its leg: with 0.3 to walk and a corner 0.1 away, 0.2 is left
        // for the next leg.
        if (leg > distance) return moveTowards(from, path.corners[next], distance);
        distance -= leg;
    }
    return from;
}

// Only ever sideways, never back: two people in a doorway brush past each other and nobody waits for good. Someone
// who walks by the player's hand is given room for what she carries at her side, too.
vec3 NavigationAgent::sidestep(vec3 from, vec3 heading) const {
    if (glm::length(level(heading)) < 1e-6F) return vec3(0);
    const vec3 ahead = glm::normalize(level(heading)), right = glm::cross(axisUp, ahead);
    const auto roundThem = [&](const Object& other, float room) {
        const vec3 offset = level(other.position() - from);
        const float along = glm::dot(offset, ahead), across = glm::dot(offset, right);
        // Two agents of radius 0.28 have a room of 0.56, so the other matters up to 1.4 m ahead
        // and 0.56 m to either side.
        const bool inTheWay = &other != &object() && along > 0 && along < 2.5F * room && std::abs(across) < room;
        // Nearly head on, two agents both step to their own right and so pass each other.
        return inTheWay ? right * (across > 0.05F ? -0.5F : 0.5F) : vec3(0);
    };
    for (const NavigationAgent* other : world().system<Navigation>().agents)
        if (const vec3 aside = roundThem(other->object(), radius + other->radius); aside != vec3(0)) return aside;
    for (const CharacterBody* body : Running<CharacterBody>::in(world())) {
        if (body->object().tryGet<NavigationAgent>()) continue;  // stepped round as an agent
        if (const vec3 aside = roundThem(body->object(), radius + body->reach()); aside != vec3(0)) return aside;
    }
    return vec3(0);
}

vec3 NavigationAgent::clearOfCarried(vec3 from, vec3 to) const {
    if (carrying.empty() || glm::length(level(to - from)) < 1e-6F) return to;
    const Carried carried(object(), carrying);
    const Carried::Touch touch = carried.deepestAt(to, carriedBlockedBy);
    if (touch.depth <= 0) return to;
    const vec3 ahead = glm::normalize(level(to - from)), right = glm::cross(axisUp, ahead);
    // Taking off the part along the walk leaves a push that neither holds the walker back nor
    // hurries it on.
    vec3 aside = touch.way - ahead * glm::dot(touch.way, ahead);
    // Met nearly head on, as a door frame is by a hand that swings at his side: he edges away from that hand.
    if (glm::length(aside) < touch.depth / 2)
        aside = right * (glm::dot(touch.thing - from, right) > 0 ? -touch.depth : touch.depth);
    // No new plan is needed: advance heads for the next corner from wherever the walker stands.
    return world().system<Navigation>().mesh().slide(from, to + aside);
}

}  // namespace engine
