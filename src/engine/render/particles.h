#pragma once

#include "engine/render/picture.h"
#include "engine/world/component.h"

namespace engine {

class Painter;

// Steam, bubbles, stars, confetti or a stream of water. Showing its object starts it afresh.
// A particle's place follows from its number and its age, so it costs nothing unless it is drawn.
// Pairs are [least, most]; lengths grow with the object's scale.
class Particles : public Component {
public:
    Picture picture;              // a soft dot if empty
    std::vector<Colour> colours;  // each particle takes one; white if empty
    float rate = 0;               // a second
    int burst = 0;                // at the start
    float duration = 0;           // of emitting; 0 is for ever
    vec2 lifetime{1}, speed{0}, size{0.1F};
    vec3 direction = axisUp;  // in the object's space
    float spread = 0;         // degrees from that direction; 180 is every way
    vec3 area{0};             // the box they are born in
    float gravity = 0, drag = 0;
    float grow = 1;         // its last size over its first
    float spin = 0;         // degrees a second at most, either way
    float sway = 0;         // how far it wanders from side to side
    float flutter = 0;      // turns a second, like falling paper
    float stretch = 0;      // lengthens it along its way by this many seconds of travel
    vec2 fade{0.1F, 0.3F};  // the shares of its life spent appearing and vanishing
    bool playOnEnable = true;
    bool unscaled = false;  // moves while the game is paused
    SCENE_FIELDS(picture, colours, rate, burst, duration, lifetime, speed, size, direction, spread, area, gravity, drag,
                 grow, spin, sway, flutter, stretch, fade, playOnEnable, unscaled)
    SCENE_OPERATIONS(play, stop)

    void play();
    void stop();  // those already born live on
    bool playing() const;

    // `space` takes the emitter's own space to the painter's, in which the particles face along `facing`.
    void paint(Painter& painter, const mat4& space, quat facing, float opacity = 1) const;

protected:
    void onEnable() override;
    void onDisable() override;

private:
    double now() const { return unscaled ? world().realTime() : world().time(); }
    void paintOne(Painter& painter, const mat4& space, quat facing, float opacity, int number, float age) const;

    std::optional<double> startedAt_;
    float emitsFor_ = 0;
    unsigned run_ = 0;
};

Picture softDot(World& world);

}  // namespace engine
