#pragma once

#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Every analytics event of the game has its name here.
class Analytics_Mediator : public Component {
public:
    // Found in the scenes or made on first use, then kept; if the world it lived in has gone, it is looked for again.
    static Analytics_Mediator& Instance(World& world);
    static inline OptionalRef<Analytics_Mediator> Analytics_Mediator_instance;
    static inline bool instantiated = false;
    static inline bool IsPersistent = true;  // it outlives the scenes

    bool destroying = false;  // a second copy, on its way out

    // Levels count from 1 within their chapter. These three are dropped until the service is ready.
    void LevelStart_Event(int Chapter_ID, int Level_ID);
    void LevelComplete_Event(int Chapter_ID, int Level_ID);
    void TutorialComplete_Event();

    void InHouseAD_Event();
    void InHouseADClosed_Event();
    void Show_Banner_Ad_Event();
    void Show_Interstitial_Ad_Event();
    void Show_Interstitial_Ad_Event_Timer();
    void Show_Rewarded_Video_Ad_Event();
    void Rated_Yes_Ad_Event();
    void Rated_No_Ad_Event();
    void LevelFail_Event(int Level_ID);  // sends nothing: only asks the service again if it was not ready

private:
    void onCreate() override;
    void onStart() override { wasReady(); }
    bool wasReady();  // if not, asks the service again
    void send(const std::string& event, bool withLevelParameter = false);

    bool ready = false;
};

}  // namespace bloom
