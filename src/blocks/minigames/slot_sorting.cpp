#include "blocks/minigames/slot_sorting.h"

#include <algorithm>

#include "core/services/reference_manager.h"
#include "engine/physics/collider.h"

namespace bloom {

REGISTER_COMPONENT(CheckObjectStatus)
REGISTER_COMPONENT(SortChecker)
REGISTER_COMPONENT(DragObject)

void SortChecker::onLoad() {
    if (allEmptyObjects.empty())
        for (const auto* slot : object().allBelow<CheckObjectStatus>()) allEmptyObjects.emplace_back(slot->object());
    if (emptyRows.empty() && !allEmptyObjects.empty()) emptyRows.push_back({allEmptyObjects});
}

void SortChecker::ShowEmpty(const Object& dragObject) {
    cancelTimedCalls();
    for (const auto& slot : allEmptyObjects) slot->setActive(slot->get<CheckObjectStatus>().takes(dragObject));
}

void SortChecker::HideEmpty() {
    after(0.1F, [this] {
        for (const auto& slot : allEmptyObjects) slot->hide();
    });
}

bool SortChecker::IsAllTypeDone(const std::vector<Ref<Object>>& slots) {
    return std::ranges::all_of(slots, [](const Object& slot) { return slot.get<CheckObjectStatus>().currentObject; });
}

Routine SortChecker::Checking() {
    if (const auto hints = world().instance<CasualReferences>(); hints && hints->ExampleClassObject)
        hints->ExampleClassObject->hide();
    co_await seconds(0.5F);
    succeeded = !emptyRows.empty() &&
                std::ranges::all_of(emptyRows, [](const auto& row) { return IsAllTypeDone(row.emptyObjects); });
    if (!succeeded || !mouseUp || std::exchange(announced, true)) co_return;
    co_await seconds(0.1F);
    DoneEvent.invoke();
}

void DragObject::onTaken() {
    world().instance<mainMenuAudio>()->ObjectPickSound();
    detectedGameObject = nullptr;
    sortChecker->mouseUp = false;
    sortChecker->ShowEmpty(object());
}

void DragObject::onCarried() {
    float nearest = 1e9F;
    for (const auto& slot : sortChecker->allEmptyObjects) {
        if (!slot->activeSelf() || slot->tag != (TargetTag.empty() ? object().tag : TargetTag)) continue;
        if (const auto miss = brushes(slot); miss && *miss < nearest) {
            nearest = *miss;
            detectedGameObject = slot;
        }
    }
}

void DragObject::onLetGo() {
    sortChecker->mouseUp = true;
    sortChecker->HideEmpty();
    if (detectedGameObject) {
        auto& slot = detectedGameObject->get<CheckObjectStatus>();
        slot.currentObject = true;
        slot.empty = false;
        get<BoxCollider>().disable();
        if (helpingHand) helpingHand->hide();
    }
    glideTo(detectedGameObject ? detectedGameObject->pose() : home);
    checkSoon();
}

void DragObject::onLanded() {
    world().instance<mainMenuAudio>()->UtensilsDropSound();
    checkSoon();
}

void DragObject::checkSoon() {
    after(1, [this] { sortChecker->CheckIt(); });
}

}  // namespace bloom
