// Small movements that make a panel feel alive. They run in real time, so they go on while the game is paused.
#pragma once

#include "engine/audio/sound_clip.h"

#include "engine/ui/image.h"

namespace engine {

// Springs to its full size whenever it is shown.
class PopIn : public Component {
public:
    float from = 0.6F;
    float seconds = 0.35F;
    float delay = 0;  // it cannot be seen meanwhile
    SoundClip sound;
    SCENE_FIELDS(from, seconds, delay, sound)
    SCENE_OPERATIONS(play)

    void play();

private:
    void onCreate() override { fullScale_ = object().localScale(); }
    void onEnable() override { play(); }

    vec3 fullScale_{1};
    Tween growing_;
};

// Keeps moving gently about its resting pose, and returns to it when disabled. Only what is given is touched.
class Sway : public Component {
public:
    float period = 1.4F;
    float phase = 0;  // in periods
    float pulse = 0;  // 0.1 swells it by a tenth
    vec2 drift{0};
    float rock = 0;  // degrees to either side
    float spin = 0;  // degrees a second
    SCENE_FIELDS(period, phase, pulse, drift, rock, spin)

private:
    void onEnable() override;
    void onUpdate() override;
    void onDisable() override { pose(0, 0); }
    void pose(float wave, float turned);

    vec3 restScale_{1};
    vec2 shift_{0};
    float angle_ = 0, age_ = 0;
};

// Little pictures that fly out of its rectangle, tumble and fade: a burst when shown, and then a steady rate.
class Confetti : public Widget {
public:
    std::vector<Picture> pictures;
    std::vector<Colour> colours;
    int burst = 0;
    float rate = 0;  // a second
    float life = 2.5F;
    vec2 size{16, 28};  // least and most
    vec2 speed{200, 600};
    float direction = 90, spread = 180;  // degrees from the right, and to either side of that
    float gravity = 500, drag = 1.5F;
    bool tumbles = true;
    SCENE_FIELDS(pictures, colours, burst, rate, life, size, speed, direction, spread, gravity, drag, tumbles)
    SCENE_OPERATIONS(play)

    void play() { due_ += float(burst); }
    void draw(Painter& painter, const Placement& placement, float alpha) override;

private:
    struct Piece {
        int picture;
        Colour colour;
        vec2 position, velocity;
        float size, angle, spin, age;
    };

    void onEnable() override;
    void onUpdate() override;

    std::vector<Piece> pieces_;
    float due_ = 0;
    Random random_{1};  // its own, so that decoration never changes a run
};

}  // namespace engine
