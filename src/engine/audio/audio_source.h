#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/world/component.h"

namespace engine {

// Plays its clip, and any number of one-shots over it. Deactivating or disabling it stops them all, and while it is
// so it plays nothing.
class AudioSource : public Component {
public:
    SoundClip clip;
    bool loop = false;
    bool playOnActivation = false;
    float volume = 1;
    float pitch = 1;  // taken when a sound begins
    float range = 0;  // metres from the AudioListener at which it has faded away; 0 is heard everywhere
    bool mute = false;
    SCENE_FIELDS(clip, loop, playOnActivation, volume, pitch, range, mute)
    SCENE_OPERATIONS(play, stop, pause, resume, playClip, playOnce, setVolume)

    void play();  // from the beginning
    void playClip(const SoundClip& next);
    void playOnce(const SoundClip& sound) { playOnceAt(sound, 1); }
    void playOnceAt(const SoundClip& sound, float loudness);
    void stop();  // one-shots too
    void pause() { held = true; }
    void resume() { held = false; }
    void setVolume(float level) { volume = level; }
    bool isPlaying() const;  // its clip or a one-shot

private:
    friend class Audio;

    void onEnable() override;
    void onDisable() override { stop(); }

    bool held = false;
};

// Where sources with a range are heard from: the one that was enabled last. With none they are heard everywhere.
class AudioListener : public Component {
    void onEnable() override;
};

}  // namespace engine
