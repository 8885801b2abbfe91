#pragma once

#include "engine/world/object.h"

namespace bloom {

// Puts a bubble over a person's head as the main camera sees it, or beside it where there is no room above, with its
// tail towards them. A bubble whose speaker is out of the picture goes to that side of the screen.
void placeBubble(engine::Object& bubble, const engine::Object& speaker);

}  // namespace bloom
