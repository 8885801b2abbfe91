// A walk on the treadmill: she goes to the machine, the camera glides to a view of it, and the on-screen action button
// starts it. What happens on the belt is each level's own.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class casualAction;

class TreadmillWalk : public LevelScript {
public:
    Ref<Object> initPos, exercisePos, tpCamPos, checkPoint, exerciseCam;
    Ref<Object> exerciseArea;            // glows while the action button waits
    OptionalRef<checkPointScript> _cps;  // where the trigger path starts the walk at once
    Picture actionSprite;
    SCENE_FIELDS(initPos, exercisePos, tpCamPos, checkPoint, exerciseCam, exerciseArea, _cps, actionSprite)
    SCENE_OPERATIONS(exerciseMachineDetected)

    // She has stepped into the treadmill's trigger: she may get on it at once.
    void exerciseMachineDetected();

protected:
    void onStart() override;
    virtual void hideTheButton() { casualButton->hide(); }
    virtual void onMachine() = 0;  // her walk, once the machine is started
    AudioSource& machine() const { return exerciseMachine; }

    Ref<Object> momModel, thirdPerson, thirdPersonCam, casualButton;
    Ref<casualAction> casualScript;
    Ref<AudioSource> exerciseMachine;
    float animTime = 2, elapsedTime = 0;  // of the glide, which is never run twice

private:
    void CheckPointReached();
    Routine CheckReached();
    void ButtonClicked();
};

// A trigger at the treadmill that tells the level each time she steps into it.
class exercisePlayerDetect : public Component {
public:
    Ref<TreadmillWalk> exerciseLevel;
    SCENE_FIELDS(exerciseLevel)

private:
    void onTriggerEnter(Object& other) override;
};

}  // namespace bloom
