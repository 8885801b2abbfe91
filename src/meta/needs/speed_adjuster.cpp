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
    checking.stop();
    checking = start(checkEverySecond());
}

void SpeedAdjuster::onDisable() {
    if (redScreen) redScreen->hide();
}

Routine SpeedAdjuster::checkEverySecond() {
    updateIt = false;
    co_await seconds(1);
    updateIt = true;
    for (;; co_await seconds(1))
        if (updateIt) check();
}

float SpeedAdjuster::percentOf(Need need) const {
    const Preferences& saved = world().service<Preferences>();
    return saved.getFloat(keysOf(need).level) * 100 / saved.getFloat(keysOf(need).maximum);
}

void SpeedAdjuster::check() {
    GamePlayManager& conductor = world().instance<GamePlayManager>();
    if (conductor.levelEnded() || conductor.movingOn()) return redScreen->hide();

    Preferences& saved = world().service<Preferences>();
    for (const Need need : {Need::food, Need::water}) {
        if (percentOf(need) > tutorialPercent || saved.getInt(keysOf(need).tutorialSeen) != 0) continue;
        saved.setInt(keysOf(need).tutorialSeen, 1);
        if (const auto tutorial = world().instance<EnergyTutotial>()) tutorial->teach(need);
    }

    const float water = percentOf(Need::water), food = percentOf(Need::food);
    const bool thirsty = water <= lowPercent, hungry = food <= lowPercent;
    world().instance<ReferenceManager>()->thirdPerson->get<ThirdPersonMotor>().strafeRunningSpeed =
        thirsty ? (hungry ? exhaustedSpeed : thirstySpeed) : (hungry ? hungrySpeed : fullSpeed);
    lowWatText->setActive(thirsty);
    lowFoodText->setActive(hungry && !thirsty);
    redScreen->setActive(thirsty || hungry);

    if (conductor.panelOn) return;
    PersistentCanvas& overlay = world().instance<PersistentCanvas>();
    if (water <= panelPercent && !hungry && std::exchange(conductor.waterOpenable, false))
        overlay.waterAlertPanel->show();
    if (food <= panelPercent && !thirsty && std::exchange(conductor.foodOpenable, false))
        overlay.foodAlertPanel->show();
}

}  // namespace bloom
