/*
 * Animates objects for decoration in three ways: a tween of the scale, a sine wave laid over the
 * pose, and a shower of simulated pieces. Each starts afresh when enabled. The pieces live in the
 * widget's own units and meet the screen only in draw(), through the placement.
 */
#include "engine/ui/flourishes.h"

#include <cmath>

#include "engine/audio/audio.h"
#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(PopIn)
REGISTER_COMPONENT(Sway)
REGISTER_COMPONENT(Confetti)

void PopIn::play() {
    growing_.kill();
    object().setLocalScale(fullScale_ * (delay > 0 ? 0 : from));
    auto grow = [this, heard = false](float t) mutable {
        // The sound waits for the first step of the growth, not for play(). If the object is not
        // running at that step, the sound is skipped for good.
        if (!std::exchange(heard, true) && running()) world().system<Audio>().play(sound);
        // outBack overshoots, so t passes 1 on the way: from 0.6, a t of 1.1 gives 1.04 times the
        // full scale.
        object().setLocalScale(fullScale_ * glm::mix(from, 1.0F, t));
    };
    growing_ = tween(seconds, grow, Ease::outBack).delayed(delay).unscaled();
}

void Sway::onEnable() {
    restScale_ = object().localScale();
    age_ = 0;
}

void Sway::onUpdate() {
    age_ += world().realDeltaTime();
    pose(std::sin((age_ / period + phase) * 2 * pi), spin * age_);
}

// Position and rotation change by the difference from the last pose, so movement from elsewhere is
// kept: going from a shift of 3 to one of 5 adds 2. The scale is set outright from restScale_. A
// pose of (0, 0) takes the sway out again.
void Sway::pose(float wave, float turned) {
    const vec2 shift = drift * wave;
    const float angle = rock * wave + turned;
    if (pulse != 0) object().setLocalScale(restScale_ * (1 + pulse * wave));
    object().setLocalPosition(object().localPosition() + vec3(shift - shift_, 0));
    if (angle != angle_)
        object().setLocalRotation(glm::normalize(object().localRotation() * euler(0, 0, angle - angle_)));
    shift_ = shift;
    angle_ = angle;
}

void Confetti::onEnable() {
    pieces_.clear();
    due_ = float(burst);
    // The sibling index sets apart showers that start in the same frame: in frame 100, siblings 0
    // and 1 get 3100 and 3101.
    random_ = Random(std::uint64_t(world().frameCount()) * 31 + std::uint64_t(object().siblingIndex()));
}

void Confetti::onUpdate() {
    const float step = world().realDeltaTime();
    const Area source = placementOf(object()).area;
    // The fraction left over is carried on: at 20 a second and steps of 0.016, 0.32 falls due each
    // frame, so the fourth frame makes a piece and keeps 0.28.
    for (due_ += rate * step; due_ >= 1 && !pictures.empty(); --due_) {
        const float heading = glm::radians(direction + random_.range(-spread, spread));
        pieces_.push_back(
            {.picture = random_.range(0, int(pictures.size())),
             .colour = colours.empty() ? Colour{} : colours[std::size_t(random_.range(0, int(colours.size())))],
             .position = source.at({random_.unit(), random_.unit()}),
             .velocity = vec2(std::cos(heading), std::sin(heading)) * random_.range(speed.x, speed.y),
             .size = random_.range(size.x, size.y),
             .angle = tumbles ? random_.range(0.0F, 2 * pi) : 0,
             .spin = tumbles ? random_.range(-4.0F, 4.0F) : 0,
             .age = 0});
    }
    for (Piece& piece : pieces_) {
        piece.velocity = (piece.velocity - vec2(0, gravity * step)) * std::exp(-drag * step);
        piece.position += piece.velocity * step;
        piece.angle += piece.spin * step;
        piece.age += step;
    }
    std::erase_if(pieces_, [this](const Piece& piece) { return piece.age >= life; });
}

void Confetti::draw(Painter& painter, const Placement& placement, float alpha) {
    // One picture after another, so that each is a single batch.
    for (int picture = 0; picture < int(pictures.size()); ++picture) {
        for (const Piece& piece : pieces_) {
            if (piece.picture != picture) continue;
            const float sine = std::sin(piece.angle), cosine = std::cos(piece.angle);
            const float flip = 0.65F + 0.35F * std::cos(piece.angle * 2.3F);
            const Placement turned{.origin = placement.toScreen(piece.position),
                                   .right = (placement.right * cosine + placement.up * sine) * flip,
                                   .up = placement.up * cosine - placement.right * sine};
            Colour colour = piece.colour;
            // Fades in over the first twentieth of the life and out over the last quarter: with a
            // life of 2.5, 0.125 and 0.625 seconds.
            colour.a *= alpha * clamp01(piece.age / life * 20) * clamp01((1 - piece.age / life) * 4);
            drawPart(painter, turned, pictures[std::size_t(picture)], colour,
                     {vec2(-piece.size / 2), vec2(piece.size / 2)});
        }
    }
}

}  // namespace engine
