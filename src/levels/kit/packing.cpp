#include "levels/kit/packing.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

void Packing::begin() { playFrom(initPos); }

void Packing::onStart() {
    begin();
    armEngage(briefcaseDummy, &Packing::ArrangeItems);
    listen(sortChecker->DoneEvent, &Packing::PackingDone);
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
