// A salad at the dining table: she sits down at her place and eats in a close-up of its own.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class SaladMeal : public LevelScript {
protected:
    // The close-up brings its camera and seats her; the eating sound runs from `before` for `eating` seconds. Ends with
    // the view back behind her.
    Routine eatAtTable(Ref<Object> closeUp, Ref<AudioSource> sound, float before, float eating);
};

}  // namespace bloom
