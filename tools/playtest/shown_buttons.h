#pragma once

#include "engine/ui/canvas.h"

namespace bloom {

using namespace engine;

// The buttons, sticks and fields that a player can see and reach just now: each draws a picture or words of its own
// inside the screen, and the finger lands where they show and nothing covers them. The look area and scroll views are
// known by what they do, not by a picture.
std::vector<Pressable> shownPressables(World& world, const std::vector<ShownWidget>& widgets);  // as gathered now

}  // namespace bloom
