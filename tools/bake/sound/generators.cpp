/*
 * Turns the description of one layer of sound into samples. generate makes the buffer and hands it
 * to the first kind the layer names, looked for in the order tone, noise, strike, voice. Tone,
 * noise and voice follow a Glide for their pitch, while a strike holds one pitch and takes its
 * overtones from a table of materials. The kinds that use chance draw from the caller's Dice, so
 * the order of the draws is part of the result.
 */
#include "bake/sound/generators.h"

#include <algorithm>
#include <array>
#include <map>

#include "engine/base/errors.h"

namespace bake::sound {

using engine::Data;

namespace {

// Returns a reference into the table, so the table must outlive the caller's use of it; the tables
// passed here are static.
template <class T>
const T& lookUp(const std::map<std::string, T>& table, const Data& name, const char* kind) {
    if (table.contains(name.text())) return table.at(name.text());
    std::vector<std::string> names;
    names.reserve(table.size());
    for (const auto& entry : table) names.push_back(entry.first);
    // Nothing is returned after this, so fail must not come back.
    name.fail(engine::unknownName(kind, name.text(), names));
}

// A pitch that follows its points, with vibrato.
class Glide {
public:
    // The points are scaled once here, so vibrato acts on the pitched value. numbers refuses an
    // empty list, which leaves at least one point to follow.
    Glide(const Data& layer, const Data& hertz, float pitch) : points(numbers(hertz)) {
        for (float& point : points) point *= pitch;
        if (const Data* given = layer.find("vibrato")) vibrato = given->vector2();
    }
    // vibrato.x is the wobble's rate in hertz and vibrato.y its depth as a share of the pitch: {5,
    // 0.02} swings 2% either way five times a second.
    float at(std::size_t sample, std::size_t count) const {
        const auto wobble = float(std::sin(fullTurn * vibrato.x * double(sample) / sampleRate));
        return along(points, float(sample) / float(count)) * (1 + vibrato.y * wobble);
    }

private:
    std::vector<float> points;
    engine::vec2 vibrato{0};
};

void tone(Mono& out, const Data& layer, float pitch) {
    const Glide glide(layer, layer["tone"], pitch);
    const std::vector<float> harmonics = layer.find("harmonics") ? numbers(layer["harmonics"]) : std::vector{1.0F};
    double phase = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // Phase is summed step by step because the pitch moves; multiplying the current pitch by
        // the time would bend the note wrongly and make it jump.
        phase += fullTurn * glide.at(i, out.size()) / sampleRate;
        for (std::size_t n = 0; n < harmonics.size(); ++n)
            out[i] += harmonics[n] * float(std::sin(phase * double(n + 1)));
    }
}

void noise(Mono& out, const Data& layer, float pitch, Dice& dice) {
    const Glide glide(layer, layer["noise"], pitch);
    const float sharpness = numberOr(layer, "q", 0.8F);
    Filter band, soften;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float hertz = glide.at(i, out.size());
        band.tune(hertz, sharpness);
        soften.tune(hertz * 2.5F, 0.6F);
        // A band of noise is about hertz / sharpness wide, so its loudness would grow with pitch.
        // The root evens that out: from 400 to 1600 Hz the factor halves.
        out[i] = soften.low(band.band(dice.signedUnit())) * std::sqrt(sharpness * sampleRate / hertz) * 0.6F;
    }
}

// How a thing rings when it is struck: its overtones as multiples of the lowest, and how long that takes to die away.
struct Material {
    // In rising order, since strike stops at the first overtone that is too high.
    std::vector<float> overtones;
    // ring is the seconds the lowest overtone takes to fall to 1/e; click scales the noise of the
    // touch.
    float ring, click;
};

const Material& materialOf(const Data& layer) {
    static const std::map<std::string, Material> materials{
        {"soft", {{1, 1.5F, 2.2F}, 0.035F, 0.12F}},           {"wood", {{1, 1.83F, 2.71F, 4.1F, 5.6F}, 0.028F, 0.5F}},
        {"plastic", {{1, 1.47F, 2.35F, 3.4F}, 0.011F, 0.7F}}, {"china", {{1, 1.71F, 2.43F, 3.52F}, 0.06F, 0.4F}},
        {"glass", {{1, 2.32F, 4.25F}, 0.13F, 0.15F}},         {"metal", {{1, 1.34F, 1.93F, 2.58F, 3.17F}, 0.09F, 0.3F}},
        {"bell", {{1, 2, 2.76F, 5.4F}, 0.45F, 0.03F}},
    };
    return lookUp(materials, layer["of"], "material");
}

void strike(Mono& out, const Data& layer, float pitch, Dice& dice) {
    const Material& material = materialOf(layer);
    const float lowest = layer["strike"].number() * pitch;
    for (const float overtone : material.overtones) {
        // Glass struck at 3000 Hz keeps 3000 and 6960 but loses 12750.
        if (lowest * overtone > 12000) break;
        const float level = (0.8F + 0.2F * dice.signedUnit()) / overtone;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const float time = float(i) / sampleRate;
            // Higher overtones die sooner, by the root of their multiple: a bell's 5.4 fades in
            // 0.45 / 2.32, about 0.19 seconds.
            out[i] += level * float(std::sin(fullTurn * lowest * overtone * time)) *
                      std::exp(-time * std::sqrt(overtone) / material.ring);
        }
    }
    // The touch itself, a breath of noise that is rounded off above so that it knocks rather than ticks.
    Filter contact, soften;
    const float touch = std::min(lowest * 4, 6000.0F);
    contact.tune(touch, 0.7F);
    soften.tune(touch * 1.5F, 0.6F);
    // By 0.05 seconds the touch has decayed to e^-10, so stopping there can't be heard. A shorter
    // buffer ends it earlier.
    for (std::size_t i = 0; i < std::min(out.size(), samplesIn(0.05F)); ++i)
        out[i] += soften.low(contact.band(dice.signedUnit())) * 4 * material.click *
                  std::exp(-float(i) / (0.005F * sampleRate));
}

// A buzzing throat and its breath, through the three resonances of a mouth that moves from vowel to vowel.
void voice(Mono& out, const Data& layer, float pitch, Dice& dice) {
    static const std::map<std::string, std::array<float, 3>> vowels{
        {"a", {850, 1300, 2800}}, {"e", {620, 2000, 2850}}, {"i", {360, 2500, 3200}},
        {"o", {520, 900, 2750}},  {"u", {370, 850, 2600}},  {"m", {260, 1100, 2400}},
    };
    constexpr std::array<float, 3> strengths{1, 0.6F, 0.22F};
    const float smallness = numberOr(layer, "small", 1), breath = numberOr(layer, "breath", 0.1F);
    const float roughness = numberOr(layer, "rough", 0.02F);
    std::array<std::vector<float>, 3> paths;
    // One path for each resonance, with a point for each vowel. "small" raises the resonances and
    // leaves the pitch alone: "a" at 1.2 becomes 1020, 1560 and 3360.
    for (const Data& vowel : layer["vowels"].list())
        for (std::size_t n = 0; n < 3; ++n) paths[n].push_back(lookUp(vowels, vowel, "vowel")[n] * smallness);
    if (paths[0].empty()) layer.fail("a voice needs a vowel");

    const Glide glide(layer, layer["voice"], pitch);
    std::array<Filter, 3> mouth;
    Filter hush;  // breath is air through lips: it has little above the throat's highest overtones
    hush.tune(6000, 0.6F);
    double phase = 0;
    float waver = 0, wantedWaver = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        if (i % 400 == 0) wantedWaver = dice.signedUnit() * roughness;
        // Glides towards the latest target, covering about 80% of the gap before the next is
        // drawn, so the pitch drifts without steps.
        waver += (wantedWaver - waver) * 0.004F;
        const float hertz = glide.at(i, out.size()) * (1 + waver);
        phase += fullTurn * hertz / sampleRate;
        float throat = 0;
        // Overtones fade out between 4500 and 6000 Hz, so none pops in or out as the pitch moves:
        // at 1000 Hz the fifth has two thirds of its strength. hertz must be above zero for the
        // loop to end.
        for (float n = 1; n * hertz < 6000; ++n)
            throat += float(std::sin(phase * n)) / n * engine::clamp01((6000 - n * hertz) / 1500);
        const float air = hush.low(dice.signedUnit()) * (3 + float(std::sin(phase)));
        // The waver that bends the pitch also moves the loudness, five times as strongly: 0.02
        // makes the throat 10% louder.
        const float source = glm::mix(throat * (1 + waver * 5), air, breath);
        for (std::size_t n = 0; n < 3; ++n) {
            mouth[n].tune(along(paths[n], float(i) / float(out.size())), 4.5F + 2 * float(n));
            out[i] += mouth[n].band(source) * strengths[n] * 2.5F;
        }
    }
}

}  // namespace

// Takes a bare number as a list of one, so a steady pitch and a glide are written under the same
// key.
std::vector<float> numbers(const Data& data) {
    if (!data.isList()) return {data.number()};
    std::vector<float> values;
    for (const Data& item : data.list()) values.push_back(item.number());
    if (values.empty()) data.fail("expected at least one number");
    return values;
}

float numberOr(const Data& map, const char* name, float fallback) {
    const Data* given = map.find(name);
    return given ? given->number() : fallback;
}

float naturalLength(const Data& layer) {
    constexpr float decaysUntilSilent = 7;
    if (const Data* length = layer.find("length")) return length->number();
    // Seven decays leave about a thousandth of the level; a bell lasts 7 * 0.45 = 3.15 seconds. A
    // strike's material is looked up even when "decay" is given, so an unknown one fails here too.
    // With no length, decay or strike the answer is 0.
    return decaysUntilSilent * numberOr(layer, "decay", layer.find("strike") ? materialOf(layer).ring : 0);
}

Mono generate(const Data& layer, float seconds, float pitch, Dice& dice) {
    Mono out(samplesIn(seconds));
    if (layer.find("tone"))
        tone(out, layer, pitch);
    else if (layer.find("noise"))
        noise(out, layer, pitch, dice);
    else if (layer.find("strike"))
        strike(out, layer, pitch, dice);
    else if (layer.find("voice"))
        voice(out, layer, pitch, dice);
    else
        layer.fail("a layer is a tone, a noise, a strike or a voice");
    return out;
}

}  // namespace bake::sound
