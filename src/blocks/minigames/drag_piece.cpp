#include "blocks/minigames/drag_piece.h"

#include <algorithm>
#include <cmath>

#include "core/flow/level_conductor.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bloom {
namespace {

constexpr float secondsToRise = 0.1F;
constexpr float slotMargin = 14;  // canvas units: a near miss counts

Area seenThrough(const Camera& camera, const BoxCollider& box) {
    Area area{vec2(1e9F), vec2(-1e9F)};
    for (const float x : {-0.5F, 0.5F})
        for (const float y : {-0.5F, 0.5F})
            for (const float z : {-0.5F, 0.5F}) {
                const vec2 corner = camera.worldToScreen(box.object().toWorld(box.centre + box.size * vec3(x, y, z)));
                area = {glm::min(area.low, corner), glm::max(area.high, corner)};
            }
    return area;
}

}  // namespace

bool DragPiece::interrupted() const {
    const auto conductor = world().instance<GamePlayManager>();
    return (conductor && conductor->panelOn) || world().system<Input>().touchCount() != 1 || !Camera::main(world());
}

vec2 DragPiece::onScreen() const { return Camera::main(world())->worldToScreen(get<BoxCollider>().worldCentre()); }

void DragPiece::onPointerDown() {
    if (!atRest() || interrupted() || !mayBeTaken()) return;
    const vec2 finger = world().system<Input>().touches().front().position;
    if (world().system<Canvases>().handlerAt(finger)) return;
    const vec3 seen = Camera::main(world())->worldToScreen(object().position());
    state = State::held;
    home = object().pose();
    grabOffset = vec2(seen) - finger;
    pressDepth = seen.z;
    raised = 0;
    seenBefore = seenNow = onScreen();
    onTaken();
}

void DragPiece::onPointerDrag() {
    if (!held()) return;
    if (interrupted()) return onPointerUp();
    follow(world().system<Input>().touches().front().position);
    seenBefore = std::exchange(seenNow, onScreen());
    onCarried();
}

void DragPiece::onPointerUp() {
    if (!held()) return;
    state = State::resting;
    onLetGo();
}

void DragPiece::follow(vec2 finger) {
    raised = moveTowards(raised, 1, deltaTime() / secondsToRise);
    const Camera& camera = Camera::main(world());
    const Ray ray = camera.screenRay(finger + grabOffset);
    const float rise = glm::dot(home.position + lift * raised - ray.origin, lift),
                slope = glm::dot(ray.direction, lift);
    // Towards the horizon the plane runs away, so the piece is kept at about its own distance.
    const float furthest = pressDepth * 1.4F;
    const float distance = rise * slope > 0 ? std::min(rise / slope, furthest) : furthest;
    object().setPosition(ray.at(distance));
}

std::optional<float> DragPiece::brushes(const Object& slot) const {
    const float margin = slotMargin * Canvas::placementOn(world().system<Input>().screenSize()).pixelsPerUnit;
    const Area area = seenThrough(Camera::main(world()), slot.get<BoxCollider>()).grown(vec2(margin));
    // A quick finger can cross a whole slot between two frames.
    const vec2 way = seenNow - seenBefore;
    const float length = glm::dot(way, way);
    const float along = length > 0 ? clamp01(glm::dot(area.centre() - seenBefore, way) / length) : 0;
    if (!area.contains(seenNow) && !area.contains(seenBefore + way * along)) return {};
    return glm::distance(area.centre(), seenNow);
}

void DragPiece::glideTo(const Pose& pose) {
    state = State::gliding;
    start(gliding(pose));
}

Routine DragPiece::gliding(Pose pose) {
    // From afar it bows, so that it comes down into its place and not through the rim.
    const float distance = glm::distance(object().position(), pose.position);
    const float bow = clamp01(distance / glm::length(lift) - 1.5F) * 0.6F;
    co_await RepositionIt(object(), {pose, speed, lift * bow, {}});
    onLanded();
    co_await bounce(object());
    state = State::resting;
}

}  // namespace bloom
