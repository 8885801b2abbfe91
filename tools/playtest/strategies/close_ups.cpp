#include <algorithm>

#include "blocks/minigames/vacuum.h"
#include "engine/paint/brush.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "playtest/glance.h"
#include "playtest/strategy.h"

namespace bloom {

// Rubs to and fro over whatever still looks bare.
class Swiping : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const std::vector<Brush*> brushes = world.findAll<Brush>();
        if (brushes.empty() || !Camera::main(world)) return false;
        const Ref<Brush> brush = brushes.front();
        session.run(0.6F);
        std::optional<vec2> finger;
        for (int stroke = 0; stroke < 12 && brush && brush->running(); ++stroke) {
            const std::optional<vec2> next = barePlace(brush);
            if (!next) break;
            if (finger)
                session.slide(*finger, *next, 0.35F);
            else
                session.input().press(Session::forefinger, *next);
            finger = next;
        }
        session.liftFingers();
        return finger.has_value();
    }

private:
    std::optional<vec2> barePlace(const Brush& brush) {
        const Ref<Camera> camera = Camera::main(world);
        for (const Ref<PaintableSurface>& surface : brush.surfaces)
            for (int glance = 0; glance < 200 && camera && surface->total() > 0; ++glance) {
                const auto& texel = surface->texels()[std::size_t(random.range(0, surface->total()))];
                const vec2 point = camera->worldToScreen(surface->toWorld(texel.bone) * vec4(texel.position, 1));
                if (!texel.painted() && Area{vec2(0), session.input().screenSize()}.contains(point) &&
                    !session.canvases().covers(point))
                    return point;
            }
        return {};
    }

    Random random{1};
};
REGISTER_STRATEGY(Swiping, puzzle)

// Keeps a finger on a button of the level's that is labelled "Hold".
class Holding : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const Pressable& pressable : session.pressables()) {
            const Ref<Object> button = pressable.handler->object();
            if (!pressable.handler->tryGet<Button>() || !saysHold(*button)) continue;
            session.input().press(Session::forefinger, pressable.point);
            // Held until the button goes from the screen.
            int frames = 0;
            session.runUntil([&] { return !button || (++frames % 6 == 0 && !session.pointToPress(*button)); }, 10);
            session.liftFingers();
            return true;
        }
        return false;
    }

private:
    static bool saysHold(const Object& button) {
        return std::ranges::any_of(button.allBelow<Text>(), [](const Text* words) {
            return words->running() && words->text.find("Hold") != std::string::npos;
        });
    }
};
REGISTER_STRATEGY(Holding, puzzle)

// Taps each piece of litter that shows on the screen, and waits for the vacuum cleaner to get there.
class Vacuuming : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const Ref<Camera> camera = Camera::main(world);
        if (!camera || !world.instance<MoveToClickPoint>()) return false;
        for (const Ref<TrashObjectsMovement> litter : world.findAll<TrashObjectsMovement>()) {
            if (!litter->notPicked) continue;
            const auto point = Glance(world).seenAt(litter->object());
            if (!point || !Area{vec2(0), session.input().screenSize()}.contains(*point) ||
                session.canvases().covers(*point))
                continue;
            session.tap(*point);
            session.runUntil([&] { return !litter || !litter->notPicked; }, 8);
            return true;
        }
        return false;
    }
};
REGISTER_STRATEGY(Vacuuming, puzzle)

}  // namespace bloom
