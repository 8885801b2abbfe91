/*
 * Carries a piece from press to landing, and leaves to the derived puzzle what happens at each
 * stage. A press stores the depth and offset of the piece, each drag event places it from the
 * finger's world point, and letting go hands over to onLetGo, which may start a glide. The state
 * moves from resting to held and back, with gliding in between when glideTo is called, and a new
 * press is taken only at rest.
 */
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
    // The area starts inside out, so the first corner sets both its low and its high end.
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

vec3 ScreenDepthPointer::GetMouseAsWorldPoint(World& world) {
    const Input& input = world.system<Input>();
    const vec2 screen = userInput == Inputcontroller::Mobile && input.touchCount() > 0
                            ? input.touches().front().position
                            : input.pointer();
    mousePoint = {screen, mZCoord};
    return Camera::main(world)->screenToWorld(mousePoint);
}

// The depth must be stored first, because GetMouseAsWorldPoint uses it to turn the finger into a
// world point.
void ScreenDepthPointer::pressAt(World& world, vec3 position) {
    mZCoord = Camera::main(world)->worldToScreen(position).z;
    mOffset = position - GetMouseAsWorldPoint(world);
}

// No touch counts as an interruption just as a second one does, so code past this check can rely
// on exactly one touch.
bool DragPiece::interrupted() const {
    const auto conductor = world().instance<GamePlayManager>();
    return (heedsPanels() && conductor && conductor->panelOn) || world().system<Input>().touchCount() != 1 ||
           !Camera::main(world());
}

vec2 DragPiece::onScreen() const { return Camera::main(world())->worldToScreen(get<BoxCollider>().worldCentre()); }

void DragPiece::onPointerDown() {
    if (!atRest() || interrupted() || !mayBeTaken()) return;
    const vec2 finger = world().system<Input>().touches().front().position;
    if (world().system<Canvases>().handlerAt(finger)) return;
    state = State::held;
    draggingNow = false;
    startPos = object().position();
    startRot = object().rotation();
    pressAt(world(), startPos);
    grabbed = enlightenObj = true;
    seenBefore = seenNow = onScreen();
    onTaken();
}

void DragPiece::onPointerDrag() {
    if (!held()) return;
    if (interrupted()) return onPointerUp();
    draggingNow = true;
    object().setPosition(placeAt(GetMouseAsWorldPoint(world())));
    seenBefore = std::exchange(seenNow, onScreen());
    onCarried();
}

void DragPiece::onPointerUp() {
    if (!held()) return;
    // The state must change before onLetGo, which may call glideTo; set afterwards, it would
    // overwrite the gliding state.
    state = State::resting;
    draggingNow = enlightenObj = false;
    startTime = world().time();
    onLetGo();
}

// Tests both the piece's present point and the point of this frame's path nearest the slot's
// centre. For a path from (0, 0) to (100, 0) and a centre at (50, 0), the squared length is 10000
// and along is 0.5, so the slot is hit at (50, 0). The result is still measured from the end of
// the path, here 50 pixels.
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
    co_await RepositionIt(object(), {pose, speed, vec3(0), {}});
    // The piece is at rest before onLanded runs, so that hook may start another glide.
    state = State::resting;
    onLanded();
}

}  // namespace bloom
