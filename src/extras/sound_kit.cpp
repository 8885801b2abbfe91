#include "extras/sound_kit.h"

namespace bloom {

REGISTER_COMPONENT(BG_Music_Manager)
REGISTER_COMPONENT(Item_Sound_Behaviour)
REGISTER_COMPONENT(UI_Sound_Behaviour)

BG_Music_Manager& BG_Music_Manager::Instance(World& world) {
    if (const auto found = world.instance<BG_Music_Manager>()) return *found;
    return world.instantiate({"extras/music_manager"}).get<BG_Music_Manager>();
}

void BG_Music_Manager::onCreate() {
    if (world().instance<BG_Music_Manager>() == this)
        object().keepAcrossScenes();
    else
        object().destroy();
}

void BG_Music_Manager::onStart() {
    if (!chosen) Update_Music(Current_Music_State);
}

void BG_Music_Manager::Update_Music(BG_All_Audio_Clips state) {
    Current_Music_State = state;
    chosen = true;
    choose(state, &AudioSource::playClip);
}

void BG_Music_Manager::Play_one_Shot(BG_All_Audio_Clips state) { choose(state, &AudioSource::playOnce); }

void BG_Music_Manager::choose(BG_All_Audio_Clips state, void (AudioSource::*play)(const SoundClip&)) {
    AudioSource& source = get<AudioSource>();
    if (state == BG_All_Audio_Clips::None)
        source.stop();
    else if (std::size_t(state) < Bg_clips.size())
        (source.*play)(Bg_clips[std::size_t(state)]);
}

}  // namespace bloom
