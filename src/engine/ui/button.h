#pragma once

#include "engine/audio/sound_clip.h"
#include "engine/ui/widget.h"

namespace engine {

// Sinks under a finger and clicks when the finger lifts from it. Disabled, it lets touches through.
class Button : public TouchHandler {
public:
    Event onClick, onDown, onUp;
    bool interactable = true;  // off: it still stops touches, but does nothing
    SoundClip sound;
    float pressedScale = 0.93F;  // 1 for a button with no face, such as a whole screen that takes a tap
    SCENE_FIELDS_AFTER(TouchHandler, onClick, onDown, onUp, interactable, sound, pressedScale)

    bool held() const { return held_; }
    float shownScale() const;  // on top of the object's own, and only to the eye

    void onPress(const Touch& touch) override;
    void onRelease(const Touch& touch) override;
    void onTap() override;

private:
    bool held_ = false;
    double changedAt_ = -1;
};

}  // namespace engine
