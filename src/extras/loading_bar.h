#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// Fills by a third each second until it has reached `goal`, and shows the percentage.
Routine fillLoadingBar(Ref<Image> bar, Ref<Text> label, float goal);

}  // namespace bloom
