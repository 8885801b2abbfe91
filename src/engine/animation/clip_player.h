#pragma once

#include "engine/animation/animated.h"
#include "engine/animation/clip.h"

namespace engine {

class Puppet;

// Plays one clip at a time on its object: a door's swing, a camera's move, a panel's pop. What a clip has moved stays
// where it was left. Disabling the player or hiding its object stops the clip.
class ClipPlayer : public Animated {
public:
    Clip clip;  // the default clip
    bool playOnEnable = true;
    bool unscaled = false;  // plays while the game is paused
    float speed = 1;
    SCENE_FIELDS(clip, playOnEnable, unscaled, speed)
    SCENE_OPERATIONS(play, playDefault, stop)

    ClipPlayer();
    ~ClipPlayer() override;

    // Takes the clip's first pose at once. Asking for the clip that is playing lets it continue.
    void play(const Clip& wanted);
    void playDefault() { play(clip); }
    void stop();
    bool playing() const { return bool(playing_); }
    void seek(float seconds);  // shows that moment of the playing clip, without the events on the way

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override { stop(); }
    void onAdvance() override;
    Puppet& puppet();
    void show(const Clip& shown);

    std::unique_ptr<Puppet> puppet_;
    Clip playing_;
    float time_ = 0;
};

}  // namespace engine
