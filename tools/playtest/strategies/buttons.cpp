#include <algorithm>

#include "blocks/dialogue/chat.h"
#include "core/flow/level_start.h"
#include "core/services/reference_manager.h"
#include "engine/ui/button.h"
#include "playtest/strategy.h"

namespace bloom {

// Reads each line of a conversation or a narration, and taps on.
class Listening : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const auto refs = world.instance<ReferenceManager>();
        if (!refs) return false;
        for (const Ref<Object>& box : {refs->ChatControl, refs->BubbleChatCtrl, refs->_narrationHandler})
            if (pressShown(box, 1.5F)) return true;
        return false;
    }
};
REGISTER_STRATEGY(Listening, talk)

// Presses what a level itself puts on the screen, trying each button in turn.
class LevelButtons : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const auto refs = world.instance<ReferenceManager>();
        const auto level = world.instance<LevelManager>();
        if (!refs || !level || !level->root) return false;
        std::vector<Object*> offered;
        for (const Pressable& pressable : session.pressables()) {
            Object& button = pressable.handler->object();
            const bool levels =
                button.isWithin(level->root) || (refs->casualButton && button.isWithin(refs->casualButton));
            if (levels && dynamic_cast<Button*>(pressable.handler)) offered.push_back(&button);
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
