/*
 * Bakes one sound description into Ogg bytes. Score parts are played first and layers are mixed on
 * top in the same stereo buffer, which then goes through echo, loop wrapping, filtering, trimming
 * and levelling. A layer is a stroke that may repeat with variations or, if it has no natural
 * length, a bed that fills the loop. One Dice seeded with the sound's key serves them all, so
 * adding or moving a roll changes what is rolled after it.
 */
#include "bake/sound/sound_source.h"

#include <fmt/core.h>

#include <algorithm>

#include "bake/sound/generators.h"
#include "bake/sound/score.h"

namespace bake::sound {

using engine::Data;
using engine::vec2;

namespace {

constexpr float loopOverlap = 0.25F;

// Gives a stroke its rise and fall. A bed of sound under a loop has none.
void shape(Mono& stroke, const Data& layer) {
    const float attack = numberOr(layer, "attack", layer.find("strike") ? 0.0005F : 0.004F);
    // The default decay is so long that it leaves the level practically untouched. A given one
    // brings it down to 0.37 after `decay` seconds.
    const float release = numberOr(layer, "release", 0.008F), decay = numberOr(layer, "decay", 1e9F);
    const std::vector<float> swell = layer.find("swell") ? numbers(layer["swell"]) : std::vector{1.0F};
    for (std::size_t i = 0; i < stroke.size(); ++i) {
        const float time = float(i) / sampleRate, left = float(stroke.size() - i) / sampleRate;
        stroke[i] *= engine::smoothStep(0, attack, time) * engine::smoothStep(0, release, left) *
                     std::exp(-time / decay) * along(swell, float(i) / float(stroke.size()));
    }
}

void addTremolo(Mono& stroke, vec2 rateAndDepth) {
    // Starts at the quietest point: a depth of 0.4 swings from 0.6 up to 1 and back.
    for (std::size_t i = 0; i < stroke.size(); ++i)
        stroke[i] *= 1 - rateAndDepth.y * float(1 + std::cos(fullTurn * rateAndDepth.x * double(i) / sampleRate)) / 2;
}

// Noise fades into its own beginning. A tone needs only a whole number of waves.
Mono bed(const Data& layer, float loopSeconds, Dice& dice) {
    if (!layer.find("noise")) return generate(layer, loopSeconds, 1, dice);
    // The extra quarter of a second runs past the end of the loop, and `wrapIntoLoop` later lays
    // it over the beginning.
    Mono stroke = generate(layer, loopSeconds + loopOverlap, 1, dice);
    const std::size_t overlap = samplesIn(loopOverlap);
    for (std::size_t i = 0; i < overlap; ++i) {
        // The squares of sine and cosine add up to 1, so the loudness holds through the crossfade;
        // halfway, both are 0.71.
        const float angle = engine::pi / 2 * float(i) / float(overlap);
        stroke[i] *= std::sin(angle);
        stroke[stroke.size() - overlap + i] *= std::cos(angle);
    }
    return stroke;
}

void addLayer(Stereo& sound, const Data& layer, float loopSeconds, Dice& dice) {
    layer.allowKeys({"tone",   "harmonics", "noise",   "q",      "strike", "of",      "voice", "vowels", "small",
                     "breath", "rough",     "vibrato", "length", "attack", "release", "decay", "swell",  "tremolo",
                     "gain",   "at",        "times",   "every",  "over",   "vary",    "rise",  "fade"});
    const float seconds = naturalLength(layer);
    if (seconds <= 0 && loopSeconds <= 0) layer.fail("outside a loop a layer needs a length or a decay");
    const int times = int(numberOr(layer, "times", 1));
    const float every = numberOr(layer, "every", 0), over = numberOr(layer, "over", 0),
                vary = numberOr(layer, "vary", 0);

    for (const float at : layer.find("at") ? numbers(layer["at"]) : std::vector{0.0F}) {
        for (int count = 0; count < times; ++count) {
            // With `over`, each stroke falls at random within its own equal share of the time: 4
            // strokes over 2 seconds get half a second each. Without it, progress runs evenly from
            // 0 to 1, and the max keeps a single stroke at 0 instead of 0 / 0.
            const float progress =
                over > 0 ? (float(count) + dice.unit()) / float(times) : float(count) / float(std::max(times - 1, 1));
            // `vary` is in octaves either way. `rise` is the factor reached at progress 1: a rise
            // of 2 over three strokes gives 1, 1.41 and 2.
            const float pitch = std::exp2(vary * dice.signedUnit()) * std::pow(numberOr(layer, "rise", 1), progress);
            Mono stroke = seconds > 0 ? generate(layer, seconds, pitch, dice) : bed(layer, loopSeconds, dice);
            if (seconds > 0) shape(stroke, layer);
            if (const Data* tremolo = layer.find("tremolo")) addTremolo(stroke, tremolo->vector2());

            // Only takes away: a `vary` of 0.25 makes a stroke up to 6 dB quieter.
            const float unevenness = std::min(vary * 24, 14.0F) * dice.unit();
            const float gain =
                fromDecibels(numberOr(layer, "gain", 0) - numberOr(layer, "fade", 0) * progress - unevenness);
            const std::size_t start = samplesIn(at + every * float(count) + over * progress);
            sound.resize(std::max(sound.size(), start + stroke.size()), vec2(0));
            for (std::size_t i = 0; i < stroke.size(); ++i) sound[start + i] += stroke[i] * gain;
        }
    }
}

}  // namespace

std::string render(const Data& source) {
    source.allowKeys({"level", "room", "loop", "layers", "tempo", "beats", "chords", "parts"});
    Dice dice(source.key);
    const bool isMusic = source.find("chords") != nullptr;
    std::size_t loopLength = samplesIn(numberOr(source, "loop", 0));

    Stereo sound;
    if (source.find("parts")) {
        Performance performance = perform(source, dice);
        sound = std::move(performance.sound);
        // Music loops at its last beat whatever `loop` says, and the ringing after it is wrapped
        // round.
        if (isMusic) loopLength = performance.length;
        setLoudness(sound, -9, 0.2F);  // about as loud as a layer
    }
    if (const Data* layers = source.find("layers"))
        for (const Data& layer : layers->list()) addLayer(sound, layer, float(loopLength) / sampleRate, dice);
    if (sound.empty()) source.fail("a sound needs layers or parts");

    // Echo comes before the wrap, so that its tail carries over the seam of a loop.
    addReverb(sound, numberOr(source, "room", isMusic ? 0.55F : 0.1F));
    if (loopLength > 0) wrapIntoLoop(sound, loopLength);
    removeRumble(sound, loopLength > 0);
    // A loop is not trimmed, as it has to keep its exact length.
    if (loopLength == 0) trimSilence(sound);
    const float level = numberOr(source, "level", -24);
    // A sound whose peaks stand far above the rest cannot be as loud as its family without clipping.
    if (const float shortfall = setLoudness(sound, level, isMusic ? 3 : 0.2F); shortfall > 2)
        source.fail(
            fmt::format("its peaks let it reach only {:.0f} dB, not its level of {:.0f}", level - shortfall, level));
    // Only parts are panned, so layers alone are mixed down to one channel.
    return encodeOgg(sound, source.find("parts") ? 2 : 1);
}

}  // namespace bake::sound
