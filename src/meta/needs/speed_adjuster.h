#pragma once

#include "meta/needs/need_meter.h"

namespace bloom {

// Once a second, turns the needs into consequences: a slower walk, the red screen, a refill panel, a first tutorial.
// It sits beside the meters and rests when they do.
class SpeedAdjuster : public Component, public SceneInstance<SpeedAdjuster> {
public:
    float waterLevel = 0, foodLevel = 0, waterMax = 0, foodMax = 0;  // as the last check read them
    bool updateIt = false;                                           // clear while a refill is on its way up the bar
    RunningRoutine updateCall;

    void OnDisbale() { updateCall.stop(); }  // nothing calls it: the checks go on while the adjuster is disabled

private:
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    Routine checkEverySecond();
    void check();
};

}  // namespace bloom
