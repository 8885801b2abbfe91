#include "blocks/minigames/slot_sorting.h"

#include <algorithm>

#include "core/services/reference_manager.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

REGISTER_COMPONENT(CheckObjectStatus)
REGISTER_COMPONENT(SortChecker)
REGISTER_COMPONENT(DragObject)

// The last thing handled in a step decides; nothing changes when a thing leaves. A thing of its kind that is only
// passing over it, or that lies in the next slot and overlaps this one, does not fill it: only the one let go into it.
void CheckObjectStatus::onTriggerStay(Object& other) {
    const auto* piece = other.tryGet<DragObject>();
    if (other.tag == kind() && piece && (piece->held() || piece->detectedGameObject.get() != &object())) return;
    // Nor does a thing of another kind empty it. Let go over the wrong slot it goes home, so it only ever touches one
    // in passing, carried or gliding, or from where it lies nearby: a slot filled already would forget its own thing,
    // whose box is off by then, and the puzzle could never end.
    if (other.tag != kind() && piece) return;
    currentObject = empty = false;
    if (other.tag == kind()) {
        log::debug("Same Tag");
        currentObject = true;
        // Let go in its slot, it stays there for good.
        if (const auto* checker = SortChecker::_instance(world()); checker && checker->mouseUp)
            if (auto* box = other.tryGet<BoxCollider>()) box->disable();
    } else {
        log::debug("empty true");
        empty = true;
    }
}

SortChecker* SortChecker::_instance(World& world) {
    if (!Instance || &Instance->world() != &world) Instance = world.instance<SortChecker>();
    return Instance.get();
}

void SortChecker::onLoad() {
    if (allEmptyObjects.empty())
        for (const auto* slot : object().allBelow<CheckObjectStatus>()) allEmptyObjects.emplace_back(slot->object());
    if (emptyRows.empty() && !allEmptyObjects.empty()) emptyRows.push_back({allEmptyObjects, {}});
}

void SortChecker::ShowEmpty(const Object& dragObject) {
    cancelTimedCalls();
    for (const auto& slot : allEmptyObjects) {
        if (!slot->get<CheckObjectStatus>().empty) continue;
        const bool itsKind = slot->tag == dragObject.tag;
        slot->setActive(itsKind);
        slot->get<BoxCollider>().setEnabled(itsKind);
    }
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
    for (i = 0; i < int(emptyRows.size()); ++i) {
        if (!IsAllTypeDone(emptyRows[std::size_t(i)].emptyObjects)) {
            log::debug("Not Done");
            succeeded = false;
            co_return;
        }
        log::debug("All Done");
        succeeded = true;
    }
    if (succeeded && mouseUp) start(Done());
}

Routine SortChecker::Done() {
    co_await seconds(0.1F);
    DoneEvent.invoke();
}

void DragObject::onTaken() {
    world().instance<mainMenuAudio>()->ObjectPickSound();
    sortChecker->mouseUp = false;
    sortChecker->ShowEmpty(object());
}

void DragObject::onTriggerStay(Object& other) {
    if (const auto* slot = other.tryGet<CheckObjectStatus>(); slot && slot->empty && other.tag == targetTag())
        detect(other);
}

void DragObject::detect(Object& slot) {
    checkEmpty = slot.get<CheckObjectStatus>().empty;
    detectedGameObject = slot;
    mayBeNew = true;
}

// As the player sees it: a piece drawn over a shown slot of its kind is in it, even where the slant of the view holds
// the two apart in depth.
void DragObject::onCarried() {
    sortChecker->mouseUp = false;
    float nearest = 1e9F;
    Object* seen = nullptr;
    for (const auto& slot : sortChecker->allEmptyObjects) {
        if (!slot->activeSelf() || slot->tag != targetTag() || !slot->get<CheckObjectStatus>().empty) continue;
        if (const auto miss = brushes(slot); miss && *miss < nearest) {
            nearest = *miss;
            seen = slot.get();
        }
    }
    if (seen) detect(*seen);
}

void DragObject::onLetGo() {
    sortChecker->mouseUp = true;
    sortChecker->HideEmpty();
    if (mayBeNew) {
        if (helpingHand) helpingHand->hide();
        mayBeNew = false;
        originalPos = false;
        // It is in its slot from now on, which no other thing may take meanwhile.
        auto& slot = detectedGameObject->get<CheckObjectStatus>();
        slot.currentObject = true;
        slot.empty = false;
        get<BoxCollider>().disable();
        glideTo(detectedGameObject->pose());
    } else {
        originalPos = true;
        glideTo(home());
    }
    checkSoon();
}

void DragObject::onLanded() {
    object().setPose(originalPos ? home() : detectedGameObject->pose());
    world().instance<mainMenuAudio>()->UtensilsDropSound();
    checkSoon();
}

void DragObject::checkSoon() {
    after(1, [this] { sortChecker->CheckIt(); });
}

}  // namespace bloom
