#include "engine/physics/character_body.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics.h"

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

}  // namespace

REGISTER_COMPONENT(CharacterBody)

void CharacterBody::onCreate() {
    moving = true;
    centre = {0, height / 2, 0};
}

vec3 CharacterBody::move(vec3 motion) {
    const vec3 start = object().position();
    vec3 feet = start;
    motion.y = 0;
    const int steps = std::max(1, int(std::ceil(glm::length(motion) / (radius / 3))));
    for (int step = 0; step < steps; ++step) {
        vec3 next = feet + motion / float(steps);
        // A gap too narrow for her never resolves; she stays in front of it unless she was caught already.
        if (vec3 here = feet; pushOut(next) > 10 * restingDepth && pushOut(here) <= 10 * restingDepth) break;
        feet = next;
    }
    feet.y = std::max(groundBelow(feet), feet.y - fallSpeed * deltaTime());
    if (feet != start) object().setPosition(feet);
    return feet - start;
}

// Gives the depth that is left.
float CharacterBody::pushOut(vec3& feet) const {
    Physics& physics = world().system<Physics>();
    const Shape body = Shape::capsule(radius, height - stepHeight);
    for (int attempt = 0;; ++attempt) {
        CollisionSpace::Contact deepest;
        for (const auto& contact : physics.contacts({body, {feet + axisUp * ((height + stepHeight) / 2)}}, blockedBy))
            if (contact.depth > deepest.depth && !contact.collider->object().isWithin(object())) deepest = contact;
        if (deepest.depth <= restingDepth || attempt == 6) return deepest.depth;
        const vec3 level{deepest.normal.x, 0, deepest.normal.z};
        const float slope = glm::length(level);
        feet += slope > 0.2F ? level * (deepest.depth / (slope * slope))
                             : sidewaysOutOf(deepest.collider->bounds(), feet, radius);
    }
}

float CharacterBody::groundBelow(vec3 feet) const {
    const auto ground =
        world().system<Physics>().raycast({feet + axisUp * stepHeight, -axisUp}, 3, blockedBy, Triggers::ignore);
    return ground && std::abs(ground->point.y - feet.y) > 1e-4F ? ground->point.y : feet.y;
}

}  // namespace engine
