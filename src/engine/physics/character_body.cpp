#include "engine/physics/character_body.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/physics/physics.h"
#include "engine/render/running.h"

namespace engine {
namespace {

constexpr float restingDepth = 0.002F;
constexpr float fallSpeed = 4;

// For someone in the middle of a bed, whose shortest way out would be upwards.
vec3 sidewaysOutOf(const Bounds& solid, vec3 feet, float radius) {
    const vec3 ways[] = {{solid.low.x - radius - feet.x, 0, 0},
                         {solid.high.x + radius - feet.x, 0, 0},
                         {0, 0, solid.low.z - radius - feet.z},
                         {0, 0, solid.high.z + radius - feet.z}};
    return *std::min_element(std::begin(ways), std::end(ways),
                             [](vec3 a, vec3 b) { return glm::length(a) < glm::length(b); });
}

// Nothing that stands for good lies between the two points: only doors, which swing, and what she is inside.
bool nothingFixedBetween(Physics& physics, vec3 from, vec3 to, LayerMask layers) {
    const float length = glm::distance(from, to);
    const vec3 way = (to - from) / length;
    for (float gone = 0; gone < length;) {
        const auto hit = physics.raycast({from + way * gone, way}, length - gone, layers, Triggers::ignore);
        if (!hit) return true;
        if (hit->collider->blocksPaths) return false;
        gone += hit->distance + 0.01F;
    }
    return true;
}

}  // namespace

REGISTER_COMPONENT(CharacterBody)

void CharacterBody::onCreate() {
    moving = true;
    centre = {0, height / 2, 0};
}

void CharacterBody::onEnable() {
    CapsuleCollider::onEnable();
    Running<CharacterBody>::add(*this);
}

void CharacterBody::onDisable() {
    CapsuleCollider::onDisable();
    Running<CharacterBody>::remove(*this);
}

float CharacterBody::reach() const {
    const vec3 feet = object().position();
    float farthest = radius;
    const Carried held = carried();
    for (const PlacedShape& shape : held.shapes()) {
        const Bounds box = shape.bounds();
        for (const float x : {box.low.x, box.high.x})
            for (const float z : {box.low.z, box.high.z})
                farthest = std::max(farthest, glm::length(vec2(x - feet.x, z - feet.z)));
    }
    return farthest;
}

vec3 CharacterBody::move(vec3 motion) {
    const vec3 start = object().position();
    vec3 feet = start;
    motion.y = 0;
    const bool turned = std::exchange(facing_, object().rotation()) != object().rotation();
    const Carried held = glm::length(motion) > 0 || turned ? carried() : Carried();
    const int steps = std::max(1, int(std::ceil(glm::length(motion) / (radius / 3))));
    for (int step = 0; step < steps; ++step) {
        vec3 next = feet + motion / float(steps);
        // A gap too narrow for her never resolves; she stays in front of it unless she was caught already.
        if (vec3 here = feet; pushOut(next, held) > 10 * restingDepth && pushOut(here, held) <= 10 * restingDepth)
            break;
        feet = next;
    }
    // A turn swings what she carries: she steps aside from a door standing open that it would go into, as David does
    // when his view turns. Walking straight past one, nothing holds her up.
    if (turned) keepCarriedOut(feet, held, true);
    feet.y = std::max(groundBelow(feet), feet.y - fallSpeed * deltaTime());
    if (feet != start) object().setPosition(feet);
    return feet - start;
}

vec3 CharacterBody::settle() {
    const vec3 start = object().position();
    vec3 feet = start;
    if (keepCarriedOut(feet, carried(), true); feet != start) object().setPosition(feet);
    return feet - start;
}

// Gives the depth that is left.
float CharacterBody::pushOut(vec3& feet, const Carried& carried) const {
    const auto deepestAt = [this](vec3 place) { return deepestTouch(place); };
    for (int attempt = 0;; ++attempt) {
        const CollisionSpace::Contact deepest = deepestAt(feet);
        if (deepest.depth <= restingDepth) return keepCarriedOut(feet, carried);
        if (attempt == 6) return escape(feet, deepest.depth, deepestAt);
        const vec3 level{deepest.normal.x, 0, deepest.normal.z};
        const float slope = glm::length(level);
        feet += slope > 0.2F ? level * (deepest.depth / (slope * slope))
                             : sidewaysOutOf(deepest.collider->bounds(), feet, radius);
    }
}

CollisionSpace::Contact CharacterBody::deepestTouch(vec3 feet) const {
    const PlacedShape body{Shape::capsule(radius, height - stepHeight), {feet + axisUp * ((height + stepHeight) / 2)}};
    CollisionSpace::Contact deepest;
    for (const auto& contact : world().system<Physics>().contacts(body, blockedBy))
        if (contact.depth > deepest.depth && !contact.collider->object().isWithin(object())) deepest = contact;
    return deepest;
}

float CharacterBody::keepCarriedOut(vec3& feet, const Carried& carried, bool leaves) const {
    if (carried.empty()) return 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        const Carried::Touch touch = carried.deepestAt(feet, blockedBy, leaves);
        if (touch.depth <= restingDepth) return 0;
        vec3 step = touch.way;
        // Her body is in the way of that step aside, as when the thing has swung past the edge of a door: turning
        // where she stands, she steps back from it instead.
        if (deepestTouch(feet + step).depth > restingDepth) {
            const vec3 back{feet.x - touch.thing.x, 0, feet.z - touch.thing.z};
            if (!leaves || glm::length(back) < 1e-4F) return touch.depth;
            step = back * (std::min(touch.depth, radius) / glm::length(back));
            if (deepestTouch(feet + step).depth > restingDepth) return touch.depth;
        }
        feet += step;
    }
    return carried.deepestAt(feet, blockedBy, leaves).depth;
}

// Caught between two things, such as a swinging door and a wall, each pushing her into the other: she slips out to
// the nearest free place on her side of the walls and the furniture, past the door.
template <class Deepest>
float CharacterBody::escape(vec3& feet, float depth, const Deepest& deepestAt) const {
    if (depth <= 10 * restingDepth) return depth;
    Physics& physics = world().system<Physics>();
    const vec3 chest = axisUp * (height * 0.6F);
    for (float distance = radius / 2; distance <= 3 * radius; distance += radius / 4) {
        for (int degrees = 0; degrees < 360; degrees += 20) {
            const vec3 place = feet + turn(float(degrees), axisUp) * axisForward * distance;
            if (deepestAt(place).depth > restingDepth) continue;
            if (!nothingFixedBetween(physics, feet + chest, place + chest, blockedBy)) continue;
            feet = place;
            return 0;
        }
    }
    return depth;
}

float CharacterBody::groundBelow(vec3 feet) const {
    const auto ground =
        world().system<Physics>().raycast({feet + axisUp * stepHeight, -axisUp}, 3, blockedBy, Triggers::ignore);
    return ground && std::abs(ground->point.y - feet.y) > 1e-4F ? ground->point.y : feet.y;
}

}  // namespace engine
