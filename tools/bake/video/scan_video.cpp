// What the scanner shows: the baby curled up in a fan of light, with a beating heart, waving.
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "bake/kit/kit.h"
#include "bake/video/video_encoder.h"

namespace bake {
namespace {

// The motions in `scanAt` are fitted to this length so that the clip repeats without a jump.
constexpr float loopSeconds = 4;

// The numbered blanks are the bob, the kick, the wave, the heart's size and how far the trace has run.
constexpr const char* drawing = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="384" height="288">
  <rect width="384" height="288" fill="#3f3a62"/>
  <path d="M156,14 Q192,28 228,14 L372,196 Q192,310 12,196Z" fill="#74648e"/>
  <ellipse cx="192" cy="152" rx="126" ry="90" fill="#a888a8"/>
  <ellipse cx="192" cy="152" rx="116" ry="81" fill="#544672"/>
  <g transform="translate(0,{0})" stroke-linecap="round" stroke-linejoin="round">
    <path d="M236,184 L250,140 L278,150 l4,-13" fill="none" stroke="#e0b0a8" stroke-width="19" transform="rotate({1} 236 184)"/>
    <ellipse cx="206" cy="190" rx="56" ry="33" fill="#ffd6bc"/>
    <path d="M236,196 L262,160 L282,180 l10,-9" fill="none" stroke="#ffd6bc" stroke-width="21"/>
    <circle cx="138" cy="150" r="47" fill="#ffe0ca"/>
    <path d="M112,112 q-8,-12 4,-15" fill="none" stroke="#ffe0ca" stroke-width="4"/>
    <path d="M123,148 q7,6 13,-3 M152,136 q7,6 13,-3 M146,163 q9,5 14,-6" fill="none" stroke="#8a5a68" stroke-width="3.500"/>
    <circle cx="127" cy="165" r="8" fill="#ffb4b0"/>
    <circle cx="171" cy="147" r="7" fill="#ffb4b0"/>
    <path d="M186,180 L208,158" stroke="#ffe6d4" stroke-width="17"/>
    <g transform="translate(208,158) rotate({2})" stroke="#ffe6d4" fill="#ffe6d4">
      <path d="M0,0 V-26" stroke-width="15"/>
      <circle cy="-32" r="10"/>
      <path d="M-6,-30 l-9,-4 M-5,-36 l-4,-10 M0,-38 v-11 M4,-37 l4,-10 M7,-33 l7,-7" stroke-width="5"/>
    </g>
    <path transform="translate(204,196) scale({3})" d="M0,15 C-26,-2 -14,-22 0,-8 C14,-22 26,-2 0,15Z" fill="#f5818a"/>
  </g>
  <path transform="translate({4},270)" fill="none" stroke="#9ff0d8" stroke-width="3" stroke-linejoin="round"
        d="M0,0 h60 l6,-14 8,24 6,-10 h76 l6,-14 8,24 6,-10 h76 l6,-14 8,24 6,-10 h76 l6,-14 8,24 6,-10 h76 l6,-14 8,24 6,-10 h16"/>
  <path d="M16,20 h50 M16,34 h32 M326,20 h42 M344,34 h24" stroke="#a9d3ee" stroke-width="5" stroke-linecap="round"/>
</svg>)svg";

engine::Bitmap scanAt(float time) {
    // `cycles` is how often the motion repeats in one loop. It must be a whole number, or the last
    // frame would not lead back into the first.
    const auto swing = [time](float cycles) { return std::sin(time / loopSeconds * cycles * 2 * pi); };
    // One beat of the trace is 96 wide: a spike of 6 + 8 + 6 and a flat of 76. Sliding it by up to
    // 96 and starting again therefore doesn't show, and the path's 480 covers the picture's 384
    // even at the far end. The trace runs two beats a second, as does the heart with 8 in 4
    // seconds; cutting off the negative half of the swing lets the heart rest at 0.8 between
    // beats.
    engine::Bitmap frame =
        engine::drawSvg(fmt::format(drawing, 3 * swing(1), 9 * swing(2), 24 * swing(5),
                                    0.8F + 0.25F * std::max(swing(8), 0.F), -96 * std::fmod(time * 2, 1.F)));
    // The grain of the echo: short dashes that shimmer.
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            // Whole-number division gives dashes 5 pixels wide and 2 high, with a new pattern six
            // times a second. The factors keep the seeds apart: x / 5 stays below 97, and the
            // largest seed within one pattern, 76 + 143 * 97 = 13947, stays below 20011. The grain
            // can go above 1, so the channels are capped at 255 before they are narrowed to a
            // byte.
            const float grain = 0.95F + 0.09F * scatter(x / 5 + y / 2 * 97 + int(time * 6) * 20011);
            for (std::size_t channel = 0; channel < 3; ++channel)
                frame.at(x, y)[channel] = std::uint8_t(std::min(255.F, float(frame.at(x, y)[channel]) * grain));
        }
    }
    return frame;
}

}  // namespace

JOB("videos/scan") {
    // Four seconds at 20 frames make 80 pictures, at times 0 to 3.95.
    job.write("videos/scan.ogv", encodeVideo(loopSeconds, 20, scanAt));
    job.save("art/scan", scanAt(0));
}

}  // namespace bake
