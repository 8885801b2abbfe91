// Between scenes the picture slides off to the left, and the next one slides in from the right.
#pragma once

#include "engine/render/camera.h"

namespace bloom {

using namespace engine;

std::vector<Ref<Camera>> camerasOfScene(World& world);
bool slides(const Camera& camera);  // only the cameras tagged "MainCam" or "ChatCam" move

// One offset for the whole pass, `step` of the screen's width a frame: the first sliding camera comes in from the right
// (or goes out to the left), and any later one finds the offset spent and is put in place at once.
Routine slideCamerasIn(std::vector<Ref<Camera>> cameras, float step);
Routine slideCamerasOut(std::vector<Ref<Camera>> cameras, float step);
// Every camera goes out together, once for each sliding one among them.
Routine slideAllCamerasOut(std::vector<Ref<Camera>> cameras, float step);

}  // namespace bloom
