/*
 * Draws particles without storing any. play() notes a start time and a run number; paint() works
 * out from the time which particles could be alive, and paintOne() recomputes each from a random
 * generator seeded by run and number. A particle therefore draws the same random values in every
 * frame as long as the settings stay the same, and changing the order of the draws in paintOne()
 * changes how all of them look.
 */
#include "engine/render/particles.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/bitmap.h"
#include "engine/render/painter.h"
#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(Particles)

namespace {

constexpr float forEver = 1e9F;

struct SoftDot : System {
    Picture picture;

    SoftDot() {
        constexpr int side = 64;
        Bitmap dot(side, side);
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x) {
                const float outwards = glm::length((vec2(x, y) + 0.5F) / float(side) * 2.0F - 1.0F);
                // Solid out to 0.15 of the radius, then fading to nothing at the edge.
                dot.at(x, y) = {255, 255, 255, std::uint8_t(255 * (1 - smoothStep(0.15F, 1, outwards)))};
            }
        picture = Picture(std::move(dot));
    }
};

// Picking the cosine evenly, not the angle, spreads directions evenly over the cap. At 0 degrees
// it gives the axis itself, at 180 the whole sphere. The axis must not have zero length.
vec3 directionWithin(vec3 axis, float degrees, Random& random) {
    const float along = random.range(std::cos(glm::radians(degrees)), 1.0F), around = random.range(0.0F, 2 * pi);
    const float across = std::sqrt(std::max(0.0F, 1 - along * along));
    return rotationBetween(axisUp, glm::normalize(axis)) *
           vec3(across * std::cos(around), along, across * std::sin(around));
}

}  // namespace

Picture softDot(World& world) { return world.system<SoftDot>().picture; }

void Particles::onEnable() {
    Running<Particles>::add(*this);
    if (playOnEnable) play();
}

void Particles::onDisable() {
    Running<Particles>::remove(*this);
    startedAt_.reset();
}

void Particles::play() {
    startedAt_ = now();
    emitsFor_ = duration > 0 ? duration : forEver;
    // The sibling index sets apart emitters under one parent that start in the same frame.
    run_ = unsigned(world().frameCount()) * 31 + unsigned(object().siblingIndex());
}

void Particles::stop() {
    // The minimum keeps a second stop, or one after the duration has run out, from lengthening the
    // emission.
    if (startedAt_) emitsFor_ = std::min(emitsFor_, float(now() - *startedAt_));
}

// At a rate of 10 for 3 seconds with lifetimes up to 2, it plays for 5 seconds. Without a rate
// only the burst counts, so it ends after the longest lifetime.
bool Particles::playing() const { return startedAt_ && now() - *startedAt_ < (rate > 0 ? emitsFor_ : 0) + lifetime.y; }

void Particles::paint(Painter& painter, const mat4& space, quat facing, float opacity) const {
    if (!playing()) return;
    const auto time = float(now() - *startedAt_);
    // Burst particles are numbered from -1 downwards, so they never share a seed with the stream,
    // which counts up from 0.
    if (time < lifetime.y)
        for (int number = 0; number < burst; ++number) paintOne(painter, space, facing, opacity, -1 - number, time);
    if (rate <= 0) return;
    // After 5 seconds of endless emission at 10 a second with lifetimes up to 2, numbers 30 to 50
    // are painted.
    const int newest = int(std::min(time, emitsFor_) * rate);
    for (int number = std::max(0, int((time - lifetime.y) * rate)); number <= newest; ++number)
        paintOne(painter, space, facing, opacity, number, time - float(number) / rate);
}

void Particles::paintOne(Painter& painter, const mat4& space, quat facing, float opacity, int number, float age) const {
    // Run and number fill separate halves, and multiplying by an odd number keeps different pairs
    // different.
    Random random((std::uint64_t(run_) << 32 | unsigned(number)) * 0x2545F4914F6CDD1DULL);
    auto between = [&](vec2 range) { return random.range(range.x, range.y); };
    const float life = age / between(lifetime);
    if (life >= 1) return;

    const float scale = glm::length(vec3(space[1]));
    const vec3 birthplace = space * vec4(area * (vec3{random.unit(), random.unit(), random.unit()} - 0.5F), 1);
    const vec3 heading = directionWithin(direction, spread, random);
    const vec3 launch = mat3(space) * heading * between(speed), pull = -axisUp * gravity * scale;
    // The floor keeps the divisions below finite when there is no drag.
    const float resistance = std::max(drag, 0.01F), kept = std::exp(-resistance * age);
    const vec3 settled = pull / resistance, velocity = settled + (launch - settled) * kept;
    const float phase = random.range(0.0F, 2 * pi), wander = phase + age * random.range(2.0F, 4.0F);
    // The velocity summed over the age: at age 0 this is the birthplace. expm1 stays exact where
    // the exponent is tiny.
    vec3 centre = birthplace + settled * age + (launch - settled) * (-std::expm1(-resistance * age) / resistance);
    // Subtracting the starting sine makes the wander begin at zero, so particles are born where
    // they should be.
    centre += facing * axisRight * (std::sin(wander) - std::sin(phase)) * sway * scale;

    const float half = between(size) * mixClamped(1, grow, life) * scale / 2;
    const float angle = spin > 0 ? random.range(0.0F, 360.0F) + random.range(-spin, spin) * age : 0;
    const quat turned = facing * turn(angle, axisForward);
    vec3 right = turned * axisRight * half, up = turned * axisUp * half;
    if (flutter > 0) up *= std::cos(phase + age * flutter * 2 * pi * random.range(0.6F, 1.4F));
    const vec3 sideways = glm::cross(velocity, facing * axisForward);
    // A particle flying straight along the line of sight has no sideways direction to normalise,
    // so it keeps its unstretched shape.
    if (stretch > 0 && glm::length(sideways) > 1e-5F) {
        right = glm::normalize(sideways) * half;
        // Limiting the stretch by age keeps a new particle's tail from shooting far back behind
        // its birthplace.
        up = glm::normalize(velocity) * half + velocity * std::min(stretch / 2, age);
    }

    Colour colour = colours.empty() ? Colour() : colours[std::size_t(random.range(0, int(colours.size())))];
    // With a fade-in share of 0.1, a life of 0.05 gives half the opacity. The small floor allows a
    // fade of 0.
    colour.a *= opacity * clamp01(life / std::max(fade.x, 1e-4F)) * clamp01((1 - life) / std::max(fade.y, 1e-4F));
    painter.card(picture ? picture : softDot(world()), centre, right, up, colour);
}

}  // namespace engine
