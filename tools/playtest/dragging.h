// The moves that every drag and tap puzzle is played with.
#pragma once

#include <optional>

#include "playtest/session.h"

namespace bloom {

// Where the middle of a thing's box is seen, or its origin if it has none; for a widget, the widget.
vec2 seenAt(const Object& thing);
// A point on the screen where a finger lands on this thing and on nothing before it, if there is one.
std::optional<vec2> pointToTouch(Session& session, const Object& thing);

// Takes the piece, looks for where it should go now that it is held, carries it there and waits for it to land.
// False if it could not be taken.
bool carry(Session& session, Object& piece, const std::function<Object*()>& findTarget);

}  // namespace bloom
