/*
 * Solves a limb of two bones with the cosine rule: one step finds how both bones must turn to
 * bring the end to a goal, the other turns that into local rotations, each relative to the bone
 * above.
 */
#include "engine/animation/limb.h"

#include <algorithm>

namespace engine {

Limb::Limb(Object& upper, Object& lower, Object& end, vec3 restPole)
    : upper_(upper),
      lower_(lower),
      end_(end),
      offset_(upper.localPosition()),
      restDirection_(normalize(lower.localPosition())),
      upperLength_(glm::length(lower.localPosition())),
      lowerLength_(glm::length(end.localPosition())),
      fromRest_(inverse(lookRotation(restDirection_, cross(restDirection_, restPole)))) {}

Limb::Bend Limb::bend(vec3 joint, vec3 goal, vec3 pole, float extra) const {
    const float a = upperLength_, b = lowerLength_ + extra, away = distance(joint, goal);
    const vec3 axis = away > 1e-5F ? (goal - joint) / away : restDirection_;
    // Stops short of fully folded and fully straight: with a and b both 1, the span stays between
    // 0.4 and 1.999.
    const float span = std::clamp(away, (a + b) * 0.2F, (a + b) * 0.9995F);
    vec3 hinge = cross(axis, pole);
    hinge = dot(hinge, hinge) > 1e-8F ? normalize(hinge) : lookRotation(axis) * axisRight;

    // The distance along the axis to the middle joint. With a, b and span all 1 it is 0.5, and the
    // joint sits 0.866 off the axis.
    const float along = (a * a - b * b + span * span) / (2 * span);
    const vec3 middle = axis * along + cross(hinge, axis) * std::sqrt(std::max(a * a - along * along, 0.F));
    return {lookRotation(middle, hinge) * fromRest_, lookRotation(axis * span - middle, hinge) * fromRest_};
}

void Limb::apply(quat parent, Bend bend, quat end, float twist) const {
    if (twist > 0) {
        const quat local = inverse(bend.lower) * end;
        // Takes only the part of the end's turn that goes round the bone, as half its angle.
        const float half = std::atan2(dot(vec3(local.x, local.y, local.z), restDirection_), local.w);
        const float roll = signedAngle(glm::degrees(2 * half));
        // The share dies away towards a half turn, where the roll changes sign.
        bend.lower = bend.lower * turn(roll * twist * (1 - smoothStep(130, 180, std::abs(roll))), restDirection_);
    }
    upper_->setLocalRotation(inverse(parent) * bend.upper);
    lower_->setLocalRotation(inverse(bend.upper) * bend.lower);
    end_->setLocalRotation(inverse(bend.lower) * end);
}

}  // namespace engine
