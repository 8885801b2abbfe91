#include "blocks/cutscenes/prop_tween.h"

namespace bloom {

REGISTER_COMPONENT(Custom_Animator)

void Custom_Animator::onEnable() {
    if (Parent) object().setParent(Parent.get());
    // A door that was hidden while it stood open must still close to where it began.
    if (std::exchange(captured, true) && _Animation_Handler.Current_Time != 0) return;
    Ini_Position = object().localPosition();
    Ini_Rotation = object().localEulerAngles();
    Ini_Scale = object().localScale();
}

void Custom_Animator::run(int direction) {
    _Animation_Handler.open = direction < 0;
    _Animation_Handler.Is_Enable = true;
    _Animation_Handler.Invert = direction;
}

void Custom_Animator::Open_Anim() {
    Action_Event.invoke();
    run(1);
    _Animation_Handler.Do_Looping = false;
}

void Custom_Animator::Close_Anim() {
    run(-1);
    _Animation_Handler.Do_Looping = false;
}

void Custom_Animator::Do_Complete_Cycle() {
    run(1);
    turnedBack = false;
}

void Custom_Animator::onUpdate() {
    Animation_Handler& tween = _Animation_Handler;
    if (!tween.Is_Enable) return;
    tween.Current_Time += deltaTime() / std::max(tween.Time_To_Complete, 1e-4F) * float(tween.Invert);
    const float along = clamp01(tween._Animation_Behaviour.evaluate(tween.Current_Time));
    const vec3 by = tween.Final_Rotation;
    object().setLocalPosition(Ini_Position + tween.Final_Position * along);
    object().setLocalEulerAngles(Ini_Rotation + vec3(signedAngle(by.x), signedAngle(by.y), signedAngle(by.z)) * along);
    object().setLocalScale(Ini_Scale + tween.Final_Scale * along);
    if (tween.Current_Time < 0 || tween.Current_Time >= 1) reachEnd();
}

void Custom_Animator::reachEnd() {
    Animation_Handler& tween = _Animation_Handler;
    if (tween.Do_Looping && tween.Is_Invert_Loop) {
        // Always inwards: after a long frame, one short step may not be enough to get back inside.
        tween.Invert = tween.Current_Time < 0 ? 1 : -1;
    } else if (tween.Do_Looping || (tween.Is_Complete_Cycle && !turnedBack)) {
        turnedBack = turnedBack || !tween.Do_Looping;
        tween.Current_Time = tween.open ? 0 : 1;
        Single_Button_On_OFF(!tween.open);
    } else {
        if (!tween.Is_Complete_Cycle) tween.open = !tween.open;
        tween.Current_Time = tween.open && !tween.Is_Complete_Cycle ? 1 : 0;
        tween.Is_Enable = turnedBack = false;
    }
}

}  // namespace bloom
