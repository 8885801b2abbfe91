#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/looks.h"
#include "playtest/strategy.h"

namespace bloom {

// Reads the needs' tutorials, and buys a refill when a bar runs low. It never watches a video and never declines. What
// it knows of a need and of the wallet is what their bars, panels and counters show, and it tells them by their look:
// a need's bar by its drop or its apple, the wallet by its gem and its plus.
class Refilling : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        std::vector<Shown> shown;
        for (const Pressable& pressable : session.pressables())
            if (dynamic_cast<Button*>(pressable.handler))
                shown.push_back({pressable.handler->object(), lookOf(session, pressable.handler->object())});
        const auto find = [&](const auto& wanted) -> const Shown* {
            const auto it = std::ranges::find_if(shown, [&](const Shown& each) { return wanted(each.look); });
            return it == shown.end() ? nullptr : &*it;
        };
        const auto press = [&](const Shown* button) { return button && pressShown(button->button); };

        if (const Shown* counter = find(isWallet))
            if (const auto gems = counter->look.number()) gemsSeen = gems;
        // A lesson's OK, and the offer that the pointing hand taps on.
        if (press(find([](const Look& look) { return look.says("OK"); }))) return true;
        if (const auto finger = pointedAt())
            if (press(find([&](const Look& look) { return isRefillOffer(look) && look.drawn.contains(*finger); })))
                return true;
        const Shown* close = find([](const Look& look) { return look.shows("ui/icons/close"); });
        // Too few gems for what was tried: the offer of a video is turned down.
        if (close && wordsShown(session, "Not enough gems")) return press(close);
        // The refill offered fills the bar, at the price that it shows.
        if (const Shown* full = find([](const Look& look) { return isRefillOffer(look) && look.says("Full"); }))
            if (const auto price = full->look.price()) return press(gemsSeen && *gemsSeen >= *price ? full : close);
        if (close && (wordsShown(session, "Thirsty?") || wordsShown(session, "Hungry?"))) return press(close);
        for (const char* icon : {"ui/icons/drop", "ui/icons/apple"}) {
            const Shown* bar =
                find([&](const Look& look) { return isNeedsBar(look, icon, session.input().screenSize()); });
            if (bar && *bar->look.filled < lowShare && gemsSeen && *gemsSeen >= gemsWorthTrying && press(bar))
                return true;
        }
        return false;
    }

private:
    static constexpr float lowShare = 0.2F;
    static constexpr int gemsWorthTrying = 50;

    struct Shown {
        Ref<Object> button;
        Look look;
    };

    // Where the fingertip of a pointing hand shows: the golden ring that it taps in.
    std::optional<vec2> pointedAt() const {
        constexpr Colour gold = Colour::hex(0xffd97a);
        bool hand = false;
        std::optional<vec2> ring;
        for (const ShownWidget& item : session.shown()) {
            const auto* image = dynamic_cast<const Image*>(item.widget);
            if (!image || !image->picture || item.alpha * image->tint.a < 0.3F) continue;
            if (image->picture.name() == "ui/hint_hand") hand = true;
            if (image->picture.name() == "ui/ring" && glm::distance(image->tint.rgb(), gold.rgb()) < 0.08F)
                ring = item.placement.onScreen().centre();
        }
        return hand ? ring : std::nullopt;
    }

    std::optional<int> gemsSeen;  // the counter is not always on the screen
};
REGISTER_STRATEGY(Refilling, panels)

}  // namespace bloom
