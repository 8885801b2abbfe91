// From fingers to the two shared inputs that every character and camera reads.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/stick.h"

namespace bloom {

using namespace engine;

// The area that is dragged to look around. It follows its own finger, whatever the others do.
class FixedTouchField : public TouchHandler {
public:
    vec2 TouchDist{0};  // pixels in this frame
    bool Pressed = false;
    bool CanToch = true;

    void onPress(const Touch& touch) override;
    void onDrag(const Touch& touch) override;
    void onRelease(const Touch& touch) override;

private:
    void onLateUpdate() override { TouchDist = vec2(0); }
    void onDisable() override;

    int PointerId = 0;
    vec2 PointerOld{0};
};

class FixedButton : public TouchHandler {
public:
    bool Pressed = false;

    void onPress(const Touch&) override { Pressed = true; }
    void onRelease(const Touch&) override { Pressed = false; }
};

// A stick that stops the player when it is hidden.
class MoveStick : public Stick {
public:
    void Reset_Dir() { recentre(); }

private:
    void onDisable() override;
};

// Copies the stick and the look drag into the shared statics, and plays the footsteps.
class Controller_Marger : public Component {
public:
    Ref<MoveStick> Move_Joy_Stick;
    OptionalRef<FixedButton> Jump_Button;  // nobody jumps
    Ref<FixedTouchField> _FixedTouchField;
    std::vector<SoundClip> m_FootstepSounds;
    Ref<AudioSource> m_AudioSource;
    OptionalRef<AudioSource> WC_AudioSource;  // its object is hidden when the player stops
    float footStep_Length = 0.4F;
    SCENE_FIELDS(Move_Joy_Stick, Jump_Button, _FixedTouchField, m_FootstepSounds, m_AudioSource, WC_AudioSource,
                 footStep_Length)
    SCENE_OPERATIONS(Reset_Controll_Data, PlayFootStepAudio)

    void Reset_Controll_Data();
    void PlayFootStepAudio();

private:
    void onLoad() override;
    void onUpdate() override;
    void keepCadence(bool walking);

    float curent_Length = 0;
    bool oneTime = false;
};

// Any of at least two clips but the one played last, which is kept at the front.
const SoundClip& nextFootstep(std::vector<SoundClip>& clips, Random& random);

}  // namespace bloom
