// The moves that every drag and tap puzzle is played with.
#pragma once

#include <optional>

#include "playtest/glance.h"
#include "playtest/session.h"

namespace bloom {

// Where a thing shows on the screen now: the middle of what is drawn of it, or, for a widget, the widget itself.
std::optional<vec2> seenAt(Session& session, const Object& thing);
// A point where the thing shows on top now, inside the screen and clear of the interface.
std::optional<vec2> pointToTouch(Session& session, const Object& thing);
// A point where the thing shows in this glance, inside the screen and clear of the interface.
std::optional<vec2> pointToTouch(Session& session, const Glance& glance, const Object& thing);

// The things that show in a glance, each once: the objects of the meshes that are seen, people left out.
std::vector<Object*> thingsShown(const Glance& glance);

// Where to take what the finger holds. A place in the room is where the thing held must go; a widget takes the finger
// itself.
struct Place {
    vec2 at;
    bool forFinger = false;
};

// For a test that knows the piece and its target: presses on the piece where it shows, and once it is seen to follow
// the finger asks for the target and carries it there, to where the target shows; then lets go and waits until the
// piece stays where it shows. False if it did not show, did not follow, or the target showed nowhere.
bool carry(Session& session, Object& piece, const std::function<Object*()>& findTarget);

// Presses on the thing where it shows, and once the finger is down asks where to take it, from what shows then; slides
// there, lets go and lets it settle. False if it did not show, or nothing showed where it should go.
bool carry(Session& session, Object& thing, const std::function<std::optional<Place>(const Glance& held)>& findPlace);

}  // namespace bloom
