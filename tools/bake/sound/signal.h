#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace bake::sound {

inline constexpr int sampleRate = 44100;
inline constexpr double fullTurn = 6.283185307179586;

using Mono = std::vector<float>;
using Stereo = std::vector<engine::vec2>;

inline std::size_t samplesIn(float seconds) { return std::size_t(std::lround(double(seconds) * sampleRate)); }
inline float fromDecibels(float level) { return std::pow(10.0F, level / 20); }

// The same numbers on every machine, so that a source always bakes to the same sound.
class Dice {
public:
    explicit Dice(const std::string& seed);
    float unit() { return float(generator() >> 8) / float(1 << 24); }
    float signedUnit() { return unit() * 2 - 1; }

private:
    std::mt19937 generator;
};

// A two-pole filter that stays stable while it is swept.
class Filter {
public:
    void tune(float hertz, float sharpness);
    float low(float input);
    float band(float input);  // 1 at its centre
    float high(float input);

private:
    void step(float input);

    float g = 0, k = 1, bandState = 0, lowState = 0, bandOut = 0, lowOut = 0;
};

// Smoothly through points that are evenly spread over 0..1.
float along(const std::vector<float>& points, float fraction);

void addReverb(Stereo& sound, float amount);
void wrapIntoLoop(Stereo& sound, std::size_t length);  // what rings on past the end is heard at the beginning
// Takes out what lies below hearing, so that no sound sits off centre. A loop is filtered as if it went round forever.
void removeRumble(Stereo& sound, bool loops);
void trimSilence(Stereo& sound);
// Brings the loudest stretch of `window` seconds to `decibels`, or as near as it can get without clipping. Gives the
// decibels by which it fell short.
float setLoudness(Stereo& sound, float decibels, float window);

std::string encodeOgg(const Stereo& sound, int channels);

}  // namespace bake::sound
