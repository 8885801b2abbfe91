/*
 * Resamples the open channels to one rate, adds them up and hands the result to the sound device.
 * SDL calls `mix` on its audio thread whenever it needs another buffer, while play, adjust and
 * stop come from the game's side, so one mutex guards the channel list. The game's side only sets
 * wishes, such as a gain or `stopping`; addTo carries them out gradually, and `mix` alone removes
 * channels.
 */
#include "engine/audio/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"

namespace engine {

namespace {

// A full sweep from 0 to 1 takes 0.03 s, which is 1323 samples.
constexpr float gainStepPerSample = 1 / (0.03F * Mixer::sampleRate);

// Leaves ordinary levels alone and rounds off the peaks of many sounds at once.
float limited(float sample) {
    constexpr float knee = 0.8F;
    const float excess = std::abs(sample) - knee;
    // The curve nears 1 without passing it: a sample of 1.0 has an excess of 0.2 and comes out at
    // about 0.95.
    return excess <= 0 ? sample : std::copysign(knee + (1 - knee) * std::tanh(excess / (1 - knee)), sample);
}

}  // namespace

int Mixer::play(const std::string& file, bool loop, float pitch, float gain) {
    std::list<Channel> opened;  // outside the lock, so that the device never waits for the disk
    Channel& channel = opened.emplace_back(file);
    // Ids start at 1, so the 0 of a voice begun without a mixer matches no channel. The counter
    // changes outside the lock, so play must keep to one thread.
    channel.id = ++lastId;
    channel.loop = loop;
    // Source frames to advance for each output frame: a 22050 Hz file at pitch 1 gives 0.5, so
    // each of its frames spans two.
    channel.step = pitch * float(channel.stream.sampleRate()) / sampleRate;
    channel.wantedGain = gain;
    channel.gain = loop ? 0 : gain;
    const std::scoped_lock lock(mutex);
    channels.splice(channels.end(), opened);
    return lastId;
}

void Mixer::adjust(int channel, float gain, bool held) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(channels, channel, &Channel::id);
    if (found == channels.end()) return;
    found->wantedGain = gain;
    found->held = held;
}

void Mixer::stop(int channel) {
    const std::scoped_lock lock(mutex);
    const auto found = std::ranges::find(channels, channel, &Channel::id);
    if (found != channels.end()) found->stopping = true;
}

void Mixer::Channel::addTo(std::span<vec2> out) {
    const bool fadingOut = held || stopping;
    for (vec2& sum : out) {
        gain = moveTowards(gain, fadingOut ? 0 : wantedGain, gainStepPerSample);
        if (fadingOut && gain == 0) {
            // A held channel stays, silent and unread, and later goes on from the same place; a
            // stopped one is now ready for removal.
            ended = stopping;
            return;
        }
        for (; between >= 1; between -= 1) {
            before = after;
            ended = !stream.next(after, loop);
            if (ended) return;
        }
        sum += glm::mix(before, after, between) * gain;
        between += step;
    }
}

void Mixer::mix(std::span<vec2> out) {
    std::ranges::fill(out, vec2(0));
    const std::scoped_lock lock(mutex);
    for (Channel& channel : channels) channel.addTo(out);
    channels.remove_if([](const Channel& channel) { return channel.ended; });
    for (vec2& sum : out) sum = {limited(sum.x), limited(sum.y)};
}

Speakers::Speakers() {
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::sampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = 1024;
    wanted.userdata = &mixer;
    wanted.callback = [](void* source, Uint8* bytes, int size) {
        static_cast<Mixer*>(source)->mix({reinterpret_cast<vec2*>(bytes), std::size_t(size) / sizeof(vec2)});
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device != 0)
        SDL_PauseAudioDevice(device, 0);
    else
        log::warning("No sound device ({}); playing silently.", SDL_GetError());
}

Speakers::~Speakers() {
    // Closing the device waits for a running callback to finish, which must happen before the
    // mixer it uses is destroyed.
    if (device != 0) SDL_CloseAudioDevice(device);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace engine
