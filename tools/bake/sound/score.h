#pragma once

#include "bake/sound/signal.h"
#include "engine/base/data.h"

namespace bake::sound {

struct Performance {
    Stereo sound;        // with the last notes ringing out
    std::size_t length;  // up to the last beat
};

// Plays the `parts` of a sound on General MIDI instruments. docs/sounds.md gives the notation.
Performance perform(const engine::Data& source, Dice& dice);

}  // namespace bake::sound
