#pragma once

#include <optional>

#include "engine/render/rooms.h"

namespace engine {
class Collider;
class MeshRenderer;
}  // namespace engine

namespace bloom {

using namespace engine;

class Glance;

// What a player reads of a doorway that she knows from walking the place, and of the door that hangs in it.

// Where the thing itself is drawn, else what is drawn below it, else its box.
Bounds seenBounds(const Object& thing);

// Whether what lies beyond the doorway, seen from `from`, shows through it, as it does past a leaf that has swung
// aside; a shut leaf hides all of it.
bool showsThrough(const Glance& glance, const Doorway& doorway, vec3 from);
// Whether the thing is drawn over the middle of the doorway, as a shut leaf is; one swung open stands beside it.
bool drawnAcross(const Doorway& doorway, const Object& thing);

// A door's leaf as it is drawn: a single rigid slab about a door's height, standing on the floor.
struct Leaf {
    vec3 middle{0};
    vec3 along{0};  // half its width, flat
    float height = 0;
};
std::optional<Leaf> leafShape(const MeshRenderer& renderer, float floorHeight);
// Whether the leaf hangs in the doorway: about the opening's height and no wider than it, with one of its ends at a
// side of the opening.
bool hangsIn(const Doorway& doorway, const Leaf& leaf);
// What she would bump into where the leaf is drawn.
const Collider* solidOf(const Object& leaf);

}  // namespace bloom
