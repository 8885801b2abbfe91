#include "engine/platform/preferences.h"
#include "meta/needs/need_meter.h"
#include "playtest/strategy.h"

namespace bloom {

// Reads the needs' tutorials, and buys a refill when a bar runs low. It never watches a video and never declines.
class Refilling : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (press("Tutorial/OK") || press("Spotlight/Small")) return true;
        return lookAfter(Need::water, "WaterPanel") || lookAfter(Need::food, "FoodPanel");
    }

private:
    static constexpr float lowShare = 0.2F;
    static constexpr int gemsWorthTrying = 50;

    bool lookAfter(Need need, const std::string& panel) {
        const NeedMeter* meter = NeedMeter::of(world, need);
        const bool buy = meter && meter->running() && meter->level < meter->maxLevel * lowShare &&
                         session.saved().getInt("totalGems") >= gemsWorthTrying;
        if (press(panel + "/CloseOffer") || press(panel + (buy ? "/Full" : "/CloseRefill"))) return true;
        return buy && pressShown(meter->energyFillBar);
    }

    bool press(const std::string& path) { return pressShown("Overlay/Needs/" + path); }
};
REGISTER_STRATEGY(Refilling, panels)

}  // namespace bloom
