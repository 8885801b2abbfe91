#include "playtest/fumbling.h"

#include <algorithm>

#include "core/interaction/look_ray.h"
#include "core/services/reference_manager.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "playtest/glance.h"
#include "playtest/steering.h"

namespace bloom {

Fumbling::Fumbling(Session& session)
    : session_(session), luck_(static_cast<std::uint64_t>(session.world().random().range(0, 1 << 24))) {
    nextInterruption_ = session_.clock() + luck_.range(0.F, 10.F);
}

vec2 Fumbling::anywhere() {
    const float x = luck_.unit(), y = luck_.unit();
    return session_.input().screenSize() * vec2(x, y);
}

bool Fumbling::leavesLevel(const TouchHandler* handler) const {
    if (!handler) return false;
    const Object& button = handler->object();
    const bool onOverlay = button.isWithin(session_.at("Overlay"));
    return (onOverlay && (button.name == "SkipButton" || button.name == "Home" || button.name == "Decline")) ||
           session_.world().sceneIndex() == 0;
}

void Fumbling::slip() {
    const double now = session_.clock();
    Input& input = session_.input();
    if (finger_ && now >= liftAt_) {
        input.release(Session::strayFinger);
        const vec2 point = *std::exchange(finger_, std::nullopt);
        if (--tapsLeft_ > 0 && !leavesLevel(session_.canvases().handlerAt(point)))
            input.press(Session::strayFinger, *(finger_ = point));
    } else if (finger_) {
        input.move(Session::strayFinger, *finger_ += velocity_ * session_.frameSeconds());
    } else if (now >= nextSlip_) {
        nextSlip_ = now + luck_.range(0.3F, 5.F);
        const vec2 point = anywhere();
        if (leavesLevel(session_.canvases().handlerAt(point))) return;
        const bool drags = luck_.unit() < 0.35F;
        velocity_ = drags ? anywhere() - point : vec2(0);
        liftAt_ = now + (drags ? luck_.range(0.2F, 0.9F) : 0);
        tapsLeft_ = drags ? 1 : luck_.range(1, 4);
        input.press(Session::strayFinger, *(finger_ = point));
    }
    if (mayInterrupt && now >= nextInterruption_) {
        mayInterrupt = false;
        throw Interruption();
    }
}

void Fumbling::wander() {
    const int whim = luck_.range(0, 6);
    if (whim == 0) session_.input().loseFocus();
    // Pausing with the other fingers still down cuts a drag short.
    const auto refs = session_.world().instance<ReferenceManager>();
    if (whim == 1 && refs && refs->pauseButton)
        if (const auto point = session_.pointToPress(refs->pauseButton)) {
            session_.input().release(Session::strayFinger);
            session_.tap(*point, Session::strayFinger);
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
    std::vector<Pressable> buttons = session_.pressables();
    std::erase_if(buttons,
                  [this](const Pressable& p) { return !dynamic_cast<Button*>(p.handler) || leavesLevel(p.handler); });
    if (buttons.empty()) return;
    session_.tap(buttons[luck_.range(0, static_cast<int>(buttons.size()))].point);
    session_.run(luck_.range(0.F, 1.2F));
}

void Fumbling::useAnything() {
    Steering steering(session_);
    // Whatever she sees that could be used, the wrong thing or the right one.
    std::vector<Object*> usable;
    for (const MeshRenderer* renderer : Glance(session_.world()).seen())
        for (Object* part = &renderer->object(); part; part = part->parent())
            if (isActionTag(part->tag) && std::ranges::find(usable, part) == usable.end()) {
                usable.push_back(part);
                break;
            }
    if (!usable.empty() && steering.hasControls())
        steering.use(*usable[luck_.range(0, static_cast<int>(usable.size()))]);
}

void Fumbling::takeDetour() {
    Steering steering(session_);
    if (!steering.hasControls()) return;
    const vec3 here = session_.world().instance<ReferenceManager>()->thirdPerson->position();
    const quat way = turn(luck_.range(0.F, 360.F), axisUp);
    steering.walkTo(here + way * axisForward * luck_.range(1.F, 5.F));
}

}  // namespace bloom
