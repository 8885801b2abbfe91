/*
 * Small scene components that hide, show or switch objects and fire events. They act when their
 * object is shown, when the player enters a trigger, or when a scene operation is called. They
 * share no state with one another; the two timed screens have only the hiding routine in common.
 */
#include "core/player/event_helpers.h"

#include "engine/animation/clip_player.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

REGISTER_COMPONENT(InvokeEvent)
REGISTER_COMPONENT(Object_IDAssigner)

static Routine hideAfter(Ref<Object> object, float duration) {
    // The Ref was passed by value, so the routine keeps its own copy across the wait, after the
    // caller has returned.
    co_await seconds(duration);
    object->hide();
}

class fadeScreenScript : public Component {
public:
    OptionalRef<ClipPlayer> fadeCtrl;  // not played: the screen hides itself
    Clip fadeAnimation;
    OptionalRef<Object> fadeIn;
    SCENE_FIELDS(fadeCtrl, fadeAnimation, fadeIn)

private:
    void onEnable() override { start(hideAfter(object(), 2)); }
    void onStart() override {
        if (fadeIn) fadeIn->hide();
    }
};
REGISTER_COMPONENT(fadeScreenScript)

class congratsScript : public Component {
    void onEnable() override { start(hideAfter(object(), 5)); }
};
REGISTER_COMPONENT(congratsScript)

class turningOffScript : public Component {
public:
    std::vector<Ref<Object>> offObjects;
    SCENE_FIELDS(offObjects)

private:
    void onEnable() override {
        for (const auto& other : offObjects)
            if (other) other->hide();
    }
};
REGISTER_COMPONENT(turningOffScript)

class InvokeWithDelay : public Component {
public:
    float DelayTime = 0;
    bool Is_OnStart = false;
    Event _event;
    SCENE_FIELDS(DelayTime, Is_OnStart, _event)
    SCENE_OPERATIONS(Invoke_Delay)

    void Invoke_Delay() { _event.invoke(); }

private:
    void onEnable() override {
        // DelayTime counts only on this path; Invoke_Delay called as a scene operation fires at
        // once.
        if (Is_OnStart) after(DelayTime, [this] { Invoke_Delay(); });
    }
};
REGISTER_COMPONENT(InvokeWithDelay)

// Fires when it is shown, or once when the player walks in.
class Event_Invoke_Behaviour : public Component {
public:
    bool Is_Invoke_At_Strat = false;
    Event Action_Event;
    SCENE_FIELDS(Is_Invoke_At_Strat, Action_Event)
    SCENE_OPERATIONS(Invoke_Event)

    void Invoke_Event() {
        log::debug("Invoking = {}", object().name);
        Action_Event.invoke();
    }

private:
    void onEnable() override {
        // Repeats at every showing and leaves the collider on, so a walk-in can still fire the
        // event afterwards.
        if (Is_Invoke_At_Strat) Invoke_Event();
    }
    void onTriggerEnter(Object& other) override {
        if (other.tag != "Player") return;
        // Switched off before the event goes out, so walking in again does not fire it twice.
        // Nothing in this class switches it back on.
        get<Collider>().disable();
        Invoke_Event();
    }
};
REGISTER_COMPONENT(Event_Invoke_Behaviour)

struct Intrection_UI_Class {
    bool Is_Button_ON = false;
    Ref<Object> Button_Object;
    SCENE_FIELDS(Is_Button_ON, Button_Object)
};

class Intrection_UI_Button_Handler : public Component {
public:
    std::vector<Intrection_UI_Class> Set_Button_Intrection;
    SCENE_FIELDS(Set_Button_Intrection)
    SCENE_OPERATIONS(Activate_Buttons, Deactivate_Buttons)

    void Activate_Buttons() {
        // An entry whose flag is off is hidden, not skipped, so the list decides both states.
        for (const auto& entry : Set_Button_Intrection) entry.Button_Object->setActive(entry.Is_Button_ON);
    }
    void Deactivate_Buttons() {}

private:
    void onEnable() override { Activate_Buttons(); }
};
REGISTER_COMPONENT(Intrection_UI_Button_Handler)

class tabAnimationEnd : public Component {
public:
    Ref<Object> tabletToSpawn;
    SCENE_FIELDS(tabletToSpawn)
    SCENE_OPERATIONS(spawnTablet)

    void spawnTablet() {
        tabletToSpawn->show();
        object().hide();
    }
};
REGISTER_COMPONENT(tabAnimationEnd)

class Switcher : public Component {
public:
    Ref<Object> bodyCtrl, faceCtrl;
    bool switchTo = false;
    SCENE_FIELDS(bodyCtrl, faceCtrl, switchTo)
    SCENE_OPERATIONS(switching)

    void switching() {
        // The old value picks the side and the flag flips for the next call. Starting from false,
        // the first call shows the face and hides the body, and the second does the reverse.
        const bool toBody = std::exchange(switchTo, !switchTo);
        bodyCtrl->setActive(toBody);
        faceCtrl->setActive(!toBody);
    }

private:
    // Touches only the face: the body and switchTo stay as they were.
    void onEnable() override { faceCtrl->show(); }
};
REGISTER_COMPONENT(Switcher)

}  // namespace bloom
