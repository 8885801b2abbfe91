#include "engine/ui/image.h"
#include "playtest/looks.h"
#include "playtest/steering.h"
#include "playtest/strategy.h"

namespace bloom {

// With nothing to use or reach, and a bar of the level's own on the screen that is not full yet, walks about the
// house until it fills: some tasks are done by walking, not by getting somewhere.
class Strolling : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!steering.hasControls() || !barFilling()) return false;
        constexpr float stride = 3;
        const vec3 ways[] = {{stride, 0, 0}, {0, 0, stride}, {-stride, 0, 0}, {0, 0, -stride}};
        const vec3 goal = steering.standing() + ways[turn++ % std::size(ways)];
        steering.walkTo(goal, [this] { return !barFilling(); });
        return true;
    }

private:
    // A bar of the level's own: part filled, as far as it is drawn, and low on the screen. The needs' bars stand at
    // the top, each with its percentage, and fill by eating and drinking, not by walking.
    bool barFilling() const {
        const Area screen{vec2(0), session.input().screenSize()};
        for (const ShownWidget& item : session.shown()) {
            const auto* bar = dynamic_cast<const Image*>(item.widget);
            if (!bar || bar->fill != Fill::horizontal || item.alpha * bar->tint.a < 0.05F) continue;
            if (const auto filled = shownFill(item, screen.size()); !filled || *filled >= 1) continue;
            const Area drawn = item.placement.onScreen().overlap(item.clip).overlap(screen);
            if (drawn.size().x > 1 && drawn.centre().y < screen.size().y * 0.5F) return true;
        }
        return false;
    }

    Steering steering{session};
    int turn = 0;
};
REGISTER_STRATEGY(Strolling, world)

}  // namespace bloom
