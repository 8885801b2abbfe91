#pragma once

#include <functional>
#include <string>

#include "engine/assets/bitmap.h"

namespace bake {

// The bytes of an Ogg Theora file. `draw` gives the picture at a time; its sides must be multiples of 16.
std::string encodeVideo(float seconds, int framesPerSecond, const std::function<engine::Bitmap(float time)>& draw);

}  // namespace bake
