#pragma once

#include <vector>

#include "engine/physics/carrying.h"
#include "engine/physics/collider.h"

namespace engine {

// A walker's capsule, standing on its object's position. It slides along what it meets, steps over rugs and sills,
// and works its way out of anything it was put into. Setting the object's position teleports it.
//
// What is shown below `carrying` (the hands and the holds in front of her) goes where she goes. While she walks it is
// kept out of walls, door frames and furniture, and she steps aside from them as she would with her arms full; a gap
// too narrow for what she carries stops her in front of it. So does a turn of hers, once she steps after it. A door
// standing open never stops her, but a turn that swings what she carries into it steps her aside from it. Standing
// still it pushes nothing, so that a hand that reaches to a shelf does not shove her away from the shelf.
class CharacterBody : public CapsuleCollider {
public:
    float stepHeight = 0.15F;
    LayerMask blockedBy;
    std::vector<Ref<Object>> carrying;
    SCENE_FIELDS_AFTER(CapsuleCollider, stepHeight, blockedBy, carrying)

    vec3 move(vec3 motion);  // along the ground; gives how far it really went
    // After what she carries was swung round without a step of hers, as when David turns his view: she steps aside
    // from the wall, or the door standing open, that it would go into, or back from it. Gives how far.
    vec3 settle();

    Carried carried() const { return {object(), carrying}; }  // as it is now
    // How far from where she stands her body or what she carries reaches out along the ground, as it is now.
    float reach() const;

private:
    quat facing_ = noRotation;  // as she stood at the last step

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    float pushOut(vec3& feet, const Carried& carried) const;
    CollisionSpace::Contact deepestTouch(vec3 feet) const;  // of her body, standing there
    float keepCarriedOut(vec3& feet, const Carried& carried, bool leaves = false) const;
    template <class Deepest>
    float escape(vec3& feet, float depth, const Deepest& deepestAt) const;
    float groundBelow(vec3 feet) const;
};

}  // namespace engine
