/*
 * Moves a prop between two local poses by running a time from 0 to 1 or back and mixing the poses
 * through a curve. Enabling captures the first pose and turns the written offsets into the second.
 * Open_Anim, Close_Anim and Do_Complete_Cycle only set direction and flags; Do_Animation does the
 * moving each frame and hands over to reachEnd once the time leaves the range.
 */
#include "blocks/cutscenes/prop_tween.h"

#include "engine/base/log.h"

namespace bloom {

REGISTER_COMPONENT(Custom_Animator)

void Custom_Animator::onEnable() {
    // Must come before the capture, since the local pose is measured from the parent.
    if (Parent) object().setParent(Parent.get());
    Set_Animation_Data();
}

void Custom_Animator::Set_Animation_Data() {
    Animation_Handler& tween = _Animation_Handler;
    // A door that was hidden while it stood open must still close to where it began.
    if (captured && tween.Current_Time != 0) return;
    const vec3 position = object().localPosition(), rotation = object().localEulerAngles(),
               scale = object().localScale();
    // The offsets stay what they were written as, from wherever the prop stands when it is enabled again.
    tween.Final_Position += position - (captured ? tween.Ini_Position : vec3(0));
    // With an offset of 90, a first angle of 10 gives 100. Enabled again at 30, it becomes 100 +
    // 30 - 10 = 120, still 90 away. This needs the old Ini values, so they are overwritten
    // afterwards.
    tween.Final_Rotation += rotation - (captured ? tween.Ini_Rotation : vec3(0));
    tween.Final_Scale += scale - (captured ? tween.Ini_Scale : vec3(0));
    tween.Ini_Position = position;
    tween.Ini_Rotation = rotation;
    tween.Ini_Scale = scale;
    captured = true;
}

// Here open is the state being left; reachEnd flips it on arrival. Current_Time is not touched, so
// a prop caught halfway carries on from there.
void Custom_Animator::Open_Anim() {
    Action_Event.invoke();
    _Animation_Handler.open = false;
    _Animation_Handler.Is_Enable = true;
    _Animation_Handler.Invert = 1;
    _Animation_Handler.Do_Looping = false;
}

void Custom_Animator::Close_Anim() {
    _Animation_Handler.open = true;
    _Animation_Handler.Is_Enable = true;
    _Animation_Handler.Invert = -1;
    _Animation_Handler.Do_Looping = false;
}

void Custom_Animator::Do_Complete_Cycle() {
    _Animation_Handler.open = false;
    _Animation_Handler.Invert = 1;
    One_Cycle = 0;
    _Animation_Handler.Is_Enable = true;
}

vec3 Custom_Animator::Smooth_lerp_Angle(vec3 a, vec3 b, float time) {
    const float t = clamp01(time);
    // From 350 to 10 the turn is 20, not -340, so halfway is 360.
    const vec3 turn(signedAngle(b.x - a.x), signedAngle(b.y - a.y), signedAngle(b.z - a.z));
    return a + turn * t;
}

void Custom_Animator::Do_Animation() {
    Animation_Handler& tween = _Animation_Handler;
    if (!tween.Is_Enable) return;
    // The lower limit avoids a division by zero: a duration of 0 finishes in a single ordinary
    // frame.
    tween.Current_Time += deltaTime() / std::max(tween.Time_To_Complete, 1e-4F) * float(tween.Invert);
    const float v = tween._Animation_Behaviour.evaluate(tween.Current_Time);
    Out_Pos_Value = mixClamped(tween.Ini_Position, tween.Final_Position, v);
    Out_Rot_Value = Smooth_lerp_Angle(tween.Ini_Rotation, tween.Final_Rotation, v);
    Out_Scale_Value = mixClamped(tween.Ini_Scale, tween.Final_Scale, v);
    object().setLocalPosition(Out_Pos_Value);
    object().setLocalEulerAngles(Out_Rot_Value);
    object().setLocalScale(Out_Scale_Value);
    if (tween.Current_Time < 0 || tween.Current_Time >= 1) reachEnd();
}

void Custom_Animator::reachEnd() {
    Animation_Handler& tween = _Animation_Handler;
    if (tween.Do_Looping) {
        log::debug("00");
        if (tween.Is_Invert_Loop) {
            // Always inwards: after a long frame, one turn may not be enough to get back inside.
            tween.Invert = tween.Current_Time < 0 ? 1 : -1;
            return;
        }
        tween.Current_Time = tween.open ? 0 : 1;
    } else if (tween.Is_Complete_Cycle) {
        log::debug("01");
        // At the far end One_Cycle goes from 0 to 0.5 and Close_Anim runs the prop back; at the
        // near end it is 0.5, and the cycle stops.
        if (One_Cycle >= 0.5F) {
            tween.Is_Enable = false;
            tween.Current_Time = 0;
            One_Cycle = 0;
            return;
        }
        One_Cycle += 0.5F;
        tween.Current_Time = tween.open ? 0 : 1;
    } else {
        tween.open = !tween.open;
        // Drops any overshoot, so the next run starts exactly at an end.
        tween.Current_Time = tween.open ? 1 : 0;
        tween.Is_Enable = false;
        return;
    }
    if (tween.open)
        Open_Anim();
    else
        Close_Anim();
}

}  // namespace bloom
