#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"

namespace bloom {

using namespace engine;

// The water sinks while the button is held and rises when it is let go. At a depth of 20 the flush is done, and the
// controller hides its own object.
class FlushController : public Component {
public:
    OptionalRef<Object> waterLevel;  // its local y runs from 1.99 down to -20
    Ref<Image> flushFill;
    Event _doneEvent;
    Ref<Object> flushButton;  // the one on the cistern, with an animator and a glow
    Ref<AudioSource> flushSound;
    SCENE_FIELDS(waterLevel, flushFill, _doneEvent, flushButton, flushSound)
    SCENE_OPERATIONS(ButtonPressed, ButtonUnPressed)

    bool pressed = false;

    void ButtonPressed();
    void ButtonUnPressed();
    // Keeps the water within its way: never below the bottom, and under the brim.
    void NormalizeLevel();

private:
    void onStart() override;
    void onUpdate() override;
    void poseButton(bool down);

    OptionalRef<Animator> flushAnimator;
    bool allowFlushSound = true;
};

}  // namespace bloom
