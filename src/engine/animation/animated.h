#pragma once

#include "engine/world/component.h"

namespace engine {

// A component that takes part in the frame's animation stage. Every clip advances before any hand reaches, so a
// hand keeps up with a goal that a clip moves.
class Animated : public Component {
protected:
    void onEnable() override;
    virtual void onAdvance() = 0;
    virtual void onReach() {}

private:
    friend class AnimationStage;
    bool staged_ = false;
};

}  // namespace engine
