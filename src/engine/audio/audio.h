#pragma once

#include "engine/audio/audio_source.h"

namespace engine {

class Mixer;

// All the sound of a world: `world.system<Audio>()`. It keeps time by itself, so that the game behaves the same with
// or without a Mixer among the world's services to make it heard.
class Audio : public System {
public:
    float volume = 1;
    bool muted = false;                             // the player's choice, apart from what the game does to `volume`
    std::function<void(const SoundClip&)> onSound;  // hears of every sound that begins

    explicit Audio(World& world) : world(world) {}
    ~Audio() override;

    // Holds what is playing. Sounds that begin during the pause, such as the pause panel's clicks, are heard.
    void setPaused(bool pause);
    bool paused() const { return isPaused; }
    // A one-shot that belongs to no object, and so outlasts a closing panel or a scene load.
    void play(const SoundClip& clip, float loudness = 1);
    float lengthOf(const SoundClip& clip);  // in seconds; a ContentError if there is no such sound

    void onFrameEnd() override;

private:
    friend class AudioSource;
    friend class AudioListener;

    struct Voice {
        Ref<AudioSource> source;
        bool isOneShot = false, loops = false, heldByPause = false;
        float loudness = 0, secondsLeft = 0;
        int channel = 0;
    };

    void begin(AudioSource* source, const SoundClip& clip, bool isOneShot, float loudness);
    void end(const std::function<bool(const Voice&)>& which);
    float gainOf(const Voice& voice) const;
    std::string fileOf(const SoundClip& clip) const;
    Mixer* mixer() const;

    World& world;
    std::vector<Voice> voices;
    std::vector<Ref<AudioListener>> listeners;
    std::map<std::string, float> lengths;
    bool isPaused = false;
};

}  // namespace engine
