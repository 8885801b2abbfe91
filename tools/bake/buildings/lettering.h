#pragma once

#include <string_view>

#include "bake/kit/mesh.h"

namespace bake {

// One line of white letters, centred on the origin and facing +z, to lay just in front of a sign or a label.
// Capitals are `height` tall unless the line has to shrink to fit `width`.
Mesh lettering(std::string_view text, float height, float width);

}  // namespace bake
