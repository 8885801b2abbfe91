/*
 * Finds or makes the one music manager and plays clips by their place in a list. `Instance` looks
 * in the shared reference, then in the world, then makes a manager from a template or from
 * nothing. `Update_Music` and `Play_one_Shot` both end in `choose`, which plays on the shared
 * manager's source. The item and button sounds take the source beside them in `onStart`.
 */
#include "extras/sound_kit.h"

#include "engine/base/errors.h"

namespace bloom {

REGISTER_COMPONENT(BG_Music_Manager)
REGISTER_COMPONENT(Item_Sound_Behaviour)
REGISTER_COMPONENT(UI_Sound_Behaviour)

BG_Music_Manager& BG_Music_Manager::Instance(World& world) {
    // `onCreate` sets `instance` but not the flag, so the first call still looks the manager up
    // once.
    if (instantiated && instance) return *instance;
    if (const auto found = world.instance<BG_Music_Manager>()) {
        instance = found;
    } else {
        try {
            instance = world.instantiate({"extras/music_manager"}).get<BG_Music_Manager>();
        } catch (const ContentError&) {
            log::info("The default BG_Music_Manager template failed to load; making a plain one");
            Object& home = world.create("BG_Music_Manager");
            home.add<AudioSource>();
            instance = home.add<BG_Music_Manager>();
        }
    }
    instantiated = bool(instance);
    if (!instantiated) {
        log::error("Problem during the creation of BG_Music_Manager");
        throw SceneError("Problem during the creation of BG_Music_Manager");
    }
    return *instance;
}

void BG_Music_Manager::onCreate() {
    // Both tests are needed: among several managers, the one that the world names stays and the
    // others go. Returning here leaves the shared reference untouched.
    if (world().findAll<BG_Music_Manager>().size() > 1 && world().instance<BG_Music_Manager>() != this) {
        log::info("BG_Music_Manager already exists: this one is destroyed");
        destroying = true;
        object().destroy();
        return;
    }
    if (!IsPersistent) return;
    object().keepAcrossScenes();
    instance = this;
}

void BG_Music_Manager::onStart() {
    _CurrentInstance = instance;
    // Keeps a track asked for before the start from being replaced by the scene's own setting.
    if (!chosen) Update_Music(Current_Music_State);
}

void BG_Music_Manager::Update_Music(BG_All_Audio_Clips this_Clip) {
    Current_Music_State = this_Clip;
    chosen = true;
    choose(this_Clip, &AudioSource::playClip, true);
}

void BG_Music_Manager::Play_one_Shot(BG_All_Audio_Clips this_Clip) { choose(this_Clip, &AudioSource::playOnce, false); }

void BG_Music_Manager::Play_one_shot_by_Clip(const SoundClip& this_Clip) {
    (instance ? *instance : *this).get<AudioSource>().playOnce(this_Clip);
}

// The source is the shared manager's, but the clips are this object's. `None` stops the source
// even for a one-shot. With 3 clips, state 3 lies past the end, so nothing new plays and the
// current sound goes on.
void BG_Music_Manager::choose(BG_All_Audio_Clips state, void (AudioSource::*play)(const SoundClip&), bool logged) {
    BG_Music_Manager& playing = instance ? *instance : *this;
    AudioSource& source = playing.get<AudioSource>();
    const auto place = std::size_t(state);
    if (state == BG_All_Audio_Clips::None) {
        source.stop();
    } else if (place < Bg_clips.size()) {
        (source.*play)(Bg_clips[place]);
        if (logged) log::debug("if");
    } else if (logged) {
        log::debug("Else");
    }
}

void Item_Sound_Behaviour::onStart() {
    SoundBase_Class.Item_Audio_Source = get<AudioSource>();
    SoundBase_Class.Item_Audio_Source->playOnActivation = false;
}

void UI_Sound_Behaviour::onStart() {
    UI_SoundBase_Class.Item_Audio_Source = get<AudioSource>();
    UI_SoundBase_Class.Item_Audio_Source->playOnActivation = false;
}

void UI_Sound_Behaviour::Play_Sound(All_UI_Sounds Set_this_clip) {
    // Needs the source that `onStart` sets. The variant that takes a source does not.
    Play_Sound_External_Audio_Source(*UI_SoundBase_Class.Item_Audio_Source, Set_this_clip);
    log::debug("Sound_Played by ={}", UI_SoundBase_Class.Item_Audio_Source->isPlaying() ? "True" : "False");
}

}  // namespace bloom
