// Blinking footprints that show the way.
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Two endless routines make objects blink: the first switches one referenced object every two
// seconds, starting with it shown; the second switches its own object's children together.
class footstepSimple : public Component {
public:
    Ref<Object> footStepChild;
    SCENE_FIELDS(footStepChild)

private:
    void onEnable() override { start(blink()); }

    Routine blink() {
        for (bool shown = true;; shown = !shown) {
            footStepChild->setActive(shown);
            co_await seconds(2);
        }
    }
};
REGISTER_COMPONENT(footstepSimple)

class footstepsMaterial : public Component {
    void onStart() override { start(blink()); }

    Routine blink() {
        while (true) {
            // One draw serves both halves: 1.2 means 1.2 seconds shown, then 1.2 hidden.
            const float time = world().random().range(1.F, 1.5F);
            for (bool shown : {true, false}) {
                for (const auto& print : object().children()) print->setActive(shown);
                co_await seconds(time);
            }
        }
    }
};
REGISTER_COMPONENT(footstepsMaterial)

}  // namespace bloom
