#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "playtest/looks.h"
#include "playtest/strategy.h"

namespace bloom {
// Reads each line of a conversation or a narration, and taps on.
class Listening : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const Pressable& pressable : session.pressables()) {
            if (!dynamic_cast<Button*>(pressable.handler)) continue;
            const Ref<Object> box = pressable.handler->object();
            if (!asksToGoOn(lookOf(session, *box))) continue;
            log::info("playtest: a box of words asks her to tap on, and she does");
            if (pressShown(box, 1.5F)) return true;
        }
        return false;
    }
};
REGISTER_STRATEGY(Listening, talk)

// Presses what a level itself puts on the screen, trying each button in turn: any button that shows, but for the
// controls that every level has.
class LevelButtons : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        // A level is being played while its pause shows in the corner: the menu, the award and the panels have none,
        // or cover it.
        const vec2 screen = session.input().screenSize();
        if (!shownButton(session, [&](const Look& look) { return isPauseButton(look, screen); })) return false;
        std::vector<std::pair<Object*, Look>> offered;
        for (const Pressable& pressable : session.pressables()) {
            Object& button = pressable.handler->object();
            if (!dynamic_cast<Button*>(pressable.handler)) continue;
            Look look = lookOf(session, button);
            if (!isStandingControl(look, screen) && !asksToGoOn(look)) offered.emplace_back(&button, std::move(look));
        }
        if (offered.empty()) return false;
        const auto& [chosen, look] =
            *std::ranges::min_element(offered, {}, [this](const auto& each) { return presses[each.first->path()]; });
        const Ref<Object> button = *chosen;
        log::info("playtest: a button of the level's own shows {}, and she presses it", described(look));
        ++presses[button->path()];
        return pressShown(button);
    }

private:
    // Its words, or else the pictures that it draws.
    static std::string described(const Look& look) {
        if (!look.words.empty()) return fmt::format("\"{}\"", fmt::join(look.words, " "));
        std::vector<std::string> pictures;
        for (const Look::Picture& each : look.pictures)
            if (!each.name.empty()) pictures.push_back(each.name);
        return fmt::format("a picture of {}",
                           pictures.empty() ? "nothing but colour" : fmt::format("{}", fmt::join(pictures, ", ")));
    }

    std::map<std::string, int> presses;
};
REGISTER_STRATEGY(LevelButtons, buttons)

}  // namespace bloom
