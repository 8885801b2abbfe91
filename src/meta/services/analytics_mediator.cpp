/*
 * Turns moments of the game into named events and passes them to the Analytics service. Callers go
 * through Instance, which keeps one shared component and makes it when no scene brings one. The
 * level and tutorial events are sent only if wasReady says yes, the house ad events skip that
 * question, and the banner, interstitial, video and rating events ask it but are sent regardless.
 */
#include "meta/services/analytics_mediator.h"

#include "engine/base/log.h"
#include "engine/platform/analytics.h"

namespace bloom {

REGISTER_COMPONENT(Analytics_Mediator)

Analytics_Mediator& Analytics_Mediator::Instance(World& world) {
    // The static reference can outlast a world, so it counts only while it points at a component
    // of the world asked about.
    if (instantiated && Analytics_Mediator_instance && &Analytics_Mediator_instance->world() == &world)
        return *Analytics_Mediator_instance;
    if (const auto found = world.instance<Analytics_Mediator>()) {
        Analytics_Mediator_instance = found;
        instantiated = true;
        return *found;
    }
    log::info("No scene brings an Ads_Mediator; making one");
    Object& home = world.create("Ads_Mediator");
    Analytics_Mediator& made = home.add<Analytics_Mediator>();
    // onCreate marks a copy that came second; such a copy is handed back but does not become the
    // shared one.
    if (made.destroying) {
        log::error("Problem during the creation of Ads_Mediator_instance");
        return made;
    }
    home.keepAcrossScenes();
    Analytics_Mediator_instance = &made;
    instantiated = true;
    return made;
}

void Analytics_Mediator::onCreate() {
    // A second copy leaves before the static reference is touched, so the earlier one stays
    // shared.
    if (world().findAll<Analytics_Mediator>().size() > 1) {
        log::info("Destroying Analytics_Mediator_instance, already exists...");
        destroying = true;
        return object().destroy();
    }
    if (!IsPersistent) return;
    if (!object().parent()) object().keepAcrossScenes();  // under /Services it lives as long as they do
    Analytics_Mediator_instance = this;
    instantiated = true;
}

// Answers for the time before the call: the call that finds the service ready sets the flag but
// still returns false, and the next returns true. Once set, the flag stays and the service is not
// asked again.
bool Analytics_Mediator::wasReady() {
    if (ready) return true;
    const std::string problem = world().service<Analytics>().problem();
    ready = problem.empty();
    if (!ready) log::warning("Analytics cannot be used: {}", problem);
    return false;
}

void Analytics_Mediator::send(const std::string& event, bool withLevelParameter) {
    Analytics::Parameters parameters;
    if (withLevelParameter) parameters["Chapter_ID_0"] = "Level_ID";
    world().service<Analytics>().send(event, parameters);
}

void Analytics_Mediator::LevelStart_Event(int Chapter_ID, int Level_ID) {
    // Chapter 2, level 5 gives "Chapter2Level5Start".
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
void Analytics_Mediator::LevelFail_Event(int /*Level_ID*/) { wasReady(); }

// These go to the service whether or not it said it was ready; each asks it again if it was not.
void Analytics_Mediator::Show_Banner_Ad_Event() {
    wasReady();
    send("Show_Banner", true);
}
void Analytics_Mediator::Show_Interstitial_Ad_Event() {
    wasReady();
    send("Show_Interstitial");
}
void Analytics_Mediator::Show_Interstitial_Ad_Event_Timer() {
    wasReady();
    send("Show_Interstitial_TimeBased", true);
}
void Analytics_Mediator::Show_Rewarded_Video_Ad_Event() {
    wasReady();
    send("Show_Rewarded_Video", true);
}
void Analytics_Mediator::Rated_Yes_Ad_Event() {
    wasReady();
    send("RatingDialogue_YES");
}
void Analytics_Mediator::Rated_No_Ad_Event() {
    wasReady();
    send("RatingDialogue_NO");
}

}  // namespace bloom
