#include <algorithm>

#include "core/flow/level_start.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/strategy.h"

namespace bloom {
namespace {

// What a button draws on the screen, as a player reads it: its pictures with their colours, its words, and where it
// stands.
struct Look {
    struct Picture {
        std::string name;
        Colour tint;
    };
    std::vector<Picture> pictures;
    std::vector<std::string> words;
    Area drawn{vec2(1e9F), vec2(-1e9F)};
    bool bar = false;  // a part of it fills up, as a meter's does

    bool shows(std::string_view picture) const {
        return std::ranges::any_of(pictures, [&](const Picture& each) { return each.name == picture; });
    }
    bool says(std::string_view text) const { return std::ranges::find(words, text) != words.end(); }
};

Look lookOf(Session& session, const Object& button) {
    constexpr float faintest = 0.05F;
    Look look;
    const Area screen{vec2(0), session.input().screenSize()};
    for (const ShownWidget& item : session.canvases().shown()) {
        if (!item.widget->object().isWithin(button)) continue;
        const Area area = item.placement.onScreen().overlap(item.clip).overlap(screen);
        if (area.size().x < 1 || area.size().y < 1) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.widget);
            image && image->tint.a * item.alpha >= faintest) {
            look.pictures.push_back({image->picture ? image->picture.name() : "", image->tint});
            look.bar = look.bar || image->fill != Fill::whole;
        } else if (const auto* text = dynamic_cast<const Text*>(item.widget);
                   text && !text->text.empty() && text->colour.a * item.alpha >= faintest) {
            look.words.push_back(text->text);
        } else {
            continue;
        }
        look.drawn = {glm::min(look.drawn.low, area.low), glm::max(look.drawn.high, area.high)};
    }
    return look;
}

// What a player taps to hear the next line: the prompt that asks for it, or the narration's box of words with the
// arrow that says more is to come.
bool asksToGoOn(const Look& look) {
    return look.says("Tap to continue") || (look.shows("ui/icons/down") && !look.words.empty());
}

bool near(Colour a, Colour b) { return glm::distance(a.rgb(), b.rgb()) < 0.08F; }

// The controls that stand on the screen through every level, as a player comes to know them by their look and their
// place: the skip, the gems, the needs' meters at the top, the pause in the top right corner, and the green hand that
// uses what the dot is on. None of them plays the level on.
bool standing(const Look& look, vec2 screen) {
    constexpr Colour actionGreen = Colour::hex(0x5cbfb4);
    const bool topRight = look.drawn.low.x > screen.x * 0.8F && look.drawn.low.y > screen.y * 0.75F;
    const bool top = look.drawn.centre().y > screen.y * 0.6F;
    const bool greenHand = look.shows("ui/icons/hand") && std::ranges::any_of(look.pictures, [&](const auto& each) {
                               return each.name == "ui/plate_large" && near(each.tint, actionGreen);
                           });
    return look.says("Skip") || look.shows("ui/gem") || (look.bar && top) ||
           (look.shows("ui/icons/pause") && topRight) || greenHand;
}

}  // namespace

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
            if (!standing(look, screen) && !asksToGoOn(look)) offered.push_back(&button);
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
