/*
 * Turns touches into the shared stick and look values, and times footsteps by them. The look field
 * holds a frame's drag, Controller_Marger copies it together with the stick, and the field clears
 * it in its late update. During a dialog or once a level has ended, zeros are written instead.
 */
#include "core/player/controls.h"

#include "core/player/shared_statics.h"
#include "engine/base/errors.h"

namespace bloom {

REGISTER_COMPONENT(FixedTouchField)
REGISTER_COMPONENT(FixedButton)
REGISTER_COMPONENT(MoveStick)
REGISTER_COMPONENT(Controller_Marger)

void FixedTouchField::onPress(const Touch& touch) {
    Pressed = true;
    PointerId = touch.id;
    PointerOld = touch.position;
}

void FixedTouchField::onDrag(const Touch& touch) {
    if (Pressed && touch.id == PointerId) TouchDist = touch.position - std::exchange(PointerOld, touch.position);
}

void FixedTouchField::onRelease(const Touch& touch) {
    if (touch.id != PointerId) return;
    // Counts the last stretch before the finger lifted. This must precede clearing Pressed, since
    // onDrag ignores an unpressed field.
    if (touch.phase == TouchPhase::ended && touch.position != PointerOld) onDrag(touch);
    Pressed = false;
}

void FixedTouchField::onDisable() {
    world().system<SharedStatics>().Mouse_Look_Input = TouchDist = vec2(0);
    Pressed = false;
}

void MoveStick::onDisable() {
    Stick::onDisable();
    world().system<SharedStatics>().Joy_Stick_Input = vec2(0);
}

void Controller_Marger::onLoad() {
    if (m_FootstepSounds.size() < 2) throw ContentError("m_FootstepSounds needs at least two sounds");
}

void Controller_Marger::onUpdate() {
    auto& statics = world().system<SharedStatics>();
    // Runs ahead of the early return, so that the stop is still noticed after a dialog has zeroed
    // the stick.
    keepCadence(statics.Joy_Stick_Input != vec2(0));
    if (statics.Is_In_Dialog_Mode || statics.Is_Level_Complete || statics.Is_Level_Fail) return Reset_Controll_Data();
    statics.Joy_Stick_Input = Move_Joy_Stick->value();
    statics.Mouse_Look_Input = _FixedTouchField->TouchDist;
}

void Controller_Marger::keepCadence(bool walking) {
    const bool stopped = std::exchange(oneTime, walking) && !walking;
    if (walking) curent_Length += deltaTime();
    if (stopped || (walking && curent_Length >= footStep_Length)) {
        PlayFootStepAudio();
        curent_Length = 0;
    }
    if (stopped && WC_AudioSource) WC_AudioSource->object().hide();
}

void Controller_Marger::Reset_Controll_Data() {
    auto& statics = world().system<SharedStatics>();
    Move_Joy_Stick->Reset_Dir();
    statics.Joy_Stick_Input = statics.Mouse_Look_Input = vec2(0);
}

void Controller_Marger::PlayFootStepAudio() {
    m_AudioSource->clip = nextFootstep(m_FootstepSounds, world().random());
    m_AudioSource->playOnce(m_AudioSource->clip);
}

const SoundClip& nextFootstep(std::vector<SoundClip>& clips, Random& random) {
    // With clips A, B, C and a draw of 2 the order becomes C, B, A. C plays, and the next draw
    // skips index 0, so C cannot follow itself.
    std::swap(clips.front(), clips[std::size_t(random.range(1, int(clips.size())))]);
    return clips.front();
}

}  // namespace bloom
