#pragma once

#include "engine/animation/animator.h"

namespace bloom {

using namespace engine;

// Each is also the name of an animator state. `Same` leaves the animator as it is.
enum class Player_Animations_Enum {
    Locomotion,
    File_Interacting,
    Communicating,
    Bed_Lay_Down,
    Idle,
    Take_Medication,
    Stay_On_Bed,
    WheelChairSittingIdle,
    Chair_Standup,
    Bed_GetUp,
    Sitting_Down,
    Patient_Laying_Talk,
    Walking_RWS,
    Walking_FWD,
    Same
};
SCENE_ENUM(Player_Animations_Enum, Locomotion, File_Interacting, Communicating, Bed_Lay_Down, Idle, Take_Medication,
           Stay_On_Bed, WheelChairSittingIdle, Chair_Standup, Bed_GetUp, Sitting_Down, Patient_Laying_Talk, Walking_RWS,
           Walking_FWD, Same)

// Plays a character's states by number, beginning with its own or with the one listed for the level.
class Player_Animation_Handler : public Component {
public:
    struct Ini_Level_Anim {
        std::vector<Player_Animations_Enum> Anim_Type;
        SCENE_FIELDS(Anim_Type)
    };

    Player_Animations_Enum Animation_State = Player_Animations_Enum::Idle;
    Ref<Animator> Player_Animator;
    bool is_Init_Depends_On_level = true;  // despite its name: set, it begins with `Animation_State`
    std::vector<Ini_Level_Anim> Level_Strat_Anim;
    SCENE_FIELDS(Animation_State, Player_Animator, is_Init_Depends_On_level, Level_Strat_Anim)
    SCENE_OPERATIONS(Update_Anim_State, Set_Time, Update_Anim_State_Delay)

    void Update_Anim_State(Player_Animations_Enum state);
    void Set_Time(float seconds) { t = seconds; }
    Routine Update_Anim_State_Delay(Player_Animations_Enum Enum_ID);

private:
    void onEnable() override;

    float t = 0;
};

}  // namespace bloom
