// Relays and tags that other code reads. The helpers that only scene files name are in event_helpers.cpp.
#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Passes a button's click on to listeners that are added at run time.
class InvokeEvent : public Component {
public:
    Event _invokeEvent;
    SCENE_FIELDS(_invokeEvent)
    SCENE_OPERATIONS(ClickedNow)

    void ClickedNow() { _invokeEvent.invoke(); }
};

// Tells a wardrobe which outfit was picked.
class Object_IDAssigner : public Component {
public:
    int Object_ID = 0;
    SCENE_FIELDS(Object_ID)
};

}  // namespace bloom
