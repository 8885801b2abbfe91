// Triggers that notice the doctor or the husband walking in.
#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// A level that waits for the doctor to walk back to her desk.
class AwaitsDoctor {
public:
    virtual ~AwaitsDoctor() = default;
    virtual void doctorBack() = 0;
};

// Fires once and hides itself.
class HusbandReached : public Component {
public:
    Event reachedEvent;
    SCENE_FIELDS(reachedEvent)

    void onTriggerEnter(Object& other) override;
};

}  // namespace bloom
