#pragma once

#include <vector>

#include "engine/assets/bitmap.h"

namespace view {

// Pictures of one size in rows, with a thin line between them.
engine::Bitmap contactSheet(const std::vector<engine::Bitmap>& tiles, int columns);

}  // namespace view
