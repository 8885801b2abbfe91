#include "meta/services/analytics_mediator.h"

#include "engine/base/log.h"
#include "engine/platform/analytics.h"

namespace bloom {

REGISTER_COMPONENT(Analytics_Mediator)

Analytics_Mediator& Analytics_Mediator::Instance(World& world) {
    if (const auto found = world.instance<Analytics_Mediator>()) return *found;
    Object& home = world.create("Ads_Mediator");
    home.keepAcrossScenes();
    return home.add<Analytics_Mediator>();
}

void Analytics_Mediator::onCreate() {
    if (world().instance<Analytics_Mediator>() != this) object().destroy();
}

bool Analytics_Mediator::wasReady() {
    if (ready) return true;
    const std::string problem = world().service<Analytics>().problem();
    ready = problem.empty();
    if (!ready) log::warning("Analytics cannot be used: {}", problem);
    return false;
}

void Analytics_Mediator::send(const std::string& event, bool withLevelParameter) {
    wasReady();
    Analytics::Parameters parameters;
    if (withLevelParameter) parameters["Chapter_ID_0"] = "Level_ID";
    world().service<Analytics>().send(event, parameters);
}

void Analytics_Mediator::LevelStart_Event(int Chapter_ID, int Level_ID) {
    if (wasReady()) send(fmt::format("Chapter{}Level{}Start", Chapter_ID, Level_ID));
}

void Analytics_Mediator::LevelComplete_Event(int Chapter_ID, int Level_ID) {
    if (wasReady()) send(fmt::format("Chapter{}Level{}Completed", Chapter_ID, Level_ID));
}

void Analytics_Mediator::TutorialComplete_Event() {
    if (wasReady()) send("Tutorial_Completed", true);
}

void Analytics_Mediator::InHouseAD_Event() { send("House Ad Clicked"); }
void Analytics_Mediator::InHouseADClosed_Event() { send("House Ad Closed"); }
void Analytics_Mediator::Show_Banner_Ad_Event() { send("Show_Banner", true); }
void Analytics_Mediator::Show_Interstitial_Ad_Event() { send("Show_Interstitial"); }
void Analytics_Mediator::Show_Interstitial_Ad_Event_Timer() { send("Show_Interstitial_TimeBased", true); }
void Analytics_Mediator::Show_Rewarded_Video_Ad_Event() { send("Show_Rewarded_Video", true); }
void Analytics_Mediator::Rated_Yes_Ad_Event() { send("RatingDialogue_YES"); }
void Analytics_Mediator::Rated_No_Ad_Event() { send("RatingDialogue_NO"); }

}  // namespace bloom
