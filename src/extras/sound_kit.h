// The sound components of the template kit, which the game's own flow does not use.
#pragma once

#include "engine/audio/audio_source.h"

namespace bloom {

using namespace engine;

enum class BG_All_Audio_Clips { None, MainMenu, Loading, HospitalAmbiance, OT_BG };
SCENE_ENUM(BG_All_Audio_Clips, None, MainMenu, Loading, HospitalAmbiance, OT_BG)
enum class All_Intrection_Sounds { Pick_Audio, Drop_Audio, Hit_Audio, Open_Audio, Close_Audio, Break_Audio };
SCENE_ENUM(All_Intrection_Sounds, Pick_Audio, Drop_Audio, Hit_Audio, Open_Audio, Close_Audio, Break_Audio)
enum class All_UI_Sounds { Tap_Audio, TapFalse_Audio };
SCENE_ENUM(All_UI_Sounds, Tap_Audio, TapFalse_Audio)

// Music that outlives scenes, on the AudioSource beside it. A second manager removes itself.
class BG_Music_Manager : public Component {
public:
    BG_All_Audio_Clips Current_Music_State = BG_All_Audio_Clips::None;
    std::vector<SoundClip> Bg_clips;  // by state, so the first is never played
    SCENE_FIELDS(Current_Music_State, Bg_clips)
    SCENE_OPERATIONS(Update_Music, Play_one_Shot, Play_one_shot_by_Clip)

    static BG_Music_Manager& Instance(World& world);  // made from its template if no scene brought one

    void Update_Music(BG_All_Audio_Clips state);
    void Play_one_Shot(BG_All_Audio_Clips state);
    void Play_one_shot_by_Clip(const SoundClip& clip) { get<AudioSource>().playOnce(clip); }

private:
    void onCreate() override;
    void onStart() override;
    void choose(BG_All_Audio_Clips state, void (AudioSource::*play)(const SoundClip&));

    bool chosen = false;
};

// Plays, on the AudioSource beside it, the clip whose place in the list is the value asked for.
template <class Sound>
class SoundBehaviour : public Component {
public:
    Sound Current_Clip{};
    std::vector<SoundClip> clips;
    SCENE_FIELDS(Current_Clip, clips)
    SCENE_OPERATIONS(Play_Sound)

    void Play_Sound(Sound sound) { Play_Sound_External_Audio_Source(get<AudioSource>(), sound); }
    void Play_Sound_External_Audio_Source(AudioSource& source, Sound sound) {
        Current_Clip = sound;
        if (std::size_t(sound) < clips.size()) source.playOnce(clips[std::size_t(sound)]);
    }

private:
    void onStart() override { get<AudioSource>().playOnActivation = false; }
};

class Item_Sound_Behaviour : public SoundBehaviour<All_Intrection_Sounds> {};
class UI_Sound_Behaviour : public SoundBehaviour<All_UI_Sounds> {};

// The world's one T, made on first use and kept across scenes.
template <class T>
T& Singleton(World& world) {
    if (const Ref<T> found = world.instance<T>()) return *found;
    Object& home = world.create(typeName(typeid(T)) + " (Singleton)");
    home.keepAcrossScenes();
    return home.add<T>();
}

}  // namespace bloom
