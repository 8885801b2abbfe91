#include "playtest/strategy.h"

namespace bloom {

// Reads the needs' tutorials, and buys a refill when a bar runs low. It never watches a video and never declines. What
// it knows of a need and of the wallet is what their bars and counters show.
class Refilling : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (const auto gems = numberShown("Overlay/GemCounter/Total")) gemsSeen = gems;
        if (press("Tutorial/OK") || press("Spotlight/Small")) return true;
        return lookAfter("Water") || lookAfter("Food");
    }

private:
    static constexpr float lowShare = 0.2F;
    static constexpr int gemsWorthTrying = 50;

    bool lookAfter(const std::string& need) {
        const std::string panel = need + "Panel";
        if (press(panel + "/CloseOffer")) return true;
        // The refill offered fills the bar, at the price that it shows.
        if (const auto price = numberShown("Overlay/Needs/" + panel + "/Full/Price"))
            return press(panel + (gemsSeen && *gemsSeen >= *price ? "/Full" : "/CloseRefill"));
        if (press(panel + "/CloseRefill")) return true;
        const std::string bar = "Overlay/Needs/Meters/" + need + "Bar";
        const auto fill = barShown(bar);
        return fill && *fill < lowShare && gemsSeen && *gemsSeen >= gemsWorthTrying && pressShown(bar);
    }

    bool press(const std::string& path) { return pressShown("Overlay/Needs/" + path); }

    std::optional<int> gemsSeen;  // the counter is not always on the screen
};
REGISTER_STRATEGY(Refilling, panels)

}  // namespace bloom
