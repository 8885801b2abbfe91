#pragma once

#include "engine/animation/clip.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// A conversation's camera, on an object with a ClipPlayer. Showing it takes the view and the controls from the player.
class momCamSwitcher : public Component {
public:
    Clip backward, forward;  // the moves into the conversation and out of it
    Ref<Object> momModel;
    SCENE_FIELDS(backward, forward, momModel)
    SCENE_OPERATIONS(fwrMov, momCamOn, momCamOff, armCamOff)

    void fwrMov();
    void momCamOn();
    void momCamOff();  // gives them back, and hides this object
    void armCamOff();

private:
    void onEnable() override;
    void play(const Clip& move);
};

}  // namespace bloom
