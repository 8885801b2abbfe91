#pragma once

#include "engine/world/component.h"

namespace engine {
class Text;
}

namespace bloom {

using namespace engine;

// Shows the smoothed frame time in the top left corner. It makes its own canvas, so any object can carry it.
class FPSDisplay : public Component {
public:
    int Target_FR = 60;
    SCENE_FIELDS(Target_FR)

private:
    void onCreate() override;
    void onUpdate() override;

    Ref<Text> label;
    float frameSeconds = 0;
};

}  // namespace bloom
