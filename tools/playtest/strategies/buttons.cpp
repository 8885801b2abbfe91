#include <algorithm>

#include "core/flow/level_start.h"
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
            if (asksToGoOn(lookOf(session, *box)) && pressShown(box, 1.5F)) return true;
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
        const auto level = world.instance<LevelManager>();
        if (!level || !level->root) return false;  // a level is being played
        const vec2 screen = session.input().screenSize();
        std::vector<Object*> offered;
        for (const Pressable& pressable : session.pressables()) {
            Object& button = pressable.handler->object();
            if (!dynamic_cast<Button*>(pressable.handler)) continue;
            const Look look = lookOf(session, button);
            if (!isStandingControl(look, screen) && !asksToGoOn(look)) offered.push_back(&button);
        }
        if (offered.empty()) return false;
        const Ref<Object> button =
            *std::ranges::min_element(offered, {}, [this](Object* o) { return presses[o->path()]; });
        ++presses[button->path()];
        return pressShown(button);
    }

private:
    std::map<std::string, int> presses;
};
REGISTER_STRATEGY(LevelButtons, buttons)

}  // namespace bloom
