/*
 * Compares the saved water and food with their maximums once a second and applies what follows
 * from them to the walk, the red screen, the tutorials and the refill panels. The loop runs on
 * while updateIt is clear and merely skips the check, so a refill can pause it and the meter can
 * resume it.
 */
#include "meta/needs/speed_adjuster.h"

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "core/player/third_person.h"
#include "core/services/reference_manager.h"
#include "engine/platform/preferences.h"
#include "meta/needs/need_tutorial.h"

namespace bloom {

namespace {
constexpr float tutorialPercent = 50, lowPercent = 15, panelPercent = 10;
constexpr float fullSpeed = 2.4F, thirstySpeed = 1.3F, hungrySpeed = 1, exhaustedSpeed = 0.7F;
}  // namespace

REGISTER_COMPONENT(SpeedAdjuster)

void SpeedAdjuster::onEnable() {
    // Disabling does not stop the loop, so without this each enabling would add another one beside
    // it.
    updateCall.stop();
    updateCall = start(checkEverySecond());
}

void SpeedAdjuster::onStart() {
    // The second's delay gives the meters time to store their first levels and maximums before
    // anything is judged by them.
    updateIt = false;
    after(1, [this] { updateIt = true; });
}

// The red screen is the level's; it is not left up over a close-up or a cut-scene.
void SpeedAdjuster::onDisable() {
    if (const auto conductor = world().instance<GamePlayManager>(); conductor && conductor->redScreenWater)
        conductor->redScreenWater->hide();
}

Routine SpeedAdjuster::checkEverySecond() {
    for (;; co_await seconds(1))
        if (updateIt) check();
}

void SpeedAdjuster::check() {
    GamePlayManager& conductor = world().instance<GamePlayManager>();
    Object& redScreen = conductor.redScreenWater;
    // Once the level is won, the success panel is not coloured by a need.
    if (conductor.levelEnded() || conductor.movingOn()) return redScreen.hide();

    Preferences& saved = world().service<Preferences>();
    waterLevel = saved.getFloat("water");
    foodLevel = saved.getFloat("food");
    waterMax = saved.getFloat("waterMax");
    foodMax = saved.getFloat("foodMax");
    const float water = waterLevel / waterMax * 100, food = foodLevel / foodMax * 100;
    const auto tutorial = EnergyTutotial::_instance(world());
    if (food <= tutorialPercent && saved.getInt("foodAlert") == 0) {
        // Saved before the call, so the next check does not start the same tutorial again.
        saved.setInt("foodAlert", 1);
        if (tutorial) tutorial->CallFoodTutorial();
    }
    if (water <= tutorialPercent && saved.getInt("waterAlert") == 0) {
        saved.setInt("waterAlert", 1);
        if (tutorial) tutorial->CallWaterTutorial();
    }

    const bool thirsty = water <= lowPercent, hungry = food <= lowPercent;
    world().instance<ReferenceManager>()->thirdPerson->get<ThirdPersonMotor>().strafeRunningSpeed =
        thirsty ? (hungry ? exhaustedSpeed : thirstySpeed) : (hungry ? hungrySpeed : fullSpeed);
    redScreen.setActive(thirsty || hungry);
    if (thirsty || hungry) {
        conductor.lowWatText->setActive(thirsty);
        // With both needs low only the water text shows.
        conductor.lowFoodText->setActive(!thirsty);
    }

    // A panel does not open over the pause or the success panel.
    if (conductor.panelOn) return;
    PersistentCanvas& overlay = world().instance<PersistentCanvas>();
    // Neither panel opens while the other need is low too: water at 8 % and food at 12 % opens
    // nothing, water at 8 % and food at 40 % opens the water panel. The exchange stands last
    // because it spends the flag; placed earlier, it would use it up without a panel.
    if (water <= panelPercent && !hungry && std::exchange(conductor.waterOpenable, false))
        overlay.waterAlertPanel->show();
    if (food <= panelPercent && !thirsty && std::exchange(conductor.foodOpenable, false))
        overlay.foodAlertPanel->show();
}

}  // namespace bloom
