/*
 * Cuts to a close-up, runs the eating sound between two timed waits, then cuts back.
 */
#include "levels/kit/salad_meal.h"

namespace bloom {

Routine SaladMeal::eatAtTable(Ref<Object> closeUp, Ref<AudioSource> sound, float before, float eating) {
    cutTo(closeUp);
    co_await seconds(before);
    sound->play();
    co_await seconds(eating);
    sound->stop();
    cutBack(closeUp);
}

}  // namespace bloom
