/*
 * Turns the widgets that a session shows into what a player would recognise. lookOf gathers the
 * pictures, words, fill and bounds of one object's visible widgets into a Look, and the predicates
 * below judge that Look alone, some with the screen's size. shownButton tries such a predicate on
 * the buttons that can be pressed now, and tapWhenStill repeats that frame by frame until the
 * match rests, then taps it. A Look is a copy, so it goes stale once the session steps.
 */
#include "playtest/looks.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

bool Look::shows(std::string_view picture) const {
    return std::ranges::any_of(pictures, [&](const Picture& each) { return each.name == picture; });
}

bool Look::says(std::string_view text) const { return std::ranges::find(words, text) != words.end(); }

// Only the first word with a digit counts, and reading stops at the first character that is
// neither digit nor comma. "Costs 1,250 gems" gives 1250, and "12.5" gives 12.
std::optional<int> Look::number() const {
    for (const std::string& each : words) {
        const auto digit = std::ranges::find_if(each, [](char c) { return c >= '0' && c <= '9'; });
        if (digit == each.end()) continue;
        int number = 0;
        for (auto at = digit; at != each.end() && ((*at >= '0' && *at <= '9') || *at == ','); ++at)
            if (*at != ',') number = number * 10 + (*at - '0');
        return number;
    }
    return std::nullopt;
}

// The word must be digits and commas throughout, so "+50" or "x3" beside a gem is no price. A lone
// "," passes that test but has no digit, and number() then gives nothing.
std::optional<int> Look::price() const {
    if (!shows("ui/gem")) return std::nullopt;
    for (const std::string& each : words)
        if (!each.empty() && std::ranges::all_of(each, [](char c) { return (c >= '0' && c <= '9') || c == ','; }))
            return Look{.words = {each}}.number();
    return std::nullopt;
}

Look lookOf(Session& session, const Object& thing) {
    constexpr float faintest = 0.05F;
    Look look;
    const Area screen{vec2(0), session.input().screenSize()};
    for (const ShownWidget& item : session.shown()) {
        if (!item.widget->object().isWithin(thing)) continue;
        // Clipping comes before the size test, so a row scrolled out of its list adds nothing to
        // the look.
        const Area area = item.placement.onScreen().overlap(item.clip).overlap(screen);
        if (area.size().x < 1 || area.size().y < 1) continue;
        // Both alphas count: a tint of 0.5 on an item at 0.08 gives 0.04, which is too faint to be
        // seen.
        if (const auto* image = dynamic_cast<const Image*>(item.widget);
            image && image->tint.a * item.alpha >= faintest) {
            look.pictures.push_back({image->picture ? image->picture.name() : "", image->tint});
            if (!look.filled) look.filled = shownFill(item, screen.size());
        } else if (const auto* text = dynamic_cast<const Text*>(item.widget);
                   text && !text->text.empty() && text->colour.a * item.alpha >= faintest) {
            look.words.push_back(text->text);
        } else {
            // Skips the bounds below, so that unseen widgets and those of other kinds do not
            // stretch them.
            continue;
        }
        // The bounds start inside out, low at 1e9 and high at -1e9, so the first area replaces
        // both corners.
        look.drawn = {glm::min(look.drawn.low, area.low), glm::max(look.drawn.high, area.high)};
    }
    return look;
}

std::optional<float> shownFill(const ShownWidget& item, vec2 screen) {
    const auto* image = dynamic_cast<const Image*>(item.widget);
    if (!image || image->fill == Fill::whole) return std::nullopt;
    const float amount = clamp01(image->fillAmount);
    if (image->fill == Fill::radial) return amount;
    // The coloured part begins at the left or the bottom of its place, and is drawn as far as the amount reaches. A
    // bar that shows nowhere on the screen shows nothing.
    if (item.placement.onScreen().overlap(item.clip).overlap({vec2(0), screen}).size().x < 1) return std::nullopt;
    const int along = image->fill == Fill::horizontal ? 0 : 1;
    Placement part = item.placement;
    // Shortens a copy of the place before it is put on the screen, so both lengths are measured
    // there. An unscaled bar from 0 to 200 with an amount of 0.25 ends at 50, and 50 / 200 gives
    // 0.25.
    part.area.high[along] = part.area.at(vec2(amount))[along];
    const float whole = item.placement.onScreen().size()[along];
    return whole > 0 ? std::clamp(part.onScreen().size()[along] / whole, 0.F, 1.F) : 0.F;
}

bool wordsShown(Session& session, std::string_view text) {
    return std::ranges::any_of(session.shown(), [&](const ShownWidget& item) {
        const auto* words = dynamic_cast<const Text*>(item.widget);
        // Stricter than lookOf: words at 0.5 on an item at 0.5 come to 0.25 and do not count.
        return words && words->text == text && item.alpha * words->colour.a > 0.3F;
    });
}

std::optional<Pressable> shownButton(Session& session, const std::function<bool(const Look&)>& kind) {
    for (const Pressable& pressable : session.pressables())
        if (dynamic_cast<Button*>(pressable.handler) && kind(lookOf(session, pressable.handler->object())))
            return pressable;
    return std::nullopt;
}

bool tapWhenStill(Session& session, const std::function<bool(const Look&)>& kind, float waitAtMost) {
    std::optional<vec2> last;
    const bool still = session.runUntil(
        [&] {
            const auto button = shownButton(session, kind);
            // Keeps this frame's point and takes out the one before. A frame without a match
            // empties last, so the wait for rest starts over. Points at x 400, 450 and 451 are 50
            // and then 1 apart, so the tap goes to 451.
            const auto before = std::exchange(last, button ? std::optional(button->point) : std::nullopt);
            return before && last && glm::distance(*before, *last) < 3;
        },
        waitAtMost);
    if (still) session.tap(*last);
    return still;
}

bool isActionButton(const Look& look) {
    constexpr Colour green = Colour::hex(0x5cbfb4);
    // Name and tint must match on the same picture, since a plate of another colour may lie beside
    // a green picture.
    return look.shows("ui/icons/hand") && std::ranges::any_of(look.pictures, [&](const Look::Picture& each) {
               return each.name == "ui/plate_large" && glm::distance(each.tint.rgb(), green.rgb()) < 0.08F;
           });
}

bool isHoldButton(const Look& look) { return look.says("Hold") && look.shows("ui/plate_large"); }

bool isPauseButton(const Look& look, vec2 screen) {
    // The low corner is tested, so the whole look must lie in the corner: on 1280x720, right of
    // 1024 and above 540, with y counted upwards.
    return look.shows("ui/icons/pause") && look.drawn.low.x > screen.x * 0.8F && look.drawn.low.y > screen.y * 0.75F;
}

bool isHomeButton(const Look& look) { return look.says("Home") && look.shows("ui/icons/home"); }

bool isSkipButton(const Look& look) { return look.says("Skip") && look.shows("ui/icons/video"); }

bool isRestButton(const Look& look) {
    return std::ranges::any_of(look.words, [](const std::string& each) { return each.starts_with("Rest instead"); });
}

bool isWallet(const Look& look) { return look.shows("ui/gem") && look.shows("ui/icons/plus"); }

bool isRefillOffer(const Look& look) {
    // The plus is ruled out because the wallet also shows a gem and may have a bare number beside
    // it.
    return look.shows("ui/gem") && !look.shows("ui/icons/plus") && look.price() &&
           (look.shows("ui/icons/drop") || look.shows("ui/icons/apple"));
}

bool isNeedsBar(const Look& look, std::string_view icon, vec2 screen) {
    // Asking for a fill tells the bar from a card that merely shows the same icon.
    return look.shows(icon) && look.filled.has_value() && look.drawn.centre().y > screen.y * 0.6F;
}

bool asksToGoOn(const Look& look) {
    return look.says("Tap to continue") || (look.shows("ui/icons/down") && !look.words.empty());
}

// The tag must be digits alone: "3" gives 3, while "Chapter 3" is passed over.
std::optional<int> chapterShown(const Look& look) {
    const bool medallion = std::ranges::any_of(
        look.pictures, [](const Look::Picture& each) { return each.name.starts_with("menu/chapter_"); });
    if (!medallion) return std::nullopt;
    for (const std::string& each : look.words)
        if (!each.empty() && std::ranges::all_of(each, [](char c) { return c >= '0' && c <= '9'; }))
            return std::stoi(each);
    return std::nullopt;
}

bool isLockedChapter(const Look& look) { return look.shows("ui/icons/lock"); }

bool isFinishedChapter(const Look& look) { return look.shows("ui/gold_star"); }

bool isPlayButton(const Look& look) {
    return look.shows("ui/icons/play") && (look.says("Play") || look.says("Continue") || look.says("Play again"));
}

bool isCloseButton(const Look& look) { return look.shows("ui/icons/close"); }

bool isStandingControl(const Look& look, vec2 screen) {
    const bool top = look.drawn.centre().y > screen.y * 0.6F;
    // Wider than the single tests: "Skip" is enough without the film, and a gem without the plus.
    return look.says("Skip") || look.shows("ui/gem") || (look.filled.has_value() && top) ||
           isPauseButton(look, screen) || isActionButton(look);
}

}  // namespace bloom
