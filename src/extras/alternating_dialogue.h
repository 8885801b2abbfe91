// An older model of conversation, in which the partner and the player take turns. The game's own chats do not use it.
#pragma once

#include "core/player/animation_handler.h"

namespace bloom {

enum class Partner_Animations { Idle, Walking, File_Interacting, Communicating, WriteSitting };
SCENE_ENUM(Partner_Animations, Idle, Walking, File_Interacting, Communicating, WriteSitting)

class Dialog_Partner_Anim_Handler : public Component {
public:
    Partner_Animations Animation_State{};
    Ref<Animator> Partner_Animator;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "File_Interacting", "Communicating", "WriteSitting"};
    SCENE_FIELDS(Animation_State, Partner_Animator, Anim_Bool_Id)
    SCENE_OPERATIONS(Update_Anim_State)

    void Update_Anim_State(Partner_Animations state);

private:
    void onStart() override { Update_Anim_State(Animation_State); }
};

// One exchange: the partner's line, then the player's.
struct Single_Dialog {
    std::string Other_Dialog, Player_Dialog;
    Partner_Animations Partner_Anim{};
    Player_Animations_Enum Player_Anim{};
    float OtherDelay = 0, PlayerDelay = 0;
    Event Partner_Action_Event, Player_Action_Event;
    bool Partner_SkipNext = false, Player_SkipNext = false;
    SCENE_FIELDS(Other_Dialog, Player_Dialog, Partner_Anim, Player_Anim, OtherDelay, PlayerDelay, Partner_Action_Event,
                 Player_Action_Event, Partner_SkipNext, Player_SkipNext)
};

struct This_Dialog_Data {
    std::string Talking;
    float Delay = 0;
    bool SkipNext = false;
};

struct Dialog_System_Class {
    Ref<Player_Animation_Handler> _Player_Animation_Handler;
    Player_Animations_Enum Player_Dialog_End_Anim{};
    Partner_Animations Partner_End_Anim{};
    std::vector<Single_Dialog> _Single_Dialog;
    Event Dialog_Completed_Action_Event;
    SCENE_FIELDS(_Player_Animation_Handler, Player_Dialog_End_Anim, Partner_End_Anim, _Single_Dialog,
                 Dialog_Completed_Action_Event)

    Ref<Dialog_Partner_Anim_Handler> _Dialog_Partner_Anim_Handler;
    bool Is_Dialog_Complete = false, partnerIsNext = true;
    std::size_t Current_Dialog_Index = 0;

    This_Dialog_Data Next_Line_In_Dialog();  // "End_Dialog" after the last
    void Dialog_End_Event() const { Dialog_Completed_Action_Event.invoke(); }
};

// Goes on the partner, beside the handler of its animations.
class Dialog_System_Manager : public Component {
public:
    Dialog_System_Class Level_Dialogs;
    SCENE_FIELDS(Level_Dialogs)

private:
    void onStart() override { Level_Dialogs._Dialog_Partner_Anim_Handler = get<Dialog_Partner_Anim_Handler>(); }
};

}  // namespace bloom
