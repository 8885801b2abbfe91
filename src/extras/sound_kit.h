// The sound components of the template kit, which the game's own flow does not use.
#pragma once

#include <mutex>

#include "engine/audio/audio_source.h"
#include "engine/base/log.h"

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

    static inline Ref<BG_Music_Manager> instance;
    static inline bool instantiated = false, IsPersistent = true;
    bool destroying = false;
    Ref<BG_Music_Manager> _CurrentInstance;

    static BG_Music_Manager& Instance(World& world);  // made from its template if no scene brought one

    void Update_Music(BG_All_Audio_Clips this_Clip);
    void Play_one_Shot(BG_All_Audio_Clips this_Clip);
    void Play_one_shot_by_Clip(const SoundClip& this_Clip);

private:
    void onCreate() override;
    void onStart() override;
    void choose(BG_All_Audio_Clips state, void (AudioSource::*play)(const SoundClip&), bool logged);

    bool chosen = false;
};

// A clip of the list, with the sound it is meant for; its place in the list is what chooses it.
template <class Sound>
struct SoundEntry {
    Sound _sound{};
    SoundClip _Clip;
    SCENE_FIELDS(_sound, _Clip)
};
struct All_Audio_Clips_Gameplay : SoundEntry<All_Intrection_Sounds> {};
struct All_Audio_Clips_UI : SoundEntry<All_UI_Sounds> {};

struct Sound_Base_Class_Gameplay {
    Ref<AudioSource> Item_Audio_Source;  // the one beside the player
    std::vector<All_Audio_Clips_Gameplay> my_clips;
    SCENE_FIELDS(my_clips)
};
struct Sound_Base_Class_UI {
    Ref<AudioSource> Item_Audio_Source;
    std::vector<All_Audio_Clips_UI> UI_clips;
    bool Do_Loop = false;
    SCENE_FIELDS(UI_clips, Do_Loop)
};

// Plays the clip at the place in its list that the value asked for names.
template <class Entry>
void playListed(AudioSource& source, const std::vector<Entry>& clips, std::size_t place) {
    if (place < clips.size()) source.playOnce(clips[place]._Clip);
}

class Item_Sound_Behaviour : public Component {
public:
    All_Intrection_Sounds Current_Clip{};
    Sound_Base_Class_Gameplay SoundBase_Class;
    SCENE_FIELDS(Current_Clip, SoundBase_Class)
    SCENE_OPERATIONS(Play_Sound)

    void Play_Sound(All_Intrection_Sounds Set_this_clip) {
        Current_Clip = Set_this_clip;
        playListed(*SoundBase_Class.Item_Audio_Source, SoundBase_Class.my_clips, std::size_t(Set_this_clip));
    }

private:
    void onStart() override;
};

class UI_Sound_Behaviour : public Component {
public:
    All_UI_Sounds Current_Clip{};
    Sound_Base_Class_UI UI_SoundBase_Class;
    SCENE_FIELDS(Current_Clip, UI_SoundBase_Class)
    SCENE_OPERATIONS(Play_Sound)

    void Play_Sound(All_UI_Sounds Set_this_clip);
    void Play_Sound_External_Audio_Source(AudioSource& this_Source, All_UI_Sounds Set_this_clip) {
        Current_Clip = Set_this_clip;
        playListed(this_Source, UI_SoundBase_Class.UI_clips, std::size_t(Set_this_clip));
    }

private:
    void onStart() override;
};

// The world's one T, made on first use and kept across scenes.
template <class T>
struct Singleton {
    static inline bool m_ShuttingDown = false;  // once the game is closing, nothing is made any more
    static inline std::mutex m_Lock;
    static inline Ref<T> m_Instance;

    static Ref<T> Instance(World& world) {
        if (m_ShuttingDown) {
            log::warning("[Singleton] Instance '{}' already destroyed. Returning null.", typeName(typeid(T)));
            return {};
        }
        const std::lock_guard<std::mutex> held(m_Lock);
        if (!m_Instance) m_Instance = world.instance<T>();
        if (!m_Instance) {
            Object& home = world.create(typeName(typeid(T)) + " (Singleton)");
            home.keepAcrossScenes();
            m_Instance = home.add<T>();
        }
        return m_Instance;
    }
};

}  // namespace bloom
