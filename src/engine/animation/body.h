#pragma once

#include "engine/animation/hand_goal.h"
#include "engine/animation/limb.h"
#include "engine/animation/mixture.h"

namespace engine {

struct HandPose;

// A person's skeleton. Clips say where the hips, feet and hands are, and are blended as such; the bones are solved
// from the blend. So a foot that two clips plant alike stays planted between them, and one clip fits every build.
// Everything here is in the space of the object that the hips hang from.
class Body {
public:
    explicit Body(Object& person);

    void pose(std::span<const ClipSample> samples, const BodyGoals& goals);
    void forgetGoals();

private:
    using Trunk = std::array<vec3, BodyKeys::trunkCount>;

    // The easing of one hand between its clip and its goals.
    struct Reach {
        Ref<Object> target;
        Pose pose, from;
        float weight = 0, changeover = 1;
    };
    struct Arm {
        Limb limb;
        float side;
        vec3 grip;  // from the wrist, at rest
        quat restGrasp;
        Reach reach;
    };

    static Arm makeArm(Object& person, const std::string& prefix, float side);
    void setTrunk(const Trunk& trunk);
    void breathe(Trunk& trunk, float elapsed);
    void look(Trunk& trunk, const BodyGoals& goals);
    void follow(Reach& reach, const HandGoal& goal, float elapsed) const;
    bool leanToReach(Trunk& trunk) const;
    void poseLeg(int index, std::span<const ClipSample> samples) const;
    HandPose resolve(const Arm& arm, const HandKey& key, float girth) const;
    void poseArm(int index, std::span<const ClipSample> samples, float girth) const;

    Ref<Object> hipsBone_, spineBone_, chestBone_, neckBone_, headBone_;
    std::array<Limb, 2> legs_;
    std::array<Arm, 2> arms_;
    vec3 restHips_;
    Pose hips_, chest_, head_;
    vec2 gaze_{0};
    float gazeWeight_ = 0, breath_ = 0;
};

}  // namespace engine
