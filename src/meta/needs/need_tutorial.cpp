#include "meta/needs/need_tutorial.h"

#include <fmt/core.h>

#include "core/flow/level_conductor.h"
#include "core/overlay/overlay.h"
#include "engine/platform/preferences.h"
#include "meta/economy/wallet.h"

namespace bloom {

REGISTER_COMPONENT(EnergyTutotial)

void EnergyTutotial::onStart() {
    for (const Need need : {Need::water, Need::food})
        if (world().service<Preferences>().getInt(keysOf(need).tutorialSeen) != 0) awaitPanel(need);
}

Routine EnergyTutotial::explain(Need need) {
    awaitPanel(need);
    if (need == Need::water) world().instance<PersistentCanvas>()->skipButton->hide();
    co_await seconds(1);
    // One lesson at a time, and only while the bar is there to be pointed at.
    const auto mayBegin = [this, need] {
        const NeedMeter* meter = NeedMeter::of(world(), need);
        if (!meter || !meter->running()) return false;
        const GamePlayManager& conductor = world().instance<GamePlayManager>();
        return !conductor.panelOn && !conductor.movingOn() && !tutorialParent->activeSelf() &&
               !fadeScreen->activeSelf();
    };
    while (!mayBegin()) co_await nextFrame();

    const Lesson& lesson = lessonOf(need);
    for (const Lesson* each : {&water, &food}) {
        each->bar->setActive(each == &lesson);
        each->arrow->hide();
    }
    explanation->hide();
    oKBtn->hide();
    tutorialParent->show();
    co_await realSeconds(0.5F);
    lesson.arrow->show();
    explanation->show();
    displayText->text = lesson.text;
    for (displayText->shownLetters = 0; displayText->shownLetters < displayText->letterCount();
         ++displayText->shownLetters)
        co_await nextFrame();
    oKBtn->show();
}

void EnergyTutotial::awaitPanel(Need need) {
    if (world().service<Preferences>().getInt(keysOf(need).giftGiven) != 0) return;
    PersistentCanvas& overlay = world().instance<PersistentCanvas>();
    Event& opened = need == Need::water ? overlay._waterTutEvent : overlay._foodTutEvent;
    opened.clear();
    opened.add(this, [this, need] { start(leadToRefill(need)); });
}

Routine EnergyTutotial::leadToRefill(Need need) {
    const Lesson& lesson = lessonOf(need);
    world().service<Preferences>().setInt(keysOf(need).giftGiven, 1);
    world().instance<CoinsManager>()->addAtOnce(lesson.gift);
    giftText->text = fmt::format("A gift of {} gems! Try a refill.", lesson.gift);

    Object& card = *lesson.cheapestButton->parent();
    const auto lift = [&lesson](Object& to) {
        for (Object* lifted : {lesson.panelBar.get(), lesson.cheapestButton.get()}) {
            lifted->setParent(&to, false);
            lifted->setSiblingIndex(0);
        }
    };
    lift(stage);
    hand->show();
    fadeScreen->show();

    // The panel closes itself after the purchase, and is closed for her if the level ends first.
    do co_await nextFrame();
    while (lesson.panel->activeSelf());
    hand->hide();
    co_await realSeconds(1);
    lift(card);
    const NeedMeter* meter = NeedMeter::of(world(), need);
    if (need == Need::food && meter && meter->running()) world().instance<PersistentCanvas>()->skipButton->show();
    fadeScreen->hide();
}

}  // namespace bloom
