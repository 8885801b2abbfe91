/*
 * Hands out a conversation one line at a time. Next_Line_In_Dialog plays the speaker's animation
 * state, invokes that side's event and returns the text with its delay and skip flag; showing and
 * timing the line are left to the caller.
 */
#include "extras/alternating_dialogue.h"

#include "engine/animation/animator.h"

namespace bloom {

REGISTER_COMPONENT(Dialog_Partner_Anim_Handler)
REGISTER_COMPONENT(Dialog_System_Manager)

void Dialog_Partner_Anim_Handler::Update_Anim_State(Partner_Animations Set_This_Anim) {
    Animation_State = Set_This_Anim;
    Partner_Animator->play(Anim_Bool_Id.at(std::size_t(Set_This_Anim)));
}

This_Dialog_Data Dialog_System_Class::Next_Line_In_Dialog() {
    // An empty list ends at the first call. The index stays past the end, so each further call
    // plays the end states and invokes the completion event again.
    if (Current_Dialog_Index >= _Single_Dialog.size()) {
        Is_Dialog_Complete = true;
        _Player_Animation_Handler->Update_Anim_State(Player_Dialog_End_Anim);
        _Dialog_Partner_Anim_Handler->Update_Anim_State(Partner_End_Anim);
        Dialog_End_Event();
        return {"End_Dialog"};
    }
    const Single_Dialog& exchange = _Single_Dialog[Current_Dialog_Index];
    // Flips the flag but tests its old value: the first call gives the partner's line of exchange
    // 0, the second the player's, and only the latter moves the index on.
    if (std::exchange(Is_Player_Communicating, !Is_Player_Communicating)) {
        _Dialog_Partner_Anim_Handler->Update_Anim_State(exchange.Partner_Anim);
        exchange.Partner_Action_Event.invoke();
        return {exchange.Other_Dialog, exchange.OtherDelay, exchange.Partner_SkipNext};
    }
    ++Current_Dialog_Index;
    _Player_Animation_Handler->Update_Anim_State(exchange.Player_Anim);
    exchange.Player_Action_Event.invoke();
    return {exchange.Player_Dialog, exchange.PlayerDelay, exchange.Player_SkipNext};
}

}  // namespace bloom
