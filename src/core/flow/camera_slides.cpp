#include "core/flow/camera_slides.h"

#include "engine/render/camera.h"

namespace bloom {
namespace {

Routine slideCameras(World& world, float from, float step) {
    co_await endOfFrame();
    std::vector<Ref<Camera>> cameras;
    for (Camera* camera : world.findAll<Camera>())
        if (camera->object().tag == "MainCam" || camera->object().tag == "ChatCam") cameras.emplace_back(camera);
    for (float travelled = 0; travelled < 1;) {
        travelled = moveTowards(travelled, 1, step);
        for (const Ref<Camera>& camera : cameras)
            if (camera) camera->viewport = {from - travelled, 0, 1, 1};
        co_await nextFrame();
    }
}

}  // namespace

Routine slideCamerasIn(World& world, float step) { return slideCameras(world, 1, step); }
Routine slideCamerasOut(World& world, float step) { return slideCameras(world, 0, step); }

}  // namespace bloom
