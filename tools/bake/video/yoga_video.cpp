// The workout disc: a teacher on her mat in a sunny room, flowing through a few gentle poses for mothers-to-be.
#include <fmt/core.h>

#include <array>
#include <cmath>
#include <string>

#include "bake/kit/kit.h"
#include "bake/video/video_encoder.h"

namespace bake {
namespace {

constexpr float loopSeconds = 10;
// The middle of the mat in `room`; the two must be moved together.
constexpr float floorY = 214, centreX = 224;

// Where each limb points, in degrees on the screen: 0 straight down, 90 to the right, 180 straight up.
struct Pose {
    float lean;  // of the trunk, from upright, towards the right
    float leftArm, leftForearm, rightArm, rightForearm;
    float leftThigh, leftShin, rightThigh, rightShin;
};

// Left limbs take negative angles and right ones positive, so a pose with equal and opposite
// values is symmetrical.
constexpr Pose mountain{0, -14, -8, 14, 8, -4, -3, 4, 3};
constexpr Pose reach{0, -166, -178, 166, 178, -4, -3, 4, 3};
// The right forearm is 196 rather than -164, though both point the same way. Angles are mixed as
// plain numbers, so from the 178 of `reach` it turns 18 degrees and not 342.
constexpr Pose sideBend{14, -150, -164, 178, 196, -4, -3, 4, 3};
constexpr Pose warrior{0, -90, -90, 90, 90, -30, -30, 30, 30};
// The right thigh goes out and the shin comes back, which leaves the foot about 9 to the right of
// the hips' centre and well above the mat.
constexpr Pose tree{0, -150, -120, 150, 120, -3, -3, 70, -60};
constexpr Pose heart{0, -30, 60, 30, -60, -3, -3, 70, -60};  // the tree's legs, palms together at the chest

struct Key {
    float time;
    Pose pose;
};
// Times must rise strictly, since `poseAt` divides by the gap between neighbours. The last key
// repeats the first pose at `loopSeconds` to close the loop, and `warrior` stands twice to be held
// from 5.2 to 6.6.
constexpr std::array keys{Key{0, mountain}, Key{1.2F, reach},   Key{2.8F, sideBend},
                          Key{4.2F, reach}, Key{5.2F, warrior}, Key{6.6F, warrior},
                          Key{7.4F, tree},  Key{8.6F, heart},   Key{10, mountain}};

Pose poseAt(float time) {
    // Starts at 1 so that there is a key before it, and stops at the last key, so times outside
    // the range are held at the end poses by the clamp below.
    std::size_t next = 1;
    while (next + 1 < keys.size() && keys[next].time < time) ++next;
    const Key& a = keys[next - 1];
    const Key& b = keys[next];
    float t = std::clamp((time - a.time) / (b.time - a.time), 0.F, 1.F);
    // Eases in and out, so that she comes to rest at each key. At 1.6 seconds, a quarter of the
    // way from `reach` to `sideBend`, t becomes 0.156 and the lean is about 2.2 of its 14 degrees.
    t = t * t * (3 - 2 * t);
    const auto mix = [t](float from, float to) { return from + (to - from) * t; };
    return {mix(a.pose.lean, b.pose.lean),
            mix(a.pose.leftArm, b.pose.leftArm),
            mix(a.pose.leftForearm, b.pose.leftForearm),
            mix(a.pose.rightArm, b.pose.rightArm),
            mix(a.pose.rightForearm, b.pose.rightForearm),
            mix(a.pose.leftThigh, b.pose.leftThigh),
            mix(a.pose.leftShin, b.pose.leftShin),
            mix(a.pose.rightThigh, b.pose.rightThigh),
            mix(a.pose.rightShin, b.pose.rightShin)};
}

struct Point {
    float x, y;
};

// The screen's y grows downwards, so a cosine added to y makes 0 degrees point down and 180 up.
Point along(Point from, float degrees, float length) {
    const float radians = degrees * pi / 180;
    return {from.x + std::sin(radians) * length, from.y + std::cos(radians) * length};
}

std::string limb(Point a, Point b, Point c, const char* colour, float thickness) {
    return fmt::format(R"(<path d="M{:.1f},{:.1f} L{:.1f},{:.1f} L{:.1f},{:.1f}" fill="none" stroke="{}" )"
                       R"(stroke-width="{}" stroke-linecap="round" stroke-linejoin="round"/>)",
                       a.x, a.y, b.x, b.y, c.x, c.y, colour, thickness);
}

// A format string: any further brace in the drawing would be read as a blank to fill.
constexpr const char* room = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="448" height="256">
  <rect width="448" height="256" fill="#f3e4f6"/>
  <rect x="40" y="34" width="96" height="112" rx="10" fill="#fff8ee"/>
  <rect x="48" y="42" width="80" height="96" rx="6" fill="#bfe2f4"/>
  <circle cx="108" cy="66" r="12" fill="#ffd97a"/>
  <path d="M48,122 Q78,100 128,118 V138 H48Z" fill="#a4dc84"/>
  <rect x="0" y="196" width="448" height="60" fill="#eec398"/>
  <path d="M0,196 H448" stroke="#e6b47e" stroke-width="4"/>
  <path d="M360,196 h40 l-6,-34 h-28Z" fill="#e8906c"/>
  <path d="M380,164 q-26,-30 -8,-62 q8,30 8,62 q4,-40 26,-58 q-4,36 -26,58" fill="#5cb67c"/>
  <ellipse cx="224" cy="216" rx="104" ry="13" fill="#f5818a"/>
  <ellipse cx="224" cy="214" rx="96" ry="9" fill="#ffc4c0"/>
  {figure}
  <rect x="16" y="236" width="416" height="8" rx="4" fill="#fff8ee" opacity="0.8"/>
  <rect x="16" y="236" width="{progress:.1f}" height="8" rx="4" fill="#5cbfb4"/>
  <circle cx="{knob:.1f}" cy="240" r="7" fill="#fffdf8"/>
  <path d="M412,16 h16 M412,24 h10" stroke="#c4b4e4" stroke-width="5" stroke-linecap="round"/>
</svg>)svg";

engine::Bitmap yogaAt(float time) {
    const Pose pose = poseAt(time);
    constexpr float thigh = 34, shin = 34, arm = 27, forearm = 25, trunk = 50;
    // The hips ride as high as the longer leg lets them, so both feet stay on the mat.
    const auto drop = [](float thighAngle, float shinAngle) {
        return thigh * std::cos(thighAngle * pi / 180) + shin * std::cos(shinAngle * pi / 180);
    };
    // Standing in `mountain` the legs reach down about 67.9, and in `warrior` only 58.9, so the
    // hips sink by 9 as the feet spread. In `tree` the straight left leg decides, and the bent one
    // hangs free.
    const float legDrop = std::max(drop(pose.leftThigh, pose.leftShin), drop(pose.rightThigh, pose.rightShin));
    const Point hips{centreX, floorY - 4 - legDrop};
    // Taking the lean from 180 tips the trunk to the right for a positive value. The shoulders use
    // the same lean, so their line stays square to the trunk: at 14 degrees the left one rises by
    // about 2.7 and the right one drops as much.
    const Point neck = along(hips, 180 - pose.lean, trunk);
    const Point leftShoulder = along(neck, -90 - pose.lean, 11), rightShoulder = along(neck, 90 - pose.lean, 11);
    const Point head = along(neck, 180 - pose.lean, 20);
    const Point leftKnee = along({hips.x - 7, hips.y}, pose.leftThigh, thigh);
    const Point rightKnee = along({hips.x + 7, hips.y}, pose.rightThigh, thigh);
    const Point leftFoot = along(leftKnee, pose.leftShin, shin), rightFoot = along(rightKnee, pose.rightShin, shin);
    const Point leftElbow = along(leftShoulder, pose.leftArm, arm),
                rightElbow = along(rightShoulder, pose.rightArm, arm);
    // Forearm angles are on the screen and not relative to the upper arm, so changing an arm's
    // angle moves its forearm without turning it.
    const Point leftHand = along(leftElbow, pose.leftForearm, forearm);
    const Point rightHand = along(rightElbow, pose.rightForearm, forearm);

    // Later shapes cover earlier ones, so the order of these additions is the order of depth.
    std::string figure;
    // Leggings first, then the long-sleeved top over them.
    figure += limb({hips.x - 7, hips.y}, leftKnee, leftFoot, "#5cbfb4", 15);
    figure += limb({hips.x + 7, hips.y}, rightKnee, rightFoot, "#5cbfb4", 15);
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="6" fill="#ffd6bc"/>)", leftFoot.x, leftFoot.y + 2);
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="6" fill="#ffd6bc"/>)", rightFoot.x, rightFoot.y + 2);
    figure += limb(hips, along(hips, 180 - pose.lean, trunk * 0.5F), neck, "#c4b4e4", 30);
    // A very short stroke, with its end point given twice: the round caps turn it into a blob 34
    // wide that fills out the hips below the trunk's 30.
    figure += limb(along(hips, 180 - pose.lean, 4), hips, hips, "#c4b4e4", 34);
    figure += limb(leftShoulder, leftElbow, leftHand, "#c4b4e4", 11);
    figure += limb(rightShoulder, rightElbow, rightHand, "#c4b4e4", 11);
    for (const Point hand : {leftHand, rightHand})
        figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="6" fill="#ffd6bc"/>)", hand.x, hand.y);
    // A round face with closed, smiling eyes, and her hair up in a bun.
    const Point bun = along(head, 180 - pose.lean, 19);
    // Drawn before the head, which hides the part of the bun that overlaps it.
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="10" fill="#9a583c"/>)", bun.x, bun.y);
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="17" fill="#ffd6bc"/>)", head.x, head.y);
    // The hair is turned about the head's centre by the lean, while the eyes, mouth and cheeks
    // below only move with the head and stay level.
    figure += fmt::format(R"(<path d="M{:.1f},{:.1f} a17,17 0 0 1 34,0 q-17,-8 -34,0Z" fill="#9a583c" )"
                          R"svg(transform="rotate({:.1f} {:.1f} {:.1f})"/>)svg",
                          head.x - 17, head.y - 2, pose.lean, head.x, head.y);
    figure += fmt::format(R"(<path d="M{:.1f},{:.1f} q3,3 6,0 M{:.1f},{:.1f} q3,3 6,0 M{:.1f},{:.1f} q4,4 8,0" )"
                          R"(fill="none" stroke="#6b4452" stroke-width="2" stroke-linecap="round"/>)",
                          head.x - 9, head.y + 1, head.x + 3, head.y + 1, head.x - 4, head.y + 8);
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.5" fill="#ffb4b0"/>)", head.x - 10, head.y + 6);
    figure += fmt::format(R"(<circle cx="{:.1f}" cy="{:.1f}" r="3.5" fill="#ffb4b0"/>)", head.x + 10, head.y + 6);

    // The bar is 416 wide and starts at 16. Its drawn width is kept to at least 8, enough for its
    // two rounded ends, while the knob follows the true progress from the very start.
    const float progress = 416 * (time / loopSeconds);
    return engine::drawSvg(fmt::format(fmt::runtime(room), fmt::arg("figure", figure),
                                       fmt::arg("progress", std::max(progress, 8.F)), fmt::arg("knob", 16 + progress)));
}

}  // namespace

JOB("videos/yoga") {
    job.write("videos/yoga.ogv", encodeVideo(loopSeconds, 20, yogaAt));
    // At 1.2 seconds she is exactly at the `reach` key, so the still shows a finished pose.
    job.save("art/yoga", yogaAt(1.2F));
}

}  // namespace bake
