#pragma once

#include <string>

#include "engine/base/data.h"

namespace bake::sound {

// One entry of a file under content/sounds/, as the bytes of an Ogg Vorbis file. Throws ContentError.
std::string render(const engine::Data& source);

}  // namespace bake::sound
