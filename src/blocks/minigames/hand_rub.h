#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace bloom {

using namespace engine;

// Washing hands: they follow the finger over the basin, and rub for as long as the button is held.
class touchModule : public Component {
public:
    OptionalRef<Animator> gameObjectAnimator;
    Ref<Object> swipeButton, taskProgressBar, ladyHandParent;
    Event taskCompleted;
    Ref<Camera> washroomCam;
    Ref<AudioSource> rubbingHandsAudio;
    SCENE_FIELDS(gameObjectAnimator, swipeButton, taskProgressBar, ladyHandParent, taskCompleted, washroomCam,
                 rubbingHandsAudio)
    SCENE_OPERATIONS(clickUnPressed, UpNow)

    void clickUnPressed();  // the button goes down
    void UpNow();

private:
    void onStart() override;
    void onEnable() override { swipeButton->show(); }
    void onUpdate() override;
    void setRubbing(bool rubbing);

    bool pressed = false;
    bool isLerping = true;  // the hands follow the finger
    float yPos = 0;
    float xPos = 0, zPos = 0;      // where the finger meets the basin
    float xValue = 0, zValue = 0;  // that, kept over the basin
};

}  // namespace bloom
