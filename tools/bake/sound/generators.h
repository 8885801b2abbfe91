#pragma once

#include "bake/sound/signal.h"
#include "engine/base/data.h"

namespace bake::sound {

std::vector<float> numbers(const engine::Data& data);  // one number reads as a list of one
float numberOr(const engine::Data& map, const char* name, float fallback);

// The raw material of a layer, by whichever of `tone`, `noise`, `strike` and `voice` it names, at about full level.
Mono generate(const engine::Data& layer, float seconds, float pitch, Dice& dice);
float naturalLength(const engine::Data& layer);  // 0 if it goes on until it is stopped

}  // namespace bake::sound
