#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Passes a press of the close-ups' action button to the level. Each step of a level listens afresh.
class casualAction : public Component {
public:
    Event clickedEvent;
    SCENE_OPERATIONS(clickedCalled)

    void clickedCalled();
};

}  // namespace bloom
