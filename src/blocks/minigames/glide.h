// The one glide of every drag and tap puzzle.
#pragma once

#include <optional>
#include <string_view>

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

struct Glide {
    Pose to;
    float speed = 2;            // metres a second, along the straight line
    vec3 arc{0};                // how far the middle of the way bows out, to clear a rim or make a hop
    std::optional<vec3> scale;  // the local scale on arrival
    std::string_view trace;     // a debug line written at every step, when a level follows its glide in the log
};

// Ends with the piece exactly at its goal, a frame later at the soonest.
Routine RepositionIt(Ref<Object> piece, Glide glide);

// A quick squash and spring, for a piece that has just landed.
Routine bounce(Ref<Object> piece);

}  // namespace bloom
