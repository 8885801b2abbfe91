/*
 * Poses a person's trunk, legs and arms from clip samples, with breathing, a gaze and reaching
 * hands on top. pose() adds everything for the trunk into one set of values and applies it with
 * setTrunk. It then reads the hand goals, leans the trunk if an arm is too short, and poses the
 * limbs last because they hang from the trunk. Positions are kept in the space of the hips'
 * parent, so they move along with the person. Gaze, breath and reach carry over from frame to
 * frame until forgetGoals drops the gaze and the reaches.
 */
#include "engine/animation/body.h"

namespace engine {
namespace {

// A hand takes reachSeconds to arrive or let go; the gaze closes gazeRate times the frame's
// seconds of its gap, a fifth in a frame of 1/30.
constexpr float reachSeconds = 0.22F, gazeRate = 6, breathSeconds = 3.7F;

Limb makeLeg(Object& person, const std::string& side) {
    return {person.below(side + "Thigh"), person.below(side + "Shin"), person.below(side + "Foot"), axisForward};
}

// Returns the bone's pose worked out from its parent's, so the next bone can be chained on without
// reading the scene back.
Pose chain(const Pose& parent, Object& bone, quat rotation) {
    bone.setLocalRotation(rotation);
    return {parent.position + parent.rotation * bone.localPosition(), parent.rotation * rotation};
}

}  // namespace

// headBone_ is found through neckBone_ and restHips_ through hipsBone_. Members are initialised in
// the order they are declared, so those two have to be declared first.
Body::Body(Object& person)
    : hipsBone_(person.below("Hips")),
      spineBone_(person.below("Spine")),
      chestBone_(person.below("Chest")),
      neckBone_(person.below("Neck")),
      headBone_(neckBone_->below("Head")),
      legs_{makeLeg(person, "Right"), makeLeg(person, "Left")},
      arms_{makeArm(person, "Right", 1), makeArm(person, "Left", -1)},
      restHips_(hipsBone_->localPosition()),
      breath_(float(person.path().size() + std::size_t(person.siblingIndex())) * 1.3F) {}  // no two in step

Body::Arm Body::makeArm(Object& person, const std::string& prefix, float side) {
    const Limb limb(person.below(prefix + "Arm"), person.below(prefix + "Forearm"), person.below(prefix + "Hand"),
                    -axisForward);
    return {
        limb, side, person.below(prefix + "Grip").localPosition(), lookRotation(limb.restDirection(), axisForward), {}};
}

void Body::forgetGoals() {
    for (Arm& arm : arms_) arm.reach = {};
    // At zero, look() takes the next goal's direction at once instead of swinging over from the
    // old one.
    gazeWeight_ = 0;
}

void Body::pose(std::span<const ClipSample> samples, const BodyGoals& goals) {
    // The trunk's layers add up, so that a nod suits someone standing, sitting or lying.
    Trunk trunk{};
    for (const ClipSample& sample : samples)
        for (int i = 0; i < BodyKeys::trunkCount; ++i)
            if (const auto& line = sample.keys().body.trunk[i])
                trunk[i] += line.at(sample.moment()).flow([](vec3 value) { return value; }) * sample.weight;
    breathe(trunk, goals.breath);
    // Works from chest_ and head_ as the last setTrunk left them, since this frame's trunk is not
    // applied yet.
    look(trunk, goals);
    setTrunk(trunk);

    // Goals are read now that the trunk has moved, since one may be carried by it.
    for (int i = 0; i < 2; ++i) follow(arms_[i].reach, goals.hands[i], goals.elapsed);
    // setTrunk sets whole rotations and does not add to the bones, so a second call with the lean
    // included is not counted twice.
    if (leanToReach(trunk)) setTrunk(trunk);
    for (int i = 0; i < 2; ++i) {
        poseLeg(i, samples);
        poseArm(i, samples, goals.girth);
    }
}

void Body::setTrunk(const Trunk& trunk) {
    hips_ = {restHips_ + trunk[BodyKeys::hips], euler(trunk[BodyKeys::pelvis])};
    hipsBone_->setLocalPose(hips_);
    // Spine and chest take half of the bend each.
    const quat back = euler(trunk[BodyKeys::back] * 0.5F);
    chest_ = chain(chain(hips_, *spineBone_, back), *chestBone_, back);
    const quat neck = euler(trunk[BodyKeys::head] * 0.4F);
    // The neck's share is undone first, so both bones together make exactly the head's turn: of a
    // 30 degree nod, 12 go to the neck and 18 to the head.
    head_ = chain(chain(chest_, *neckBone_, neck), *headBone_, inverse(neck) * euler(trunk[BodyKeys::head]));
}

void Body::breathe(Trunk& trunk, float elapsed) {
    // Wraps at ten breaths, where the slower waves below have made exactly three and four turns,
    // so nothing jumps.
    breath_ = std::fmod(breath_ + elapsed * 2 * pi / breathSeconds, 20 * pi);
    trunk[BodyKeys::back].x += 1.1F * std::sin(breath_);
    trunk[BodyKeys::head] += vec3(-0.9F * std::sin(breath_ - 0.5F), std::sin(breath_ * 0.3F), std::sin(breath_ * 0.4F));
}

void Body::look(Trunk& trunk, const BodyGoals& goals) {
    const float step = clamp01(goals.elapsed * gazeRate);
    float weight = 0;
    if (goals.look) {
        const vec3 to =
            inverse(chest_.rotation) * (hipsBone_->parent()->toLocal(goals.look->position()) - head_.position);
        // Angles are in degrees as seen from the chest: yaw is positive towards +x and pitch is
        // positive downwards.
        const float yaw = glm::degrees(std::atan2(to.x, to.z));
        const float pitch = glm::degrees(std::atan2(-to.y, std::hypot(to.x, to.z)));
        const vec2 angles = glm::clamp(vec2(pitch, yaw), vec2(-20, -60), vec2(26, 60));
        gaze_ = gazeWeight_ > 0 ? glm::mix(gaze_, angles, step) : angles;
        // Uses the yaw before clamping. Up to 100 degrees the head is held at its limit of 60 with
        // full weight, at 120 the weight is half, and from 140 it is none.
        weight = clamp01(goals.lookWeight) * (1 - smoothStep(100, 140, std::abs(yaw)));  // nobody looks right behind
    }
    // Mixing never quite reaches zero, so a small remainder is cut off once no gaze is wanted.
    gazeWeight_ = weight == 0 && gazeWeight_ < 0.002F ? 0 : glm::mix(gazeWeight_, weight, step);
    // At full weight a clip's nod of 10 and a gaze of 20 give 10 + (20 - 6) = 24.
    vec3& head = trunk[BodyKeys::head];
    // A little of the clip's own nodding stays.
    head += vec3(gaze_ - vec2(head) * 0.6F, 0) * gazeWeight_;
}

void Body::follow(Reach& reach, const HandGoal& goal, float elapsed) const {
    const float step = elapsed / reachSeconds;
    if (goal.target) {
        const Object& space = *hipsBone_->parent();
        const Pose wanted{space.toLocal(goal.target->position()),
                          inverse(space.rotation()) * goal.fixedRotation.value_or(goal.target->rotation())};
        if (!(goal.target == reach.target)) {
            reach.from = reach.pose;
            // A hand already on its way blends from its present pose to the new goal. One at rest
            // takes the goal's pose at once, and the growing weight alone brings it there from the
            // clip.
            reach.changeover = reach.weight > 0 ? 0 : 1;
        }
        reach.changeover = moveTowards(reach.changeover, 1, step);
        const float t = smoothStep(0, 1, reach.changeover);
        reach.pose = {mixClamped(reach.from.position, wanted.position, t),
                      mixClamped(reach.from.rotation, wanted.rotation, t)};
    }
    reach.target = goal.target;
    // Without a goal the last pose is kept while the weight falls, so the hand eases away from
    // where it was.
    reach.weight = moveTowards(reach.weight, goal.target ? 1 : 0, step);
}

bool Body::leanToReach(Trunk& trunk) const {
    vec3 lean(0);
    for (const Arm& arm : arms_) {
        if (arm.reach.weight == 0) continue;
        const vec3 to = inverse(hips_.rotation) * (arm.reach.pose.position - arm.limb.jointOn(chest_));
        // The arm's length and part of the grip are taken off the distance; only what is left
        // needs a lean.
        const float away = length(to), lacking = away - arm.limb.length() - length(arm.grip) * 0.6F;
        if (lacking <= 0) continue;
        // Being 0.1 short asks for 17 degrees, and about 0.165 or more for the full 28. The
        // reach's weight eases it in and out.
        const float degrees = std::min(lacking * 170, 28.F) * smoothStep(0, 1, arm.reach.weight);
        const vec3 wanted =
            vec3(std::max(to.z, 0.F), -0.5F * arm.side * std::max(to.z, 0.F), -0.5F * to.x) * (degrees / away);
        // Forward leans take the larger of the two arms so that they do not double. Turns and
        // sideways leans add up, so two hands reaching equally far ahead cancel each other's turn.
        lean = {std::max(lean.x, wanted.x), lean.y + wanted.y, lean.z + wanted.z};
    }
    if (lean == vec3(0)) return false;
    trunk[BodyKeys::back] += lean;
    // The head gives back half of the lean to stay more upright.
    trunk[BodyKeys::head] -= lean * 0.5F;
    return true;
}

}  // namespace engine
