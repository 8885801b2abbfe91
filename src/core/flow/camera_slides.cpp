/*
 * Slides cameras by moving the left edge of their viewports, where 0 fills the screen, 1 is just
 * off to the right and -1 just off to the left. The routines take their list by value, because
 * they go on over many frames after the caller's own list may be gone. The step must be above
 * zero, or the loops never end.
 */
#include "core/flow/camera_slides.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/world/world.h"

namespace bloom {
namespace {

void placeAt(const Ref<Camera>& camera, float x) {
    if (camera) camera->viewport = {x, 0, 1, 1};
}

}  // namespace

std::vector<Ref<Camera>> camerasOfScene(World& world) {
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : world.findAll<Camera>()) cameras.emplace_back(camera);
    log::debug("cameras");
    for (const Ref<Camera>& camera : cameras) log::debug("Camera {}", camera->object().name);
    return cameras;
}

bool slides(const Camera& camera) { return camera.object().tag == "MainCam" || camera.object().tag == "ChatCam"; }

Routine slideCamerasIn(std::vector<Ref<Camera>> cameras, float step) {
    float a = 1;
    for (const Ref<Camera>& camera : cameras) {
        // Tested when its turn comes, as a camera may have gone during the frames spent on an
        // earlier one.
        if (!camera || !slides(*camera)) continue;
        placeAt(camera, a);
        while (a > 0) {
            a -= step;
            placeAt(camera, a);
            co_await nextFrame();
        }
        // The last step can overshoot, as 0.1 less 0.25 gives -0.15, so the end position is set
        // exactly.
        placeAt(camera, 0);
    }
}

Routine slideCamerasOut(std::vector<Ref<Camera>> cameras, float step) {
    float a = 0;
    for (const Ref<Camera>& camera : cameras) {
        if (!camera || !slides(*camera)) continue;
        placeAt(camera, a);
        while (a > -1) {
            a -= step;
            placeAt(camera, a);
            co_await nextFrame();
        }
        placeAt(camera, -1);
    }
}

Routine slideAllCamerasOut(std::vector<Ref<Camera>> cameras, float step) {
    // Without this, cameras that do not slide would be moved too, since the loops below take every
    // one in the list.
    if (std::ranges::none_of(cameras, [](const Ref<Camera>& camera) { return camera && slides(*camera); })) co_return;
    for (const Ref<Camera>& camera : cameras) placeAt(camera, 0);
    // At -1 it still takes one more step: with 0.25 it runs five frames, to -1.25, before the last
    // line sets -1.
    for (float offset = 0; offset >= -1;) {
        offset -= step;
        for (const Ref<Camera>& camera : cameras) placeAt(camera, offset);
        co_await nextFrame();
    }
    for (const Ref<Camera>& camera : cameras) placeAt(camera, -1);
}

}  // namespace bloom
