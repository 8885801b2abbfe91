#pragma once

#include "meta/needs/need_meter.h"

namespace bloom {

// The first time a need is half gone, points its bar out. When the player next opens that refill panel, makes a gift
// of gems and leads her to the cheapest refill. It lives on the overlay, beside the panels.
class EnergyTutotial : public Component, public SceneInstance<EnergyTutotial> {
public:
    // The lesson's own copies of the two bars: the scene's bars stay in their scene.
    Ref<Object> EnergyBarsParent, tutorialParent, arrow, oKBtn, displayTextObj, waterBar, foodBar;
    Ref<Text> displayText, giftText;
    std::string instructionText, instructionTextFood;
    int waterGift = 100, foodGift = 150;
    Ref<Object> waterAlertPanel, foodAlertPanel;
    Ref<Object> stage;  // over the overlay's fade screen, where the panels' cards are
    SCENE_FIELDS(EnergyBarsParent, tutorialParent, arrow, oKBtn, displayTextObj, waterBar, foodBar, displayText,
                 giftText, instructionText, instructionTextFood, waterGift, foodGift, waterAlertPanel, foodAlertPanel,
                 stage)
    SCENE_OPERATIONS(WaterPanelOpened, FoodPanelOpened, WaterPurchased, FoodPurchased, WaterOKClicked, FoodOKClicked)

    void CallWaterTutorial() { start(WaitTutorialInit()); }
    void CallFoodTutorial() { start(WaitTutorialFood()); }
    void WaterPanelOpened() { leadToRefill(Need::water); }
    void FoodPanelOpened() { leadToRefill(Need::food); }
    void WaterPurchased() { start(WPurchasingWait()); }
    void FoodPurchased() { start(FPurchasingWait()); }
    void WaterOKClicked() { putAway(waterBar); }
    void FoodOKClicked() { putAway(foodBar); }

private:
    struct Lesson {
        const std::string& text;
        Object &bar, &panel, &cheapestButton, &panelBar, &optionsParent, &hand;
        int gift;
    };

    void onStart() override;
    Routine WaitTutorialInit() { return explain(Need::water); }
    Routine WaitTutorialFood() { return explain(Need::food); }
    Routine TypeWriterText(Ref<Text> currentTextBox) { return typing(std::move(currentTextBox), Need::water); }
    Routine TypeWriterTextFood(Ref<Text> currentTextBox) { return typing(std::move(currentTextBox), Need::food); }
    Routine WPurchasingWait() { return wrapUp(Need::water); }
    Routine FPurchasingWait() { return wrapUp(Need::food); }

    Routine explain(Need need);
    Routine typing(Ref<Text> currentTextBox, Need need);
    void putAway(Object& bar);
    void awaitPanel(Need need);
    void leadToRefill(Need need);
    Routine wrapUpIfClosed(Need need);
    Routine wrapUp(Need need);
    Lesson lessonOf(Need need) const;
    Object& fadeScreen() const;

    bool highlighted[2] = {false, false};  // by need: the +30 % button stands over the fade screen
};

}  // namespace bloom
