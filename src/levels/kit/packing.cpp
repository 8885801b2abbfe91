#include "levels/kit/packing.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

void Packing::begin() { playFrom(initPos); }

void Packing::onStart() {
    begin();
    armEngage(briefcaseDummy, &Packing::ArrangeItems);
    listen(sortChecker->DoneEvent, &Packing::PackingDone);
}

// The checker reports a moment after the last thing lands; the lid comes down as it lands.
void Packing::onUpdate() {
    if (!packed && packingLevel->activeInHierarchy() && everythingIn()) PackingDone();
}

void Packing::PackingDone() {
    if (!std::exchange(packed, true)) start(Succeed());
}

bool Packing::everythingIn() const {
    const auto& rows = sortChecker->emptyRows;
    return !rows.empty() &&
           std::ranges::all_of(rows, [](const auto& row) { return SortChecker::IsAllTypeDone(row.emptyObjects); }) &&
           std::ranges::all_of(packingLevel->allBelow<DragObject>(), &DragObject::atRest);
}

void Packing::ArrangeItems() {
    bedAside();
    disarmEngage(briefcaseDummy);
    playerCamera().hide();
    packingLevel->show();
    unpacking();
    controls().hide();
    refs().miniMap->hide();
    log::debug("Called");
}

// The things are packed on the bed, so its colliders must not catch the look ray or the drag.
void Packing::bedAside() const {
    for (const auto& component : props().bedQueen->components())
        if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->disable();
}

}  // namespace bloom
