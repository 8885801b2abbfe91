/*
 * Moves a piece to a pose along a straight or bowed path, or squashes it briefly in place; both
 * routines read their starting values once, then step frame by frame.
 */
#include "blocks/minigames/glide.h"

#include <cmath>

#include "engine/base/log.h"

namespace bloom {

Routine RepositionIt(Ref<Object> piece, Glide glide) {
    const Pose from = piece->pose();
    const vec3 fromScale = piece->localScale();
    const float journeyLength = glm::distance(from.position, glide.to.position);
    const double startTime = piece->world().time();
    for (float fraction = 0; fraction < 1;) {
        co_await nextFrame();
        if (!glide.trace.empty()) log::debug("{}", glide.trace);
        const float distCovered = float(piece->world().time() - startTime) * glide.speed;
        // A journey of length 0 fails the test and gives 1, so nothing is divided by zero.
        fraction = distCovered < journeyLength ? distCovered / journeyLength : 1;
        // The factor is 0 at both ends and 1 halfway, so the bow never shifts the start or the
        // goal; at a quarter of the way it is 0.75.
        const vec3 bow = glide.arc * (4 * fraction * (1 - fraction));
        piece->setPose({mixClamped(from.position, glide.to.position, fraction) + bow,
                        mixClamped(from.rotation, glide.to.rotation, fraction)});
        if (glide.scale) piece->setLocalScale(mixClamped(fromScale, *glide.scale, fraction));
    }
    piece->setPose(glide.to);
}

Routine bounce(Ref<Object> piece) {
    constexpr float duration = 0.22F;
    const vec3 rest = piece->localScale();
    for (float age = 0; age < duration; age += piece->world().deltaTime()) {
        // One sine swing that fades out: a quarter through it is 0.12, which makes the height 0.88
        // and the width 1.06 of rest.
        const float squash = 0.16F * std::sin(2 * pi * age / duration) * (1 - age / duration);
        piece->setLocalScale(rest * vec3(1 + squash / 2, 1 - squash, 1 + squash / 2));
        co_await nextFrame();
    }
    piece->setLocalScale(rest);
}

}  // namespace bloom
