// An older model of conversation, in which the partner and the player take turns. The game's own chats do not use it.
#pragma once

#include "core/player/animation_handler.h"
#include "engine/render/picture.h"

namespace bloom {

enum class Partner_Animations { Idle, Walking, File_Interacting, Communicating, WriteSitting };
SCENE_ENUM(Partner_Animations, Idle, Walking, File_Interacting, Communicating, WriteSitting)

class Dialog_Partner_Anim_Handler : public Component {
public:
    Partner_Animations Animation_State{};
    Ref<Animator> Partner_Animator;
    std::vector<std::string> Anim_Bool_Id{"Idle", "Walking", "File_Interacting", "Communicating", "WriteSitting"};
    SCENE_FIELDS(Animation_State, Partner_Animator, Anim_Bool_Id)

    // By its name in the list of states, or, as a scene calls it, by its place in that list.
    void Update_Anim_State(Partner_Animations Set_This_Anim);
    void Update_Anim_State(int Set_This_Anim) { Update_Anim_State(Partner_Animations(Set_This_Anim)); }

    void sceneOperations(Operations& sceneOperations_) override {
        Component::sceneOperations(sceneOperations_);
        sceneOperations_.add("Update_Anim_State", static_cast<void (Dialog_Partner_Anim_Handler::*)(int)>(
                                                      &Dialog_Partner_Anim_Handler::Update_Anim_State));
    }

private:
    void onStart() override { Update_Anim_State(Animation_State); }
};

// One exchange: the partner's line, then the player's.
struct Single_Dialog {
    std::string Other_Dialog, Player_Dialog;
    Partner_Animations Partner_Anim{};
    Player_Animations_Enum Player_Anim{};
    float OtherDelay = 0, PlayerDelay = 0;
    std::string Partner_Event_Purpose, Player_Event_Purpose;  // what each event is for, for whoever sets it up
    Event Partner_Action_Event, Player_Action_Event;
    bool Partner_SkipNext = false, Player_SkipNext = false;
    SCENE_FIELDS(Other_Dialog, Player_Dialog, Partner_Anim, Player_Anim, OtherDelay, PlayerDelay, Partner_Event_Purpose,
                 Player_Event_Purpose, Partner_Action_Event, Player_Action_Event, Partner_SkipNext, Player_SkipNext)
};

struct This_Dialog_Data {
    std::string Talking;
    float Delay = 0;
    bool SkipNext = false;
};

struct Dialog_System_Class {
    Picture PlayerImage, OtherImage;  // portraits, for a box that would show the lines
    Ref<Player_Animation_Handler> _Player_Animation_Handler;
    // The states at the start are kept for whoever sets it up; those at the end are played.
    Player_Animations_Enum Player_Dialog_Start_Anim{}, Player_Dialog_End_Anim{};
    Partner_Animations Partner_Start_Anim{}, Partner_End_Anim{};
    std::vector<Single_Dialog> _Single_Dialog;
    std::string Event_Purpose;
    Event Dialog_Completed_Action_Event;
    SCENE_FIELDS(PlayerImage, OtherImage, _Player_Animation_Handler, Player_Dialog_Start_Anim, Partner_Start_Anim,
                 Player_Dialog_End_Anim, Partner_End_Anim, _Single_Dialog, Event_Purpose, Dialog_Completed_Action_Event)

    Ref<Dialog_Partner_Anim_Handler> _Dialog_Partner_Anim_Handler;
    bool Is_Dialog_Complete = false;
    bool Is_Player_Communicating = true;  // the partner's line of this exchange is next
    std::size_t Current_Dialog_Index = 0;

    This_Dialog_Data Next_Line_In_Dialog();  // "End_Dialog" after the last
    void Dialog_End_Event() const { Dialog_Completed_Action_Event.invoke(); }
};

// Goes on the partner, beside the handler of its animations.
class Dialog_System_Manager : public Component {
public:
    // Settings that nothing reads: whether and when a conversation could end a level, and whether the camera would
    // need to be put back.
    bool Can_Complete_level = false;
    int Which_Case_Can_Complete = 0, Which_Level_Can_Complete = 0;
    bool Do_Cam_need_Reset = false;
    Dialog_System_Class Level_Dialogs;
    SCENE_FIELDS(Can_Complete_level, Which_Case_Can_Complete, Which_Level_Can_Complete, Do_Cam_need_Reset,
                 Level_Dialogs)

private:
    void onStart() override { Level_Dialogs._Dialog_Partner_Anim_Handler = get<Dialog_Partner_Anim_Handler>(); }
};

}  // namespace bloom
