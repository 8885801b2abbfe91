#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// A tween's settings and where it has got to. Copying one gives a tween that runs just the same.
struct Animation_Handler {
    bool Is_Enable = false;  // it is running
    bool Do_Looping = false;
    bool Is_Invert_Loop = false;     // a loop turns round at each end
    bool Is_Complete_Cycle = false;  // a run goes there and back
    bool open = false;
    int Invert = 1;  // the direction of time
    Curve _Animation_Behaviour{{{0, 0}, {1, 1}}};
    vec3 Final_Position{0}, Final_Rotation{0}, Final_Scale{0};  // added to the first pose
    float Time_To_Complete = 1;
    float Current_Time = 0;  // 0 to 1
    SCENE_FIELDS(Is_Enable, Do_Looping, Is_Invert_Loop, Is_Complete_Cycle, open, Invert, _Animation_Behaviour,
                 Final_Position, Final_Rotation, Final_Scale, Time_To_Complete, Current_Time)
};

// Moves, turns and scales a prop between the pose in which it was first shown and a second one.
class Custom_Animator : public Component {
public:
    OptionalRef<Object> Parent;  // it moves below this when it is enabled
    Animation_Handler _Animation_Handler;
    Event Action_Event;
    SCENE_FIELDS(Parent, _Animation_Handler, Action_Event)
    SCENE_OPERATIONS(Open_Anim, Close_Anim, Single_Button_On_OFF, Do_Complete_Cycle, Animation_Complete,
                     Set_TimeToComplete)

    void Open_Anim();
    void Close_Anim();
    void Single_Button_On_OFF(bool is_Open) { is_Open ? Close_Anim() : Open_Anim(); }
    void Do_Complete_Cycle();
    void Animation_Complete() { Action_Event.invoke(); }
    void Set_TimeToComplete(float seconds) { _Animation_Handler.Time_To_Complete = seconds; }

private:
    void onEnable() override;
    void onUpdate() override;
    void run(int direction);
    void reachEnd();

    vec3 Ini_Position{0}, Ini_Rotation{0}, Ini_Scale{1};
    bool captured = false, turnedBack = false;
};

}  // namespace bloom
