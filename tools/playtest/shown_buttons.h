#pragma once

#include "engine/ui/canvas.h"

namespace bloom {

using namespace engine;

// The buttons, sticks and fields that a player can see and reach just now: each draws a picture or words of its own
// inside the screen, and the finger lands where they show and nothing covers them. The look area and scroll views are
// known by what they do, not by a picture.
std::vector<Pressable> shownPressables(World& world);
std::optional<vec2> shownPointToPress(World& world, const Object& object);  // of a handler on it or below it

}  // namespace bloom
