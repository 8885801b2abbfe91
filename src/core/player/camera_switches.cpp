/*
 * Swaps the player's view for a conversation, and moves objects to markers. Showing the
 * conversation's object takes over the view and plays a clip; momCamOff returns the view and hides
 * that object, so the next showing runs the take-over again. The glide advances frame by frame
 * until its position curve reaches 1, while the snap is done in one call.
 */
#include "core/player/camera_switches.h"

#include "core/services/reference_manager.h"
#include "engine/animation/clip_player.h"

namespace bloom {

REGISTER_COMPONENT(momCamSwitcher)

void momCamSwitcher::onEnable() {
    momCamOn();
    play(backward);
}

void momCamSwitcher::fwrMov() { play(forward); }

void momCamSwitcher::play(const Clip& move) {
    auto& animCtrl = get<ClipPlayer>();
    animCtrl.clip = move;
    animCtrl.play(move);
}

void momCamSwitcher::momCamOn() {
    world().instance<ReferenceManager>()->fpsNonDrag->hide();
    momModel->show();
    armCamOff();
}

// fwrMov only plays its clip; the player's view comes back when this is called.
void momCamSwitcher::momCamOff() {
    const auto registry = world().instance<ReferenceManager>();
    registry->fpsNonDrag->show();
    registry->thirdPersonCam->show();
    momModel->hide();
    object().hide();
}

void momCamSwitcher::armCamOff() { world().instance<ReferenceManager>()->thirdPersonCam->hide(); }

// Glides its object to a marker along two curves, and then fires.
class LevelStart_TP_to_FP_Switching : public Component {
public:
    Ref<Object> Target_Pos;
    bool StartOnAwake = false;
    Curve _Curve_Pos{{{0, 0}, {1, 1}}}, _Curve_Rot{{{0, 0}, {1, 1}}};
    float Max_Time = 1;
    Event End_Event;
    SCENE_FIELDS(Target_Pos, StartOnAwake, _Curve_Pos, _Curve_Rot, Max_Time, End_Event)

private:
    void onCreate() override {
        Ini_Pos = object().position();
        Ini_Rot = object().eulerAngles();
    }
    void onUpdate() override {
        if (!StartOnAwake) return;
        // Time is kept as a share of Max_Time, which must be above zero: with 2 seconds, a frame
        // of 0.02 s adds 0.01, so 1 is reached after about 100 frames.
        Current_Time += deltaTime() / Max_Time;
        const float travelled = _Curve_Pos.evaluate(Current_Time);
        object().setPosition(mixClamped(Ini_Pos, Target_Pos->position(), travelled));
        object().setEulerAngles(mixClamped(Ini_Rot, Target_Pos->eulerAngles(), _Curve_Rot.evaluate(Current_Time)));
        if (travelled < 1) return;
        // Cleared before the event goes out, so a listener that sets the flag again is not
        // overruled.
        StartOnAwake = false;
        End_Event.invoke();
    }

    float Current_Time = 0;
    vec3 Ini_Pos{0}, Ini_Rot{0};
};
REGISTER_COMPONENT(LevelStart_TP_to_FP_Switching)

// Snaps an object to a marker when told to.
class Set_TP_NewPosition : public Component {
public:
    Ref<Object> _Object, Target_Trans;
    bool CanInvokeEvent = false;
    Event Action_Event;
    SCENE_FIELDS(_Object, Target_Trans, CanInvokeEvent, Action_Event)
    SCENE_OPERATIONS(Update_Traget_Transform)

    void Update_Traget_Transform() {
        _Object->placeAt(Target_Trans);
        if (CanInvokeEvent) Action_Event.invoke();
    }
};
REGISTER_COMPONENT(Set_TP_NewPosition)

}  // namespace bloom
