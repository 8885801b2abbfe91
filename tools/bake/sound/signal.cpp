/*
 * Works on whole sounds held as lists of samples: echo, loop wrapping, low-cut filtering, trimming
 * and levelling, along with a seeded random source, a filter and a curve through points. The
 * functions on Stereo change the buffer they are given, and some change its length, so their order
 * matters. Echo lengthens a sound, wrapping folds that tail back, and filtering a loop expects it
 * to be wrapped already.
 */
#include "bake/sound/signal.h"

#include <algorithm>
#include <array>

namespace bake::sound {

using engine::vec2;

namespace {

float peakOf(vec2 sample) { return std::max(std::abs(sample.x), std::abs(sample.y)); }

float peakOf(const Stereo& sound) {
    float peak = 0;
    for (const vec2 sample : sound) peak = std::max(peak, peakOf(sample));
    return peak;
}

// Damped echoes side by side, then smeared: a small furnished room.
Mono roomEchoes(const Mono& dry, std::size_t detune) {
    Mono wet(dry.size());
    for (const std::size_t delay : {1051, 1193, 1301, 1433, 1549, 1667}) {
        Mono line(delay + detune);
        float damped = 0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            // The line is a ring: the slot about to be overwritten holds what went in
            // `line.size()` samples ago.
            float& held = line[i % line.size()];
            wet[i] += held / 6;
            damped += (held - damped) * 0.45F;
            // Feeding back 0.74 of a running average makes each echo weaker and duller than the
            // last; at 1 or more they would not die away.
            held = dry[i] + damped * 0.74F;
        }
    }
    for (const std::size_t delay : {563, 347, 131}) {
        Mono line(delay + detune);
        for (std::size_t i = 0; i < wet.size(); ++i) {
            float& held = line[i % line.size()];
            const float fed = wet[i] + held * 0.6F;
            // An all-pass step, which spreads sound in time without favouring a pitch. That holds
            // only while both factors of 0.6 are equal.
            wet[i] = held - fed * 0.6F;
            held = fed;
        }
    }
    return wet;
}

}  // namespace

Dice::Dice(const std::string& seed) {
    std::seed_seq letters(seed.begin(), seed.end());
    generator.seed(letters);
}

void Filter::tune(float hertz, float sharpness) {
    // The tangent shoots up towards half the sample rate, hence the cap at 19845 Hz. The filter's
    // state is left alone, so it can be tuned again in mid-sound.
    g = std::tan(engine::pi * std::min(hertz, 0.45F * sampleRate) / sampleRate);
    k = 1 / sharpness;
}

// Moves the filter on by one sample. `low`, `band` and `high` each call it, so use just one of
// them per sample on a given filter.
void Filter::step(float input) {
    bandOut = (bandState + g * (input - lowState)) / (1 + g * (g + k));
    lowOut = lowState + g * bandOut;
    bandState = 2 * bandOut - bandState;
    lowState = 2 * lowOut - lowState;
}

float Filter::low(float input) {
    step(input);
    return lowOut;
}

float Filter::band(float input) {
    step(input);
    return k * bandOut;
}

float Filter::high(float input) {
    step(input);
    return input - k * bandOut - lowOut;
}

float along(const std::vector<float>& points, float fraction) {
    // Needs at least one point. With three points, 0.625 gives place 1.25: from the second towards
    // the third with t = 0.25, eased to about 0.2.
    const float place = engine::clamp01(fraction) * float(points.size() - 1);
    const auto index = std::size_t(place);
    if (index + 1 >= points.size()) return points.back();
    const float t = place - float(index);
    return glm::mix(points[index], points[index + 1], (t + t * t * (3 - 2 * t)) / 2);
}

void addReverb(Stereo& sound, float amount) {
    if (amount <= 0) return;
    sound.resize(sound.size() + samplesIn(1.2F), vec2(0));
    Mono dry;
    for (const vec2 sample : sound) dry.push_back((sample.x + sample.y) / 2);
    const Mono left = roomEchoes(dry, 0), right = roomEchoes(dry, 29);
    for (std::size_t i = 0; i < sound.size(); ++i) sound[i] += vec2(left[i], right[i]) * amount;
}

void wrapIntoLoop(Stereo& sound, std::size_t length) {
    // A tail longer than the loop goes round again: with a length of 100, sample 250 lands on 50.
    // The length must not be 0.
    for (std::size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
    sound.resize(length, vec2(0));
}

void removeRumble(Stereo& sound, bool loops) {
    constexpr float below = 20;
    std::array<Filter, 2> filters;
    for (Filter& filter : filters) filter.tune(below, 0.7F);
    const auto pass = [&](bool keep) {
        for (vec2& sample : sound) {
            const vec2 filtered(filters[0].high(sample.x), filters[1].high(sample.y));
            if (keep) sample = filtered;
        }
    };
    // This pass changes no sample; it only leaves the filters in the state they have at the loop's
    // end.
    if (loops) pass(false);  // the end of the loop leads into its beginning
    pass(true);
}

void trimSilence(Stereo& sound) {
    // A silent sound has a floor of 0 with nothing below it, so it keeps its length.
    const float floor = peakOf(sound) * fromDecibels(-48);
    while (!sound.empty() && peakOf(sound.back()) < floor) sound.pop_back();
    const std::size_t fade = std::min(samplesIn(0.05F), sound.size() / 4);
    for (std::size_t i = 0; i < fade; ++i) sound[sound.size() - 1 - i] *= float(i) / float(fade);
}

float setLoudness(Stereo& sound, float decibels, float window) {
    // The ear makes little of the bass and much of the treble.
    Filter bass, treble;
    bass.tune(110, 0.6F);
    treble.tune(2000, 0.6F);
    // Running totals, so that the energy of any stretch is a single subtraction.
    std::vector<double> energy{0};
    for (const vec2 sample : sound) {
        const float middle = bass.high((sample.x + sample.y) / 2);
        const float heard = middle + treble.high(middle) * 0.8F;
        energy.push_back(energy.back() + double(heard * heard));
    }
    const std::size_t span = samplesIn(window);
    double loudest = 1e-12;
    for (std::size_t end = 1; end < energy.size(); ++end)
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, span)]);
    // Divides by the full window even if the sound is shorter, so 0.1 seconds of sound in a window
    // of 0.2 count as 3 dB quieter.
    const float wanted = fromDecibels(decibels) / float(std::sqrt(loudest / double(span)));
    const float gain = std::min(wanted, fromDecibels(-3) / peakOf(sound));
    for (vec2& sample : sound) sample *= gain;
    return 20 * std::log10(wanted / gain);
}

}  // namespace bake::sound
