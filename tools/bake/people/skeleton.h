// The skeleton that everyone shares. People face +z and stand on y = 0; the right side is +x.
//
// Every bone's rest rotation is identity. At rest the legs hang straight, the soles lie flat, and the arms are straight
// and slope down and out along `armDirection`. The fingers carry on along the arm, the palms face in and down (towards
// the thighs, along `palmNormal`) and the thumbs point forward. Hands are rigid and curled at ease.
//
// All adults have the same hips and legs, so one stride and one seat height fit them all.
#pragma once

#include <array>
#include <string_view>

#include "engine/base/math.h"

namespace bake {

// clang-format off
enum Bone {
    Hips, Spine, Chest, Neck, Head,
    RightArm, RightForearm, RightHand, RightThigh, RightShin, RightFoot,
    LeftArm, LeftForearm, LeftHand, LeftThigh, LeftShin, LeftFoot,
    boneCount
};

inline constexpr std::array<std::string_view, boneCount> boneNames{
    "Hips", "Spine", "Chest", "Neck", "Head",
    "RightArm", "RightForearm", "RightHand", "RightThigh", "RightShin", "RightFoot",
    "LeftArm", "LeftForearm", "LeftHand", "LeftThigh", "LeftShin", "LeftFoot"};

// The hips hang from the model's root.
inline constexpr std::array<int, boneCount> boneParents{
    -1, Hips, Spine, Chest, Neck,
    Chest, RightArm, RightForearm, Hips, RightThigh, RightShin,
    Chest, LeftArm, LeftForearm, Hips, LeftThigh, LeftShin};
// clang-format on

// A side is +1 for the person's right and -1 for the left.
inline constexpr std::array<float, 2> bothSides{1, -1};
constexpr int onSide(int rightBone, float side) { return side > 0 ? rightBone : rightBone + (LeftArm - RightArm); }
inline engine::vec3 armDirection(float side) { return {0.6225F * side, -0.7826F, 0}; }
inline engine::vec3 palmNormal(float side) { return {-0.7826F * side, -0.6225F, 0}; }

// A hand closes round a bar that lies across the palm, along the knuckles, `gripAlong` from the wrist, where a glass or
// a bottle sits in a hand; the fingers and the thumb curl round it from either side. In the hand's own measure, which
// `handSize` scales.
inline constexpr float gripAlong = 0.05F, palmHalfThickness = 0.017F, graspRadius = 0.037F;

struct Build {
    float hipY, hipX;
    float shoulderY, shoulderX;
    float armLength;  // shoulder to wrist; the elbow is half way, as the knee is between hip and ankle
    float headY, headRadius;
    float handSize;

    // Where a bone's joint is at rest, in the model's space.
    engine::vec3 joint(int bone) const {
        const float side = bone >= LeftArm ? -1.F : 1.F, trunk = shoulderY - hipY;
        const int right = side > 0 ? bone : bone - (LeftArm - RightArm);
        switch (right) {
            case Hips: return {0, hipY, 0};
            case Spine: return {0, hipY + trunk * 0.3F, 0};
            case Chest: return {0, hipY + trunk * 0.65F, 0};
            case Neck: return {0, shoulderY + headRadius * 0.3F, 0};
            case Head: return {0, headY - headRadius * 0.7F, 0};
            case RightArm:
            case RightForearm:
            case RightHand:
                return engine::vec3(side * shoulderX, shoulderY, 0) +
                       armDirection(side) * (armLength * float(right - RightArm) / 2);
            default: return {side * hipX, hipY * (1 - 0.91F * float(right - RightThigh) / 2), 0};
        }
    }

    // From the wrist to the empty nodes RightGrip and LeftGrip, the middle of what the hands close round: +z along
    // the fingers, +y the thumb.
    engine::vec3 gripOffset(float side) const {
        return (armDirection(side) * gripAlong + palmNormal(side) * (palmHalfThickness + graspRadius)) * handSize;
    }
};

inline constexpr Build womanBuild{0.80F, 0.068F, 1.145F, 0.120F, 0.41F, 1.395F, 0.170F, 1.08F};
inline constexpr Build manBuild{0.80F, 0.068F, 1.215F, 0.148F, 0.44F, 1.490F, 0.170F, 1.2F};
inline constexpr Build babyBuild{0.16F, 0.042F, 0.305F, 0.066F, 0.125F, 0.425F, 0.112F, 0.56F};

}  // namespace bake
