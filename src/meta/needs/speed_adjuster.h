#pragma once

#include "meta/needs/need_meter.h"

namespace bloom {

// Once a second, turns the needs into consequences: a slower walk, the red screen, a refill panel, a first tutorial.
// It sits beside the meters and rests when they do.
class SpeedAdjuster : public Component {
public:
    Ref<Object> redScreen, lowWatText, lowFoodText;
    SCENE_FIELDS(redScreen, lowWatText, lowFoodText)

    bool updateIt = false;  // clear while a refill is on its way up the bar

private:
    void onEnable() override;
    void onDisable() override;
    Routine checkEverySecond();
    void check();
    float percentOf(Need need) const;

    RunningRoutine checking;
};

}  // namespace bloom
