#pragma once

#include "meta/needs/need_meter.h"

namespace bloom {

// The first time a need is half gone, points its bar out. When the player next opens that refill panel, makes a gift
// of gems and leads her to the cheapest refill. It lives on the overlay, beside the panels.
class EnergyTutotial : public Component {
public:
    struct Lesson {
        std::string text;
        int gift = 0;
        Ref<Object> bar, arrow;  // in the tutorial layer, just over the scene's bar
        Ref<Object> panel, cheapestButton, panelBar;
        SCENE_FIELDS(text, gift, bar, arrow, panel, cheapestButton, panelBar)
    };

    Lesson water, food;
    Ref<Object> tutorialParent, explanation, oKBtn;
    Ref<Text> displayText, giftText;
    Ref<Object> fadeScreen, stage, hand;  // the stage lies over the fade screen, where the panels' cards do
    SCENE_FIELDS(water, food, tutorialParent, explanation, oKBtn, displayText, giftText, fadeScreen, stage, hand)
    SCENE_OPERATIONS(OKClicked)

    void teach(Need need) { start(explain(need)); }
    void OKClicked() { tutorialParent->hide(); }

private:
    void onStart() override;
    Routine explain(Need need);
    void awaitPanel(Need need);
    Routine leadToRefill(Need need);
    const Lesson& lessonOf(Need need) const { return need == Need::water ? water : food; }
};

}  // namespace bloom
