#pragma once

#include "engine/physics/collider.h"

namespace engine {

// A walker's capsule, standing on its object's position. It slides along what it meets, steps over rugs and sills,
// and works its way out of anything it was put into. Setting the object's position teleports it.
class CharacterBody : public CapsuleCollider {
public:
    float stepHeight = 0.15F;
    LayerMask blockedBy;
    SCENE_FIELDS_AFTER(CapsuleCollider, stepHeight, blockedBy)

    vec3 move(vec3 motion);  // along the ground; gives how far it really went

private:
    void onCreate() override;
    float pushOut(vec3& feet) const;
    template <class Deepest>
    float escape(vec3& feet, float depth, const Deepest& deepestAt) const;
    float groundBelow(vec3 feet) const;
};

}  // namespace engine
