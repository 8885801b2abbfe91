#include "playtest/dragging.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

std::optional<vec2> seenAt(Session& session, const Object& thing) {
    if (thing.tryGet<Rect>()) return placementOf(thing).onScreen().centre();
    return Glance(session.world()).seenAt(thing);
}

std::optional<vec2> pointToTouch(Session& session, const Object& thing) {
    return pointToTouch(session, Glance(session.world()), thing);
}

std::optional<vec2> pointToTouch(Session& session, const Glance& glance, const Object& thing) {
    const auto point = glance.pointOn(thing);
    if (!point || !Area{vec2(0), session.input().screenSize()}.contains(*point) ||
        Canvases::covers(session.shown(), *point))
        return std::nullopt;
    return point;
}

std::vector<Object*> thingsShown(const Glance& glance) {
    std::vector<Object*> things;
    for (const MeshRenderer* renderer : glance.seen()) {
        Object* thing = &const_cast<Object&>(renderer->object());
        if (renderer->bones().empty() && std::ranges::find(things, thing) == things.end()) things.push_back(thing);
    }
    return things;
}

namespace {

// Until the thing stays where it shows, or goes from sight; at most for `seconds`.
void settle(Session& session, const Ref<Object>& thing, float seconds) {
    std::optional<vec2> last;
    int still = 0;
    session.runUntil(
        [&] {
            const auto now = thing ? Glance(session.world()).seenAt(*thing) : std::nullopt;
            still = now && last && glm::distance(*now, *last) < 0.5F ? still + 1 : 0;
            last = now;
            return !now || still >= 8;
        },
        seconds);
}

}  // namespace

bool carry(Session& session, Object& piece, const std::function<Object*()>& findTarget) {
    const Ref<Object> thing = piece;
    const Glance before(session.world());
    const auto finger = pointToTouch(session, before, piece);
    const auto pieceAt = before.seenAt(piece);
    if (!finger || !pieceAt) return false;
    const vec2 screen = session.input().screenSize();
    session.input().press(Session::forefinger, *finger);
    session.run(0.25F);
    // A piece that has been taken goes with the finger: first a little way towards the middle of the screen.
    const vec2 inwards = screen * 0.5F - *finger;
    const vec2 aside = *finger + (glm::length(inwards) > 1 ? glm::normalize(inwards) : vec2(0, 1)) * screen.y * 0.08F;
    session.slide(*finger, aside, 0.2F);
    session.run(0.1F);
    const Glance held(session.world());
    const vec2 heldAt = (thing ? held.seenAt(*thing) : std::nullopt).value_or(vec2(-screen));
    // It may lift as it is taken, and so go farther than the finger; a piece left behind does not go with it at all.
    const vec2 moved = aside - *finger;
    const bool taken = glm::dot(heldAt - *pieceAt, moved) > glm::dot(moved, moved) * 0.5F;
    // A place on the interface takes the finger itself; one in the room takes the piece that the finger holds.
    const Object* target = taken ? findTarget() : nullptr;
    const auto targetAt = !target                  ? std::nullopt
                          : target->tryGet<Rect>() ? seenAt(session, *target)
                                                   : held.seenAt(*target);
    if (targetAt) {
        const vec2 to = target->tryGet<Rect>() ? *targetAt : aside + *targetAt - heldAt;
        session.slide(aside, glm::clamp(to, vec2(1), screen - vec2(1)), 0.6F);
        session.run(0.1F);
    }
    session.liftFingers();
    settle(session, thing, 3);
    return targetAt.has_value();
}

bool carry(Session& session, Object& thing, const std::function<std::optional<Place>(const Glance& held)>& findPlace) {
    const Ref<Object> piece = thing;
    const auto finger = pointToTouch(session, Glance(session.world()), thing);
    if (!finger) return false;
    session.input().press(Session::forefinger, *finger);
    session.run(0.25F);
    const Glance held(session.world());
    const auto place = piece ? findPlace(held) : std::nullopt;
    if (place) {
        const auto pieceAt = piece ? held.seenAt(*piece) : std::nullopt;
        const vec2 to = place->forFinger || !pieceAt ? place->at : *finger + place->at - *pieceAt;
        const vec2 screen = session.input().screenSize();
        session.slide(*finger, glm::clamp(to, vec2(1), screen - vec2(1)), 0.6F);
        session.run(0.1F);
    }
    session.liftFingers();
    if (place) session.run(2);  // it drops into its place, or goes back, and a player waits to see which
    return place.has_value();
}

}  // namespace bloom
