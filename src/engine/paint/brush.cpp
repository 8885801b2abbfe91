/*
 * While the pointer is held, lays dabs along the tip's way since the last frame, through the main
 * camera's view, on the named surfaces or else on all running ones.
 */
#include "engine/paint/brush.h"

#include <algorithm>

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(Brush)

void Brush::onLateUpdate() {
    const Ref<Camera> camera = Camera::main(world());
    // Forgetting the last place keeps the next stroke from being joined to this one.
    if (!camera || !world().system<Input>().pointerHeld() || deltaTime() == 0) return last_.reset();
    if (patternOf_ != picture) pattern_ = (patternOf_ = picture).pixels();

    // A quick stroke is filled in with dabs, so it leaves a line and not dots.
    const vec3 to = (tip ? *tip : object()).position(), from = last_.value_or(to);
    last_ = to;
    // With a radius of 0.03, a move of 0.07 gives int(2.33) + 1 = 3 dabs; a resting tip still
    // gives one.
    const int dabs = std::min(int(glm::distance(from, to) / radius) + 1, 4);
    for (int dab = 1; dab <= dabs; ++dab) {
        const vec3 onScreen = camera->worldToViewport(glm::mix(from, to, float(dab) / float(dabs)));
        const PaintableSurface::Dab mark{camera->viewportRay(onScreen), radius, flow * deltaTime(),
                                         picture ? &pattern_ : nullptr};
        for (const Ref<PaintableSurface>& surface : surfaces) surface->paint(mark);
        if (!surfaces.empty()) continue;
        for (PaintableSurface* surface : Running<PaintableSurface>::in(world())) surface->paint(mark);
    }
}

}  // namespace engine
