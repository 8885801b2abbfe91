/*
 * Teaches each need in two parts that may lie far apart. explain() waits for a quiet moment, moves
 * a copy of the bar onto the tutorial, types the text and leaves the OK button to put it all away.
 * The next opening of that need's panel runs leadToRefill(), which gives the gems and lifts the
 * cheapest button over the fade screen until wrapUp() puts it back. Saved flags carry the state
 * between sessions, and highlighted tells whether a wrap-up is still due.
 */
#include "meta/needs/need_tutorial.h"

#include <fmt/core.h>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/platform/preferences.h"
#include "engine/ui/button.h"
#include "meta/economy/wallet.h"

namespace bloom {

REGISTER_COMPONENT(EnergyTutotial)

// The panels, their +30 % buttons, the hand and the fade screen are the overlay's.
EnergyTutotial::Lesson EnergyTutotial::lessonOf(Need need) const {
    const PersistentCanvas& overlay = world().instance<PersistentCanvas>();
    // The values follow the order of Lesson's fields. Six of them are plain Object references, so
    // a swapped pair would still compile.
    if (need == Need::water)
        return {instructionText,         waterBar,
                waterAlertPanel,         *overlay.waterIncrease30Btn,
                *overlay.waterBarParent, *overlay.waterOptionsParent,
                *overlay.handWater30,    waterGift};
    return {instructionTextFood,    foodBar,
            foodAlertPanel,         *overlay.foodIncrease30Btn,
            *overlay.foodBarParent, *overlay.foodOptionsParent,
            *overlay.handFood30,    foodGift};
}

Object& EnergyTutotial::fadeScreen() const { return world().instance<PersistentCanvas>()->persisCanvasFadeScreen; }

void EnergyTutotial::onStart() {
    // A lesson seen earlier may have left its gift unclaimed, so the panel is listened for again;
    // awaitPanel() drops the needs whose gift was given.
    for (const Need need : {Need::water, Need::food})
        if (world().service<Preferences>().getInt(keysOf(need).tutorialSeen) != 0) awaitPanel(need);
}

Routine EnergyTutotial::explain(Need need) {
    // Comes before the waiting, so that a panel opened before the lesson gets its turn still leads
    // to the gift.
    awaitPanel(need);
    if (need == Need::water) world().instance<PersistentCanvas>()->skipButton->hide();
    co_await seconds(1);
    // One lesson at a time, and only while the bar is there to be pointed at.
    const auto mayBegin = [this, need] {
        const NeedMeter* meter = NeedMeter::of(world(), need);
        if (!meter || !meter->running()) return false;
        const GamePlayManager& conductor = world().instance<GamePlayManager>();
        return !conductor.panelOn && !conductor.movingOn() && !tutorialParent->activeSelf() &&
               !fadeScreen().activeSelf();
    };
    while (!mayBegin()) co_await nextFrame();

    // From the passed test to tutorialParent->show() nothing waits. A pause in between would let
    // the other need's lesson pass the same test and start on top of this one.
    const Lesson lesson = lessonOf(need);
    lesson.bar.setParent(tutorialParent.get(), false);
    lesson.bar.setSiblingIndex(0);
    arrow->hide();
    displayTextObj->hide();
    oKBtn->hide();
    // The water lesson's wrapUp() switches this image off.
    if (need == Need::food) tutorialParent->get<Image>().setEnabled(true);
    tutorialParent->show();
    co_await realSeconds(0.5F);
    arrow->setParent(&lesson.bar, false);
    arrow->show();
    displayTextObj->show();
    start(need == Need::water ? TypeWriterText(displayText) : TypeWriterTextFood(displayText));
}

Routine EnergyTutotial::typing(Ref<Text> currentTextBox, Need need) {
    currentTextBox->text = lessonOf(need).text;
    for (currentTextBox->shownLetters = 0; currentTextBox->shownLetters < currentTextBox->letterCount();
         ++currentTextBox->shownLetters)
        co_await nextFrame();
    oKBtn->show();
    oKBtn->get<Button>().onClick.add(
        this, need == Need::water ? &EnergyTutotial::WaterOKClicked : &EnergyTutotial::FoodOKClicked);
}

void EnergyTutotial::putAway(Object& bar) {
    bar.setParent(EnergyBarsParent.get(), false);
    // The arrow has hung on the bar since explain(), so it would travel along with it if it were
    // not hidden itself.
    for (Object* each : {oKBtn.get(), displayTextObj.get(), tutorialParent.get(), arrow.get()}) each->hide();
}

void EnergyTutotial::awaitPanel(Need need) {
    if (world().service<Preferences>().getInt(keysOf(need).giftGiven) != 0) return;
    PersistentCanvas& overlay = world().instance<PersistentCanvas>();
    Event& opened = need == Need::water ? overlay._waterTutEvent : overlay._foodTutEvent;
    // Both onStart() and explain() may come here for the same need; clearing first leaves one
    // handler, and so one gift for an opening.
    opened.clear();
    opened.add(this, need == Need::water ? &EnergyTutotial::WaterPanelOpened : &EnergyTutotial::FoodPanelOpened);
}

void EnergyTutotial::leadToRefill(Need need) {
    const Lesson lesson = lessonOf(need);
    // Saved before the gems and the staging, so a level that ends midway does not promise the gift
    // again at the next start.
    world().service<Preferences>().setInt(keysOf(need).giftGiven, 1);
    world().instance<CoinsManager>()->addAtOnce(lesson.gift);
    giftText->text = fmt::format("A gift of {} gems! Try a refill.", lesson.gift);

    fadeScreen().show();
    for (Object* lifted : {&lesson.panelBar, &lesson.cheapestButton}) {
        lifted->setParent(stage.get(), false);
        // Each goes to the front of the list in turn, so the button ends at index 0 and the bar at
        // 1. wrapUp() uses the same order on the way back.
        lifted->setSiblingIndex(0);
    }
    lesson.hand.show();
    displayTextObj->hide();
    arrow->hide();
    highlighted[int(need)] = true;
    start(wrapUpIfClosed(need));
}

// Should the panel close without the purchase (the level may end first), the screen is not left dark.
Routine EnergyTutotial::wrapUpIfClosed(Need need) {
    const Lesson lesson = lessonOf(need);
    // The first look comes a frame after the event, when the panel has had time to become active.
    // The loop also ends when a purchase has cleared the flag, and then the wrap-up is already
    // under way.
    do co_await nextFrame();
    while (lesson.panel.activeSelf() && highlighted[int(need)]);
    if (highlighted[int(need)]) co_await wrapUp(need);
}

Routine EnergyTutotial::wrapUp(Need need) {
    const Lesson lesson = lessonOf(need);
    // Cleared before the first wait, so that wrapUpIfClosed() does not start a second wrap-up
    // beside this one.
    highlighted[int(need)] = false;
    lesson.hand.hide();
    co_await realSeconds(1);
    for (Object* lifted : {&lesson.panelBar, &lesson.cheapestButton}) {
        lifted->setParent(&lesson.optionsParent, false);
        lifted->setSiblingIndex(0);
    }
    arrow->hide();
    if (need == Need::water) {
        tutorialParent->get<Image>().setEnabled(false);
    } else {
        tutorialParent->hide();
        PersistentCanvas& overlay = world().instance<PersistentCanvas>();
        overlay.showInstructionLine(true);
        const NeedMeter* meter = NeedMeter::of(world(), need);
        if (meter && meter->running()) overlay.skipButton->show();  // not over a close-up, where the needs rest
    }
    co_await realSeconds(1);
    // Last of all, because a waiting lesson takes the hidden fade screen as its sign to begin.
    fadeScreen().hide();
}

}  // namespace bloom
