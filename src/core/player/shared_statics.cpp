/*
 * Resets state that outlives a scene when the component is created: time runs at normal speed, and
 * flags and stick input are cleared. The ids are left as they were unless testing is on, when the
 * saved ones are loaded and then replaced.
 */
#include "core/player/shared_statics.h"

#include "engine/platform/preferences.h"

namespace bloom {

REGISTER_COMPONENT(StaticVariables)

void StaticVariables::onCreate() {
    auto& statics = world().system<SharedStatics>();
    world().timeScale = 1;
    statics.Current_Joint_Object = nullptr;
    statics.Is_In_Dialog_Mode = statics.Is_Level_Complete = statics.Is_Level_Fail = false;
    statics.Is_InFixed_Pos = statics.Is_FPS_Enabled = statics.Is_Enemy_Found_Player = statics.Is_Player_Crouching =
        false;
    statics.Is_Player_Walking = statics.IsCaseCompleted = statics.Is_Game_Start = false;
    statics.Joy_Stick_Input = vec2(0);
    if (!Is_Testing) return;
    Player_Prefs_Ini(world());
    // This must follow the load, which writes both ids. Testing_id counts from 1, so 1 gives
    // Level_ID 0.
    statics.MainCase_ID = 0;
    statics.Level_ID = Testing_id - 1;
}

void StaticVariables::Player_Prefs_Ini(World& world) {
    auto& preferences = world.service<Preferences>();
    auto& statics = world.system<SharedStatics>();
    for (const char* key : {RateUS_NewShow_Pref, Case_Id_String_Pref, Level_Id_String_Pref})
        if (!preferences.has(key)) preferences.setInt(key, 0);
    statics.MainCase_ID = preferences.getInt(Case_Id_String_Pref);
    statics.Level_ID = preferences.getInt(Level_Id_String_Pref);
    // The key's presence counts, not its value: without it the first call stores 0, and the next
    // gives 1.
    statics.Has_Seen_Video = preferences.has(Has_Seen_Video_Once_pref) ? 1 : 0;
    preferences.setInt(Has_Seen_Video_Once_pref, statics.Has_Seen_Video);
}

}  // namespace bloom
