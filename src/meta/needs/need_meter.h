#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

enum class Need { water, food };
SCENE_ENUM(Need, water, food)

// Where the saved game keeps a need.
struct NeedKeys {
    const char *level, *maximum, *started, *tutorialSeen, *giftGiven;
};
const NeedKeys& keysOf(Need need);

// For a level in which she drinks or eats: adds a tenth of the maximum, whether or not the meter is showing.
void raiseNeedByTenth(World& world, Need need);

// Drains a need step by step, within a budget for each level, and shows it. Both sit on the follow camera, so they rest
// during close-ups and in the husband's levels.
class NeedMeter : public Component {
public:
    const Need need;
    int quitStatus = 0;  // 0 until the meter first ran, ever
    float level = 0, maxLevel = 500;
    Ref<Image> fillImage;
    Ref<Object> energyFillBar;              // its Sway runs while the need is low
    std::vector<Ref<Object>> consumeAbles;  // shown only while the meter is
    OptionalRef<Object> UIObject;           // shown with the meter
    Ref<Text> percentage;
    int noOfLevelsToAlert;
    SCENE_FIELDS(maxLevel, fillImage, energyFillBar, consumeAbles, UIObject, percentage, noOfLevelsToAlert)

    int counter = 0;                 // steps taken since the budget was last renewed
    float valueEquivalentTo100 = 0;  // the budget: how many steps a level may take
    bool oneTime = false;            // the next step lets the bars rise instead of setting them

    static NeedMeter* of(World& world, Need need);  // the scene's, showing or not; the puzzle scene has none

    void openRefillPanel();
    void refill(float amount);                    // stores it at once and renews the budget; the bars then rise to it
    void showLevel(float units);                  // on its own bar, while a drink or a snack goes down
    void Resetted();                              // the current drain starts over
    void startAnotherDrain() { start(drain()); }  // beside the current one, after a drink or a snack

protected:
    NeedMeter(Need need, float period, int levelsToAlert)
        : need(need), noOfLevelsToAlert(levelsToAlert), period(period) {}
    void onEnable() override;
    void onStart() override;
    void onDisable() override;
    virtual bool hasRunOut() const = 0;

private:
    Routine drain();
    void showPercentage();
    void store();

    float period;

protected:
    RunningRoutine currentDrain;
};

class DailyConsumeablesModule : public NeedMeter, public SceneInstance<DailyConsumeablesModule> {
public:
    float& waterLevel = level;
    float& waterMaxLevel = maxLevel;
    Ref<Text>& waterPercentage = percentage;
    RunningRoutine& WaterCo = currentDrain;
    SCENE_OPERATIONS(WaterClick)

    DailyConsumeablesModule() : NeedMeter(Need::water, 2, 8) {}
    void WaterClick() { openRefillPanel(); }
    void WaterMeterCall();

private:
    void onStart() override;
    bool hasRunOut() const override { return level < 10; }
};

class DailyConsumableFood : public NeedMeter, public SceneInstance<DailyConsumableFood> {
public:
    float& foodLevel = level;
    float& foodMaxLevel = maxLevel;
    Ref<Text>& foodPercentage = percentage;
    RunningRoutine& FoodCo = currentDrain;
    SCENE_OPERATIONS(FoodClick)

    DailyConsumableFood() : NeedMeter(Need::food, 3, 14) {}
    void FoodClick() { openRefillPanel(); }
    void FoodMeterCall() { startAnotherDrain(); }

private:
    void onDisable() override;
    bool hasRunOut() const override { return level < maxLevel / 10; }
};

}  // namespace bloom
