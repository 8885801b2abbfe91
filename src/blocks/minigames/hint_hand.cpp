/*
 * Slides this object across the screen from one thing to another, over and over. Both ends are
 * projected to the screen once at the start, so later movement of the things or the camera is not
 * followed. If either end is missing or cannot be projected, no sliding starts.
 */
#include "blocks/minigames/hint_hand.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bloom {

REGISTER_COMPONENT(ExampleClass)

std::optional<vec3> ExampleClass::projected(const Object& thing) const {
    // A thing with a Rect is already placed on the screen and gets depth 0; others go through the
    // camera, by the centre of their collider if they have one.
    if (thing.tryGet<Rect>()) return vec3(screenPositionOf(thing), 0);
    const Ref<Camera> camera = Cam ? Ref<Camera>(Cam->get<Camera>()) : Camera::main(world());
    if (!camera) return {};
    const auto* box = thing.tryGet<Collider>();
    return camera->worldToScreen(box ? box->worldCentre() : thing.position());
}

void ExampleClass::onStart() {
    if (Cam) Cam->show();
    const auto from = startPos ? projected(startPos) : std::nullopt,
               to = targetPos ? projected(targetPos) : std::nullopt;
    if (!from || !to) return;
    startScreenPos = *from;
    screenPos = *to;
    start(RepositionIt({vec2(startScreenPos), 0}));
}

// One leg after another, each from the start again. The depth of the target counts in a leg's length.
Routine ExampleClass::RepositionIt(vec3 from) {
    // Turns speed into pixels: 200 units at 2 pixels each is 400 pixels a second, so an 800 pixel
    // leg takes 2 seconds.
    const float pixelsPerUnit = placementOf(object()).pixelsPerUnit;
    for (;;) {
        setScreenPosition(object(), vec2(from));
        startTime = world().time();
        journeyLength = glm::distance(from, screenPos);
        fractionOfJourney = 0;
        while (fractionOfJourney <= 1) {
            distCovered = float(world().time() - startTime) * speed * pixelsPerUnit;
            fractionOfJourney = distCovered / journeyLength;
            // With length 0 the fraction is not a number: this guard keeps it out of the position,
            // and the inner loop ends after one frame's wait, so the outer loop still yields.
            if (journeyLength != 0) setScreenPosition(object(), vec2(mixClamped(from, screenPos, fractionOfJourney)));
            co_await nextFrame();
        }
        from = {vec2(startScreenPos), 0};
    }
}

void ExampleClass::GetValues() {
    // The values are read when the call fires, not when it is asked for.
    after(1, [this] {
        log::info("{}({}, {}, {}){}({}, {}, {})", "startScreenPos : ", startScreenPos.x, startScreenPos.y,
                  startScreenPos.z, "targetPos : ", screenPos.x, screenPos.y, screenPos.z);
    });
}

}  // namespace bloom
