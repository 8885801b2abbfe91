/*
 * Keeps a list of voices, one for each sound in progress, with the seconds it has left, and
 * mirrors them to a Mixer where the world has one. Sources and Audio::play add voices through
 * `begin`; `end` removes those that a test picks. At the end of a frame onFrameEnd counts the
 * voices down, passes their gain and hold state to the mixer and drops the expired ones. The
 * countdown never asks the mixer, so isPlaying gives the same answer in silence.
 */
#include "engine/audio/audio.h"

#include <algorithm>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_stream.h"

namespace engine {

namespace {
// A source with a range of 20 m keeps its full volume up to 5 m, then fades until it is silent at
// 20 m.
constexpr float fullVolumeShareOfRange = 0.25F;
}

REGISTER_COMPONENT(AudioSource)
REGISTER_COMPONENT(AudioListener)

void readField(const Value& value, SoundClip& clip) {
    clip = {};
    if (value.isNone()) return;
    value.asset("sounds", ".ogg");
    clip.name = value.text();
}

void AudioSource::onEnable() {
    if (playOnActivation) play();
}

void AudioSource::play() {
    Audio& audio = world().system<Audio>();
    // Only the clip's own voice makes way; one-shots ring on. It ends even if the source is not
    // running and so starts nothing new.
    audio.end([this](const Audio::Voice& voice) { return voice.source == this && !voice.isOneShot; });
    held = false;
    if (running()) audio.begin(this, clip, false, 1);
}

void AudioSource::playClip(const SoundClip& next) {
    clip = next;
    play();
}

void AudioSource::playOnceAt(const SoundClip& sound, float loudness) {
    if (running()) world().system<Audio>().begin(this, sound, true, loudness);
}

void AudioSource::stop() {
    held = false;
    world().system<Audio>().end([this](const Audio::Voice& voice) { return voice.source == this; });
}

bool AudioSource::isPlaying() const {
    return !held && std::ranges::any_of(world().system<Audio>().voices,
                                        [this](const Audio::Voice& voice) { return voice.source == this; });
}

void AudioListener::onEnable() {
    auto& listeners = world().system<Audio>().listeners;
    // Removing itself first keeps a listener that is enabled again from standing in the list
    // twice. At the front it is the first that gainOf finds; when it stops running, the next
    // running one takes over.
    std::erase_if(listeners, [this](const Ref<AudioListener>& each) { return !each || each == this; });
    listeners.insert(listeners.begin(), this);
}

Audio::~Audio() {
    end([](const Voice&) { return true; });
}

Mixer* Audio::mixer() const { return world.findService<Mixer>(); }

std::string Audio::fileOf(const SoundClip& clip) const {
    return world.folders().assets + "/sounds/" + clip.name + ".ogg";
}

float Audio::lengthOf(const SoundClip& clip) {
    if (!lengths.contains(clip.name)) lengths.emplace(clip.name, SoundStream(fileOf(clip)).seconds());
    return lengths[clip.name];
}

void Audio::setPaused(bool pause) {
    isPaused = pause;
    for (Voice& voice : voices) voice.heldByPause = pause;
}

void Audio::play(const SoundClip& clip, float loudness) { begin(nullptr, clip, true, loudness); }

void Audio::begin(AudioSource* source, const SoundClip& clip, bool isOneShot, float loudness) {
    if (!clip) return;
    const float pitch = source ? std::clamp(source->pitch, 0.25F, 4.0F) : 1;
    // Audio::play passes no source but does pass isOneShot, so `source->loop` is not read through
    // null. A clip of 3 s at pitch 2 gets 1.5 s.
    Voice voice{source, isOneShot, !isOneShot && source->loop, isPaused && !isOneShot, loudness, lengthOf(clip) / pitch,
                0};
    if (mixer()) voice.channel = mixer()->play(fileOf(clip), voice.loops, pitch, voice.heldByPause ? 0 : gainOf(voice));
    voices.push_back(voice);
    if (onSound) onSound(clip);
}

void Audio::end(const std::function<bool(const Voice&)>& which) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (!which(voice)) return false;
        if (mixer()) mixer()->stop(voice.channel);
        return true;
    });
}

float Audio::gainOf(const Voice& voice) const {
    const float gain = muted ? 0 : clamp01(volume) * voice.loudness;
    if (!voice.source) return gain;
    const AudioSource& source = *voice.source;
    float nearness = 1;
    const auto ears = std::ranges::find_if(listeners, [](const auto& each) { return each && each->running(); });
    if (source.range > 0 && ears != listeners.end()) {
        const float distance = glm::distance((*ears)->object().position(), source.object().position());
        nearness = 1 - smoothStep(source.range * fullVolumeShareOfRange, source.range, distance);
    }
    return source.mute ? 0 : gain * clamp01(source.volume) * nearness;
}

void Audio::onFrameEnd() {
    for (Voice& voice : voices) {
        const bool held = voice.heldByPause || (voice.source && voice.source->held);
        // A held voice keeps its time, in step with the mixer, which stops reading a held channel
        // once it has faded.
        if (!held && !voice.loops) voice.secondsLeft -= world.realDeltaTime();
        if (mixer()) mixer()->adjust(voice.channel, gainOf(voice), held);
    }
    // The mixer lets a sound that has had its time ring out by itself.
    std::erase_if(voices, [](const Voice& voice) { return voice.secondsLeft <= 0 && !voice.loops; });
}

}  // namespace engine
