#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "playtest/looks.h"
#include "playtest/strategy.h"

namespace bloom {

// Gets on with the story: collects the award, sits through advertisements, and finds the next chapter on the map.
// It never asks for a video. Every card and button is known by its look and its words, as a player knows them.
class Panels : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const char* title : {"Advertisement", "More gems", "A surprise!", "Daily gift"})
            if (closeCard(title)) return true;
        for (const char* words : {"Continue", "Collect", "Resume"})
            if (pressLooking([&](const Look& look) { return look.says(words) && !isPlayButton(look); },
                             fmt::format("a button says \"{}\"", words)))
                return true;
        return pressLooking(isPlayButton, "a button with a play sign says to play on") || chooseChapter();
    }

private:
    // Presses the frontmost button that looks so, if one shows, and says so in the log.
    bool pressLooking(const std::function<bool(const Look&)>& kind, const std::string& seen) {
        const auto button = shownButton(session, kind);
        if (!button) return false;
        log::info("playtest: {}, and she presses it", seen);
        return pressShown(button->handler->object());
    }

    // A card says what it is in its title, and the cross drawn on it, among its own words, closes it.
    bool closeCard(const char* title) {
        for (const Pressable& pressable : session.pressables()) {
            Object& button = pressable.handler->object();
            if (!dynamic_cast<Button*>(pressable.handler) || !button.parent() ||
                !isCloseButton(lookOf(session, button)) || !lookOf(session, *button.parent()).says(title))
                continue;
            log::info("playtest: a card says \"{}\", and she presses its cross", title);
            return pressShown(button);
        }
        return false;
    }

    struct Medallion {
        Ref<Object> button;
        int number = 0;
        bool locked = false, finished = false;
    };

    // The chapter that is open and not yet finished, on the map: a medallion with neither a padlock nor a gold star.
    // Once every chapter shows its star, the story is done, and she plays the last again.
    bool chooseChapter() {
        // One cut by the screen's edge may have its padlock beyond it.
        const Area screen{vec2(0), session.input().screenSize()};
        std::vector<Medallion> shown;
        for (const Pressable& pressable : session.pressables()) {
            const Look look = lookOf(session, pressable.handler->object());
            if (const auto number = chapterShown(look);
                number && screen.contains(placementOf(pressable.handler->object()).onScreen().low) &&
                screen.contains(placementOf(pressable.handler->object()).onScreen().high))
                shown.push_back({pressable.handler->object(), *number, isLockedChapter(look), isFinishedChapter(look)});
        }
        if (shown.empty()) return false;
        std::ranges::sort(shown, {}, &Medallion::number);
        const auto open =
            std::ranges::find_if(shown, [](const Medallion& each) { return !each.locked && !each.finished; });
        if (open != shown.end()) return pressChapter(*open, "has neither a padlock nor a gold star");
        // Padlocks lie beyond the chapter that she is in, and gold stars before it: the map slides towards it.
        const bool ahead = std::ranges::none_of(shown, &Medallion::locked);
        if (slideMap(ahead)) return true;
        if (ahead && shown.back().finished)
            return pressChapter(shown.back(), "is the last, and every chapter has its star");
        return false;
    }

    bool pressChapter(const Medallion& medallion, const char* because) {
        log::info("playtest: on the map, chapter {} {}, and she presses it", medallion.number, because);
        return pressShown(medallion.button);
    }

    // Drags the map along to show what lies ahead, or behind; false once it goes no farther that way.
    bool slideMap(bool ahead) {
        // Where each medallion shows; they rock a little on their cords as they hang.
        const auto places = [this] {
            std::map<int, float> at;
            for (const Pressable& pressable : session.pressables())
                if (const auto number = chapterShown(lookOf(session, pressable.handler->object())))
                    at[*number] = pressable.point.x;
            return at;
        };
        const std::map<int, float> before = places();
        const vec2 screen = session.input().screenSize();
        const vec2 from = screen * vec2(ahead ? 0.7F : 0.3F, 0.2F), to = screen * vec2(ahead ? 0.45F : 0.55F, 0.2F);
        session.drag(from, to);
        session.run(0.5F);
        const std::map<int, float> after = places();
        const bool moved = std::ranges::any_of(after, [&](const auto& each) { return !before.contains(each.first); }) ||
                           std::ranges::any_of(before, [&](const auto& each) {
                               const auto now = after.find(each.first);
                               return now == after.end() ||
                                      std::abs(now->second - each.second) > session.input().screenSize().x * 0.05F;
                           });
        if (moved) log::info("playtest: slid the map to see the chapters {}", ahead ? "ahead" : "behind");
        return moved;
    }
};
REGISTER_STRATEGY(Panels, panels)

}  // namespace bloom
