// Between scenes the picture slides off to the left, and the next one slides in from the right.
#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Both move the cameras tagged "MainCam" or "ChatCam" by `step` of the screen's width each frame.
Routine slideCamerasIn(World& world, float step);
Routine slideCamerasOut(World& world, float step);

}  // namespace bloom
