// A walk on the treadmill: she goes to the machine, the camera glides to a view of it, and the on-screen action button
// starts it. What happens on the belt is each level's own.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class TreadmillWalk : public LevelScript {
public:
    Ref<Object> initPos, exercisePos, tpCamPos, checkPoint, exerciseCam;
    Ref<Object> exerciseArea;  // glows while the action button waits
    Picture actionSprite;
    float animTime = 2;  // seconds of the glide
    SCENE_FIELDS(initPos, exercisePos, tpCamPos, checkPoint, exerciseCam, exerciseArea, actionSprite, animTime)

protected:
    void onStart() override;
    virtual void onMachine() = 0;  // her walk, once the machine is started
    AudioSource& machine() const { return props().exerciseMachine; }

private:
    Routine CheckReached();
    void ButtonClicked();
};

}  // namespace bloom
