#include "playtest/dragging.h"

#include "blocks/minigames/drag_piece.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace bloom {

vec2 seenAt(const Object& thing) {
    if (thing.tryGet<Rect>()) return placementOf(thing).onScreen().centre();
    const auto* box = thing.tryGet<Collider>();
    return Camera::main(thing.world())->worldToScreen(box ? box->worldCentre() : thing.position());
}

std::optional<vec2> pointToTouch(Session& session, const Object& thing) {
    if (!Camera::main(session.world())) return {};
    const vec2 screen = session.input().screenSize();
    for (const vec2 aside : {vec2(0), vec2(0, 1), vec2(1, 0), vec2(-1, 0), vec2(0, -1)}) {
        const vec2 point = seenAt(thing) + aside * screen.y * 0.03F;
        if (!Area{vec2(0), screen}.contains(point) || session.canvases().covers(point)) continue;
        if (const auto hit = session.world().system<Physics>().pick(point); hit && &hit->object() == &thing)
            return point;
    }
    return {};
}

bool carry(Session& session, Object& piece, const std::function<Object*()>& findTarget) {
    const Ref<DragPiece> drag = piece.get<DragPiece>();
    const auto finger = pointToTouch(session, piece);
    if (!finger || !drag->atRest()) return false;
    session.input().press(Session::forefinger, *finger);
    session.run(0.25F);
    const bool taken = drag && drag->held();
    if (const Object* target = taken ? findTarget() : nullptr) {
        // A place on the interface takes the finger itself; one in the room takes the piece that the finger holds.
        const vec2 to = target->tryGet<Rect>() ? seenAt(*target) : *finger + seenAt(*target) - seenAt(piece);
        session.slide(*finger, to, 0.6F);
        session.run(0.1F);
    }
    session.liftFingers();
    session.runUntil([&] { return !drag || drag->atRest(); }, 3);
    return taken;
}

}  // namespace bloom
