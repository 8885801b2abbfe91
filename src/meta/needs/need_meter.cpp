/*
 * Drains the water and food levels during play and keeps the bars, the percentage and the saved
 * game in step with them. Enabling a meter stores its maximum, starts drain() and sets the budget;
 * each pass of drain() may take one unit, then stores the level and redraws. A refill changes the
 * level, raises oneTime and restarts the drain, which lets the bars climb. The speed checks and
 * the refill panel read the saved values, so these must stay current.
 */
#include "meta/needs/need_meter.h"

#include <fmt/core.h>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "core/services/reference_manager.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/flourishes.h"
#include "meta/needs/speed_adjuster.h"

namespace bloom {

REGISTER_COMPONENT(DailyConsumeablesModule)
REGISTER_COMPONENT(DailyConsumableFood)

const NeedKeys& keysOf(Need need) {
    // SpeedAdjuster spells these keys out as literals and WaterManager gets its two from scene
    // fields, so a renamed key has to change there too, and a save made under the old name would
    // no longer be found.
    static constexpr NeedKeys water{"water", "waterMax", "Quitted", "waterAlert", "waterGift"};
    static constexpr NeedKeys food{"food", "foodMax", "QuittedFood", "foodAlert", "foodGift"};
    return need == Need::water ? water : food;
}

void raiseNeedByTenth(World& world, Need need) {
    Preferences& saved = world.service<Preferences>();
    // Not capped: 480 of 500 becomes 530, and the bar simply shows full while the level is above
    // its maximum.
    const float raised = saved.getFloat(keysOf(need).level) + saved.getFloat(keysOf(need).maximum) / 10;
    saved.setFloat(keysOf(need).level, raised);
    // Otherwise the drain's next pass would store its own older level over the raised one.
    if (NeedMeter* meter = NeedMeter::of(world, need)) meter->level = raised;
}

NeedMeter* NeedMeter::of(World& world, Need need) {
    const auto registry = world.instance<ReferenceManager>();
    if (!registry || !registry->thirdPersonCam) return nullptr;
    if (need == Need::water) return registry->thirdPersonCam->tryGet<DailyConsumeablesModule>();
    return registry->thirdPersonCam->tryGet<DailyConsumableFood>();
}

void NeedMeter::onEnable() {
    if (UIObject) UIObject->show();
    energyFillBar->show();
    Preferences& saved = world().service<Preferences>();
    saved.setFloat(keysOf(need).maximum, maxLevel);
    for (const auto& each : consumeAbles) each->show();
    currentDrain = start(drain());
    constexpr int usablePercent = 90;
    // Whole-number division: 90 / 8 gives 11, and with a maximum of 500 the budget is 61.1.
    // drain() compares before it counts, so that allows 62 steps, taken at counter values 0 to 61.
    const int share = usablePercent / std::max(noOfLevelsToAlert, 1);
    valueEquivalentTo100 = saved.getFloat(keysOf(need).maximum) / usablePercent * float(share);
}

void NeedMeter::onStart() {
    Preferences& saved = world().service<Preferences>();
    quitStatus = saved.getInt(keysOf(need).started);
    if (quitStatus == 0) {
        saved.setInt(keysOf(need).started, 1);
        saved.setFloat(keysOf(need).level, maxLevel);
    }
    showLevel(saved.getFloat(keysOf(need).level));
    showPercentage();
}

void DailyConsumeablesModule::onStart() {
    NeedMeter::onStart();
    if (const auto conductor = world().instance<GamePlayManager>(); conductor && conductor->redScreenWater)
        conductor->redScreenWater->setActive(level <= 10);
}

void DailyConsumeablesModule::WaterMeterCall() {
    log::error("Water Meter Called");
    startAnotherDrain();
}

void NeedMeter::onDisable() {
    if (energyFillBar) energyFillBar->hide();
    for (const auto& each : consumeAbles)
        if (each) each->hide();
}

void DailyConsumableFood::onDisable() {
    if (const auto overlay = world().instance<PersistentCanvas>()) overlay->hideAlertPanels();
    NeedMeter::onDisable();
}

void NeedMeter::openRefillPanel() {
    if (const auto overlay = world().instance<PersistentCanvas>())
        need == Need::water ? overlay->OpenWaterPanel() : overlay->OpenFoodPanel();
}

void NeedMeter::refill(float amount) {
    counter = 0;
    level = std::min(level + amount, maxLevel);
    store();
    oneTime = true;
    Resetted();
}

void NeedMeter::Resetted() {
    // The restart also cuts short a wait of up to a whole period, so a refill shows after a tenth
    // of a second, and it revives a drain that had run out.
    currentDrain.stop();
    currentDrain = start(drain());
}

void NeedMeter::showLevel(float units) {
    level = units;
    fillImage->fillAmount = clamp01(level / maxLevel);
}

void NeedMeter::showPercentage() {
    percentage->text = fmt::format("{:.0f} %", fillImage->fillAmount * 100);
    energyFillBar->get<Sway>().setEnabled(level / maxLevel < 0.2F);
}

void NeedMeter::store() { world().service<Preferences>().setFloat(keysOf(need).level, level); }

Routine NeedMeter::drain() {
    co_await seconds(0.1F);
    while (!hasRunOut()) {
        // Below a tenth of the maximum, or with the budget spent, nothing more is taken but the
        // loop goes on redrawing. With a maximum of 500, water rests at 49 and keeps looping, as
        // it runs out only below 10; food at 49 has run out and its drain ends.
        if (level >= maxLevel / 10 && valueEquivalentTo100 >= float(counter)) {
            ++counter;
            level -= 1;
        }
        store();
        const auto overlay = world().instance<PersistentCanvas>();
        Ref<Image> topBar = overlay ? (need == Need::water ? overlay->waterbarTop : overlay->foodbarTop) : nullptr;
        Ref<Text> topText = overlay ? (need == Need::water ? overlay->waterTextTop : overlay->foodTexttop) : nullptr;
        if (std::exchange(oneTime, false)) {
            // Against the full bar, not the fraction: a need above its maximum would never arrive.
            while (fillImage->fillAmount < clamp01(level / maxLevel)) {
                fillImage->fillAmount = clamp01(fillImage->fillAmount + 0.01F);
                if (topBar) topBar->fillAmount = clamp01(topBar->fillAmount + 0.01F);
                co_await nextFrame();
            }
            // The refill panel clears this flag when it fills the need; the checks resume once the
            // bar has arrived.
            if (const auto adjuster = SpeedAdjuster::_instance(world())) adjuster->updateIt = true;
        } else {
            showLevel(level);
            if (topBar) topBar->fillAmount = clamp01(level / maxLevel);
        }
        showPercentage();
        if (topText) topText->text = percentage->text;
        co_await seconds(period);
    }
}

// A second bar, on a panel or in a tutorial, that shows whatever the scene's meter does.
class NeedBarCopy : public Component {
public:
    Need need = Need::water;
    Ref<Image> fillImage;
    Ref<Text> percentage;
    SCENE_FIELDS(need, fillImage, percentage)

private:
    void onLateUpdate() override {
        const NeedMeter* meter = NeedMeter::of(world(), need);
        if (!meter) return;
        // Copied from what is drawn, not from the level, so this bar climbs together with the
        // original. Without a meter it keeps its last state.
        fillImage->fillAmount = meter->fillImage->fillAmount;
        percentage->text = meter->percentage->text;
    }
};
REGISTER_COMPONENT(NeedBarCopy)

}  // namespace bloom
