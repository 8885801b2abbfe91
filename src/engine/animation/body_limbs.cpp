/*
 * Blends the foot and hand keys of all playing clips and solves each leg and arm to meet the
 * result. A limb starts from a default, takes in the samples layer by layer, then gets a pole that
 * says which way its knee or elbow points. Hand keys are brought into the body's space before they
 * are blended, so hands held to different anchors can mix. The legs hang from hips_ and the arms
 * from chest_, and hands also use head_ and their reach, so all of these must be up to date first.
 */
#include "engine/animation/body.h"

namespace engine {

// A hand's keys in the body's space. `turn` counts by `fixed`; for the rest the hand lines up with its forearm.
struct HandPose {
    vec3 at{0}, wrist{0};
    // All zero rather than the identity, so that a hand without a turn adds nothing to the blended
    // one.
    quat turn{0, 0, 0, 0};
    float fixed = 0, elbow = 0;
};

static HandPose addWeighted(const HandPose& sum, const HandPose& hand, float weight) {
    return {sum.at + hand.at * weight, sum.wrist + hand.wrist * weight, addWeighted(sum.turn, hand.turn, weight),
            sum.fixed + hand.fixed * weight, sum.elbow + hand.elbow * weight};
}

static FootKey addWeighted(const FootKey& sum, const FootKey& foot, float weight) {
    return {sum.at + foot.at * weight, sum.turn + foot.turn * weight, sum.knee + foot.knee * weight};
}

namespace {

// Keys on the chest are written for an arm this long, and are scaled to fit others.
constexpr float writtenArmLength = 0.41F;
// A tilted foot rocks on its toe or its heel, this far along the sole.
constexpr float toe = 0.10F, heel = -0.035F;
// This reaches further than the written arm length because `at` places the grip, which lies beyond
// the wrist.
constexpr HandKey hangingHand{.at = {0.09F, -0.44F, 0.02F}};

}  // namespace

void Body::poseLeg(int index, std::span<const ClipSample> samples) const {
    const Limb& leg = legs_[index];
    const float side = index == 0 ? 1 : -1;
    // With no key at all the foot stands flat under its resting hip. The height of the resting
    // ankle is kept apart, as `at` is the place of the sole.
    const vec3 restAnkle = leg.jointOn({restHips_}) + leg.restDirection() * leg.length();
    Mixture<FootKey> mixture{{.at = {restAnkle.x, 0, restAnkle.z}}};
    mixLayers(
        samples,
        [&](const ClipSample& sample) {
            const auto& line = sample.keys().body.feet[index];
            // A clip without keys for this foot adds no weight, which leaves the foot to the
            // layers below.
            if (!line) return;
            const auto moment = line.at(sample.moment());
            mixture.add({moment.flow([](const FootKey& key) { return key.at; }),
                         moment.flow([](const FootKey& key) { return key.turn; }),
                         moment.flow([](const FootKey& key) { return key.knee; })},
                        sample.weight);
        },
        [&] { mixture.closeLayer(); });

    const FootKey& foot = mixture.value;
    const quat rotation = euler(foot.turn), heading = turn(foot.turn.y, axisUp);
    const vec3 pivot(0, 0, foot.turn.x > 0 ? toe : heel);
    // The pivot stays on the ground while the ankle swings about it. With an ankle 0.08 high,
    // tilting 30 degrees onto the toe lifts it to about 0.12 and carries it 0.05 forward. Without
    // a tilt the pivot cancels out, so changing between toe and heel makes no jump.
    const vec3 ankle = foot.at + heading * pivot + rotation * (axisUp * restAnkle.y - pivot);
    const vec3 hip = leg.jointOn(hips_), across = mixClamped(hips_.rotation * axisRight, heading * axisRight, 0.5F);
    // The cross product points the knee forward. Both terms grow with the distance from hip to
    // ankle, so `knee` means the same for a bent leg as for a straight one, and a positive one is
    // outwards on either side.
    const vec3 pole = cross(ankle - hip, across) + across * (side * foot.knee * distance(ankle, hip));
    leg.apply(hips_.rotation, leg.bend(hip, ankle, pole), rotation, 0);
}

HandPose Body::resolve(const Arm& arm, const HandKey& key, float girth) const {
    Pose anchor;
    // Swell is added before mirroring: 0.2 with a swell of 0.1 and a girth of 0.5 is 0.25 on the
    // right and -0.25 on the left.
    vec3 at = (key.at + key.swell * girth) * vec3(arm.side, 1, 1);
    if (key.on == HandKey::Anchor::hips) anchor = hips_;
    if (key.on == HandKey::Anchor::head) anchor = head_;
    if (key.on == HandKey::Anchor::chest) {
        // Chest keys count from the shoulder, not from the chest's own position. An arm of 0.45
        // stretches a written 0.44 to about 0.48. A key on the floor keeps the default anchor, the
        // body's space itself.
        anchor = {arm.limb.jointOn(chest_), chest_.rotation};
        at *= arm.limb.length() / writtenArmLength;
    }
    HandPose hand{.at = anchor.position + anchor.rotation * at, .wrist = key.wrist, .elbow = key.elbow};
    if (key.turn) {
        // Negating y and z of a quaternion reflects its rotation in x.
        hand.turn = anchor.rotation * quat(key.turn->w, key.turn->x, key.turn->y * arm.side, key.turn->z * arm.side);
        hand.fixed = 1;
    }
    return hand;
}

void Body::poseArm(int index, std::span<const ClipSample> samples, float girth) const {
    const Arm& arm = arms_[index];
    Mixture<HandPose> mixture{resolve(arm, hangingHand, girth)};
    mixLayers(
        samples,
        [&](const ClipSample& sample) {
            const auto& line = sample.keys().body.hands[index];
            if (!line) return;
            const auto moment = line.at(sample.moment());
            // Each key is resolved with its own anchor, so a hand can travel from the hip to the
            // chest between two keys.
            const HandPose from = resolve(arm, moment.from.value, girth), to = resolve(arm, moment.to.value, girth);
            HandPose hand = addWeighted(addWeighted({}, from, 1 - moment.fraction()), to, moment.fraction());
            // Only the position flows through the neighbouring keys; the rest is blended straight
            // between two.
            hand.at = moment.flow(resolve(arm, moment.before.value, girth).at, from.at, to.at,
                                  resolve(arm, moment.after.value, girth).at);
            mixture.add(hand, sample.weight);
        },
        [&] { mixture.closeLayer(); });
    // The goal comes as a last layer of its own, so at full weight it overrules every clip.
    mixture.add({.at = arm.reach.pose.position, .turn = arm.reach.pose.rotation, .fixed = 1, .elbow = 0.15F},
                smoothStep(0, 1, arm.reach.weight));
    mixture.closeLayer();
    const HandPose& hand = mixture.value;

    // The elbow points back when the arm hangs, down when it reaches forward, and always a little outwards.
    const vec3 shoulder = arm.limb.jointOn(chest_), across = chest_.rotation * axisRight;
    const vec3 pole = cross(across, hand.at - shoulder) / std::max(distance(hand.at, shoulder), 0.01F) +
                      chest_.rotation * vec3(arm.side * (0.4F + hand.elbow), -0.2F, -0.1F);

    quat grasp = normalize(hand.turn);
    if (hand.fixed < 0.999F) {
        // A free hand follows its forearm, whose direction is known only after a solve. So the arm
        // is bent once towards the grip, with the grip's reach along the arm passed in, and again
        // below for the wrist itself.
        const quat forearm = arm.limb.bend(shoulder, hand.at, pole, dot(arm.grip, arm.limb.restDirection())).lower;
        grasp =
            mixClamped(forearm * arm.restGrasp * euler(hand.wrist * vec3(1, arm.side, arm.side)), grasp, hand.fixed);
    }
    const quat rotation = grasp * inverse(arm.restGrasp);
    arm.limb.apply(chest_.rotation, arm.limb.bend(shoulder, hand.at - rotation * arm.grip, pole), rotation, 0.5F);
}

}  // namespace engine
