#include "levels/kit/salad_meal.h"

namespace bloom {

Routine SaladMeal::eatAtTable(Ref<Object> closeUp, float before, float eating) {
    cutTo(closeUp);
    co_await seconds(before);
    AudioSource& sound = props().eatingAudio;
    sound.play();
    co_await seconds(eating);
    sound.stop();
    cutBack(closeUp);
}

}  // namespace bloom
