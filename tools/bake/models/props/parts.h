// Pieces that several props share.
#pragma once

#include "bake/kit/kit.h"

namespace bake {

// An oak serving tray with a cream liner, low walnut walls, a coral handle at each end and a blush heart at `heart`.
// Its top lies at y = 0.022.
Model servingTray(float width, float depth, vec3 heart);

}  // namespace bake
