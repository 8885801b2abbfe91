#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// A tween's settings and where it has got to. Copying one gives a tween that runs just the same.
struct Animation_Handler {
    std::string Name;  // labels for whoever sets up the scene
    int ID = 0;
    bool Is_Enable = false;         // it is running
    bool Is_In_Local_Space = true;  // it always works on the local pose
    bool Do_Looping = false;
    bool Is_Invert_Loop = false;     // a loop turns round at each end
    bool Is_Complete_Cycle = false;  // a run goes there and back
    bool open = false;
    int Invert = 1;  // the direction of time
    Curve _Animation_Behaviour{{{0, 0}, {1, 1}}};
    vec3 Ini_Position{0}, Ini_Rotation{0}, Ini_Scale{1};        // the local pose when it was enabled; angles in degrees
    vec3 Final_Position{0}, Final_Rotation{0}, Final_Scale{0};  // written as offsets from the first pose
    float Time_To_Complete = 1;
    float Current_Time = 0;  // 0 to 1
    SCENE_FIELDS(Name, ID, Is_Enable, Is_In_Local_Space, Do_Looping, Is_Invert_Loop, Is_Complete_Cycle, open, Invert,
                 _Animation_Behaviour, Final_Position, Final_Rotation, Final_Scale, Time_To_Complete, Current_Time)
};

struct Data_Copying {
    static Animation_Handler copy_anim_data(const Animation_Handler& handler) { return handler; }
};

// What a tween is for; only a label.
enum class All_Animations { Door = 0, Drawer = 1, Cabinet = 2, Pick_Up = 3 };
SCENE_ENUM(All_Animations, Door, Drawer, Cabinet, Pick_Up)

// Moves, turns and scales a prop between the pose in which it was first shown and a second one.
class Custom_Animator : public Component {
public:
    OptionalRef<Object> Parent;  // it moves below this when it is enabled
    All_Animations Set_Animation = All_Animations::Door;
    Animation_Handler _Animation_Handler;
    Event Action_Event;
    SCENE_FIELDS(Parent, Set_Animation, _Animation_Handler, Action_Event)
    SCENE_OPERATIONS(Open_Anim, Close_Anim, Single_Button_On_OFF, Do_Complete_Cycle, Animation_Complete,
                     Set_TimeToComplete)

    vec3 Out_Pos_Value{0}, Out_Rot_Value{0}, Out_Scale_Value{1};  // the pose of the last frame
    float One_Cycle = 0;                                          // 0.5 once a cycle has turned back

    void Open_Anim();
    void Close_Anim();
    void Single_Button_On_OFF(bool is_Open) { is_Open ? Close_Anim() : Open_Anim(); }
    void Do_Complete_Cycle();
    void Animation_Complete() { Action_Event.invoke(); }
    void Set_TimeToComplete(float i) { _Animation_Handler.Time_To_Complete = i; }
    void Set_Animation_Data();
    void Do_Animation();
    // Each angle the short way round, in degrees.
    static vec3 Smooth_lerp_Angle(vec3 a, vec3 b, float time);

private:
    void onEnable() override;
    void onUpdate() override { Do_Animation(); }
    void reachEnd();

    bool captured = false;
};

}  // namespace bloom
