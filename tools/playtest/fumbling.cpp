/*
 * Adds clumsy input to a playtest session. Called again and again, slip steps a small state
 * machine that presses, drags and lifts one stray finger beside the main play, while wander takes
 * over with one random act. Interruption joins the two: slip throws it when its time has come, and
 * wander, called in answer, sets the next time. Both draw on luck_, and both pass over stray taps
 * and random buttons that would leave the level.
 */
#include "playtest/fumbling.h"

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "playtest/glance.h"
#include "playtest/looks.h"
#include "playtest/steering.h"

namespace bloom {

// The seed comes from the world's own random numbers, so the fumbling repeats when those repeat.
Fumbling::Fumbling(Session& session)
    : session_(session), luck_(static_cast<std::uint64_t>(session.world().random().range(0, 1 << 24))) {
    nextInterruption_ = session_.clock() + luck_.range(0.F, 10.F);
}

vec2 Fumbling::anywhere() {
    const float x = luck_.unit(), y = luck_.unit();
    return session_.input().screenSize() * vec2(x, y);
}

// Whatever she taps in the menu leads away from it; in a level, the skip, the pause panel's Home and the refill
// panel's rest do.
bool Fumbling::leavesLevel(const TouchHandler* handler) const {
    if (!handler) return false;
    const Look look = lookOf(session_, handler->object());
    return isSkipButton(look) || isHomeButton(look) || isRestButton(look) || session_.world().sceneIndex() == 0;
}

void Fumbling::slip() {
    const double now = session_.clock();
    Input& input = session_.input();
    // A tap has liftAt_ at the moment of its press, so the next call lifts it. While taps are left
    // it presses again in the same call, and the call after lifts that one too. The handler is
    // looked up afresh, since the last tap may have changed what is shown there.
    if (finger_ && now >= liftAt_) {
        input.release(Session::strayFinger);
        const vec2 point = *std::exchange(finger_, std::nullopt);
        if (--tapsLeft_ > 0 && !leavesLevel(Canvases::handlerAt(session_.shown(), point)))
            input.press(Session::strayFinger, *(finger_ = point));
    } else if (finger_) {
        input.move(Session::strayFinger, *finger_ += velocity_ * session_.frameSeconds());
    } else if (now >= nextSlip_) {
        nextSlip_ = now + luck_.range(0.3F, 5.F);
        const vec2 point = anywhere();
        if (leavesLevel(Canvases::handlerAt(session_.shown(), point))) return;
        const bool drags = luck_.unit() < 0.35F;
        // At this velocity the finger would reach the second point in one second, so a drag of 0.2
        // to 0.9 seconds ends 20 to 90 percent of the way there.
        velocity_ = drags ? anywhere() - point : vec2(0);
        liftAt_ = now + (drags ? luck_.range(0.2F, 0.9F) : 0);
        tapsLeft_ = drags ? 1 : luck_.range(1, 4);
        input.press(Session::strayFinger, *(finger_ = point));
    }
    if (mayInterrupt && now >= nextInterruption_) {
        // Cleared before the throw, so that a call to slip while the interruption is being
        // answered does not throw again; it must be set anew for another one.
        mayInterrupt = false;
        throw Interruption();
    }
}

void Fumbling::wander() {
    const int whim = luck_.range(0, 6);
    if (whim == 0) session_.input().loseFocus();
    // Pausing with the other fingers still down cuts a drag short.
    const vec2 screen = session_.input().screenSize();
    if (whim == 1)
        if (const auto pause = shownButton(session_, [&](const Look& look) { return isPauseButton(look, screen); })) {
            session_.input().release(Session::strayFinger);
            session_.tap(pause->point, Session::strayFinger);
            session_.run(luck_.range(0.F, 2.F));
        }
    session_.liftFingers();
    if (whim == 2) takeDetour();
    if (whim == 3) useAnything();
    if (whim >= 4)
        for (int presses = luck_.range(1, 4); presses > 0; --presses) pressAnyButton();
    nextInterruption_ = session_.clock() + luck_.range(2.F, 24.F);
}

void Fumbling::pressAnyButton() {
    // Gathered anew for each press, since the press before may have changed which buttons are
    // shown.
    std::vector<Pressable> buttons = session_.pressables();
    std::erase_if(buttons,
                  [this](const Pressable& p) { return !dynamic_cast<Button*>(p.handler) || leavesLevel(p.handler); });
    if (buttons.empty()) return;
    session_.tap(buttons[luck_.range(0, static_cast<int>(buttons.size()))].point);
    session_.run(luck_.range(0.F, 1.2F));
}

void Fumbling::useAnything() {
    constexpr float handy = 1.2F, near = 5;
    Steering steering(session_);
    if (!steering.hasControls()) return;
    // Whatever small thing she sees nearby, the wrong thing or the right one: the action button shows if it can be
    // used.
    const Glance glance(session_.world(), steering.body());
    // The glance was made without the steered body, so that body neither hides things nor gets
    // picked itself.
    std::vector<Object*> things;
    for (const MeshRenderer* renderer : glance.seen())
        if (const Bounds drawn = renderer->bounds();
            std::max({drawn.size().x, drawn.size().y, drawn.size().z}) < handy &&
            glm::distance(drawn.centre(), steering.standing()) < near)
            things.push_back(const_cast<Object*>(&renderer->object()));
    if (!things.empty()) steering.use(*things[luck_.range(0, static_cast<int>(things.size()))]);
}

void Fumbling::takeDetour() {
    Steering steering(session_);
    if (!steering.hasControls()) return;
    const vec3 here = steering.standing();
    // The turn is about the upright axis, so the goal lies level with where she stands.
    const quat way = turn(luck_.range(0.F, 360.F), axisUp);
    steering.walkTo(here + way * axisForward * luck_.range(1.F, 5.F));
}

}  // namespace bloom
