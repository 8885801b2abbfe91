#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Tells a level that a camera's clip has ended.
class camAnimFunc : public Component {
public:
    Event _camEvent;  // keeps its listeners
    SCENE_FIELDS(_camEvent)
    SCENE_OPERATIONS(animEndCall)

    void animEndCall() { _camEvent.invoke(); }
};

}  // namespace bloom
