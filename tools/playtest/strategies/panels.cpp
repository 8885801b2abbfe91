#include <fmt/core.h>

#include "core/flow/campaign.h"
#include "playtest/strategy.h"

namespace bloom {

// Gets on with the story: collects the award, sits through advertisements, and finds the next chapter on the map.
// It never asks for a video.
class Panels : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const char* button :
             {"Services/AdvertCard/Close", "Services/AdvertCard/Continue", "Overlay/GemOffer/Close",
              "Overlay/PausePanel/Resume", "Overlay/SurpriseBox/Decline", "Overlay/Award/Collect"})
            if (pressShown(button)) return true;
        return world.sceneIndex() == menuScene && leaveMenu();
    }

private:
    bool leaveMenu() {
        const std::string chapter = fmt::format("Chapter{}", chapterOf(world.system<LevelRoad>().frontier()).number);
        if (pressShown("DailyReward/Close") || pressShown("MainMenu/Play")) return true;
        for (const Pressable& shown : session.pressables()) {
            if (shown.handler->object().name == "Start") return pressShown(shown.handler->object());
        }
        return pressShown("Menu/ChapterMap/" + chapter + "/Medallion") || scrollMap();
    }

    bool scrollMap() {
        const Object* scroll = world.top().find("Menu/ChapterMap/Scroll");
        if (!scroll || !session.pointToPress(*scroll)) return false;
        const vec2 screen = session.input().screenSize();
        session.drag(screen * vec2(0.7F, 0.2F), screen * vec2(0.45F, 0.2F));
        return true;
    }
};
REGISTER_STRATEGY(Panels, panels)

}  // namespace bloom
