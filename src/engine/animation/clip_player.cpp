/*
 * Keeps one clip, its time and a puppet made on first use. Playing notes where things are and then
 * shows the first pose; each advance moves the time, poses the object and then calls the events
 * passed. Stopping only forgets the clip, so nothing moves back.
 */
#include "engine/animation/clip_player.h"

#include "engine/animation/puppet.h"

namespace engine {

REGISTER_COMPONENT(ClipPlayer)

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

Puppet& ClipPlayer::puppet() {
    if (!puppet_) puppet_ = std::make_unique<Puppet>(object());
    return *puppet_;
}

void ClipPlayer::onLoad() {
    if (clip) puppet().bind(clip);
}

void ClipPlayer::onEnable() {
    Animated::onEnable();
    if (playOnEnable && clip && !playing_) play(clip);
}

void ClipPlayer::play(const Clip& wanted) {
    BoundClip& bound = puppet().bind(wanted);
    if (wanted == playing_) return;
    playing_ = wanted;
    time_ = 0;
    puppet().begin(bound);
    if (running()) show(wanted);
}

void ClipPlayer::stop() { playing_ = {}; }

void ClipPlayer::seek(float seconds) {
    time_ = seconds;
    if (playing_) show(playing_);
}

void ClipPlayer::show(const Clip& shown) {
    // begin() must have run for this clip, as posing reads the rest poses noted there.
    const ClipSample sample{&puppet().bind(shown), time_};
    puppet().poseObjects({&sample, 1});
    if (shown.keys().movesBody) puppet().poseBody({&sample, 1}, {});
}

void ClipPlayer::onAdvance() {
    if (!playing_) return;
    // A copy, since stop() below empties playing_ while the last pose and its events still need
    // the clip.
    const Clip current = playing_;
    const float before = time_;
    const float now = time_ += speed * (unscaled ? world().realDeltaTime() : deltaTime());
    // It has ended before its last event is called, so that event may play it again.
    if (!current.keys().loop && now >= current.length()) stop();
    show(current);
    puppet().bind(current).callEvents(before, now);
}

}  // namespace engine
