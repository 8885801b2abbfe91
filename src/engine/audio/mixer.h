#pragma once

#include <list>
#include <mutex>
#include <span>
#include <string>

#include "engine/audio/sound_stream.h"

namespace engine {

// Adds up the sounds that are playing. `mix` may run on another thread than the rest.
class Mixer {
public:
    static constexpr int sampleRate = 44100;

    int play(const std::string& file, bool loop, float pitch, float gain);  // gives its channel
    // Changes glide over a few milliseconds, so that they never click. A channel that has ended is ignored.
    void adjust(int channel, float gain, bool held);
    void stop(int channel);
    void mix(std::span<vec2> out);

private:
    struct Channel {
        explicit Channel(const std::string& file) : stream(file) {}
        void addTo(std::span<vec2> out);

        SoundStream stream;
        int id = 0;
        bool loop = false, held = false, stopping = false, ended = false;
        float gain = 0, wantedGain = 0, step = 1, between = 1;
        vec2 before{0}, after{0};
    };

    std::mutex mutex;
    std::list<Channel> channels;
    int lastId = 0;
};

// The sound device, playing its mixer. If there is no device the game runs silent.
class Speakers {
public:
    Speakers();
    ~Speakers();

    template <class World>
    void provideTo(World& world) {
        if (device != 0) world.provide(mixer);
    }

private:
    Mixer mixer;
    unsigned device = 0;
};

}  // namespace engine
