#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

class ThirdPersonCamera;

// What outlives a scene for the controls and the menu kit: `world().system<SharedStatics>()`.
struct SharedStatics : System {
    vec2 Joy_Stick_Input{0};                                                           // each axis -1..1
    vec2 Mouse_Look_Input{0};                                                          // pixels since the last frame
    bool Is_In_Dialog_Mode = false, Is_Level_Complete = false, Is_Level_Fail = false;  // any of them mutes the controls
    // Modes of the template kit; nothing sets them.
    bool Is_Game_Start = false, Is_FPS_Enabled = false, Is_InFixed_Pos = false, Is_Player_Walking = false,
         Is_Player_Crouching = false, Is_Enemy_Found_Player = false, Is_In_Enemy_FOV = false, IsCaseCompleted = false;
    bool Is_Interstitial_Avalible = false;
    int MainCase_ID = 0, Level_ID = 0, Has_Seen_Video = 0;
    int Max_Levels = 0, Max_Cases = 0;
    Ref<Object> Current_Joint_Object;
    Ref<ThirdPersonCamera> followCamera;  // the one that was switched on last
};

// Resets the shared statics when its scene begins.
class StaticVariables : public Component {
public:
    static constexpr const char* Level_Id_String_Pref = "Level_Id_String_Pref";
    static constexpr const char* Case_Id_String_Pref = "SubLevel_Id_String_Pref";
    static constexpr const char* Has_Seen_Video_Once_pref = "Seen_Video_once";
    static constexpr const char* RateUS_NewShow_Pref = "DontShowMeAgain";
    static constexpr const char* RateUsdialog_ShowCounter_Pref = "RateUsdialog_ShowCounter";

    bool Is_Testing = false;
    int Testing_id = 1;
    SCENE_FIELDS(Is_Testing, Testing_id)

    static void Player_Prefs_Ini(World& world);

private:
    void onCreate() override;
};

}  // namespace bloom
