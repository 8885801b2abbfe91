#pragma once

#include "playtest/session.h"

namespace bloom {

// The clumsy side of a player. It does anything at any moment, short of choosing to leave the level.
class Fumbling {
public:
    struct Interruption {};

    explicit Fumbling(Session& session);

    bool mayInterrupt = false;

    // After every frame: a stray finger goes on tapping and dragging beside whatever the others are doing. Now and then
    // it throws an Interruption, to be answered with `wander`.
    void slip();
    void wander();  // drops everything for a detour, a wrong object, a pause or some other button

private:
    vec2 anywhere();
    bool leavesLevel(const TouchHandler* handler) const;
    void pressAnyButton();
    void useAnything();
    void takeDetour();

    Session& session_;
    Random luck_;
    double nextSlip_ = 0, nextInterruption_ = 0, liftAt_ = 0;
    std::optional<vec2> finger_;
    vec2 velocity_{0};
    int tapsLeft_ = 0;
};

}  // namespace bloom
