// What an animator graph holds once it has been read.
#pragma once

#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/world/fields.h"

namespace engine {

struct GraphState {
    std::string name;
    std::vector<std::string> flags, triggers, aliases;
    Clip enter, clip, exit;
    std::vector<Clip> gaits;  // slowest first; with any, `clip` is for standing still
    std::string next;         // the state to rest in once `clip` has ended
    float fade = 0.3F;        // seconds of cross-fade into this state
    bool finish = false;      // a cleared flag does not cut the clip short
    bool stay = false;        // a cleared flag does not leave the state at all
    SCENE_FIELDS(flags, triggers, aliases, enter, clip, exit, gaits, next, fade, finish, stay)
};

struct GraphLayer {
    std::string name;
    std::vector<GraphState> states;  // it rests in the first until told otherwise

    const GraphState* find(std::string_view state) const;
};

struct GraphStates {
    std::vector<GraphLayer> layers;
    std::string start;  // the first layer rests in this state instead
    std::string girth;  // the blend shape that hands resting on the body make room for

    std::vector<std::string> all(std::vector<std::string> GraphState::*names) const;
};

}  // namespace engine
