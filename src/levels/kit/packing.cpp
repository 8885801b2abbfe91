/*
 * Places the player, arms the case and ties the puzzle's done event to the ending, while the
 * derived level fills in ArrangeItems() and Succeed().
 */
#include "levels/kit/packing.h"

#include "engine/base/log.h"
#include "engine/physics/collider.h"

namespace bloom {

void Packing::begin() {
    rig().setPosition(initPos->position());
    // husbandCam() depends on `husbandArmsCam`, so a derived level has to set that before
    // onStart() runs.
    husbandCam().setRotation(initPos->rotation());
    husbandCam().show();
}

void Packing::onStart() {
    begin();
    armEngage(briefcaseDummy, &Packing::ArrangeItems);
    listen(sortChecker->DoneEvent, &Packing::PackingDone);
}

void Packing::openPuzzle() {
    disarmEngage(briefcaseDummy);
    husbandCam().hide();
    packingLevel->show();
}

void Packing::controlsOff() const {
    fpsCanvas().hide();
    minimap().hide();
}

void Packing::reportSuccess() {
    // exchange() returns the old value, false only the first time, and the flag is already up when
    // succeed() runs.
    if (!std::exchange(reported, true)) succeed();
}

// The first of its boxes is the bed itself; the other is its headboard.
void Packing::bedBoxColliderOff() const { props().bedQueen->get<BoxCollider>().disable(); }

MeshCollider& Packing::queenBed() const { return props().bedQueen->get<MeshCollider>(); }

}  // namespace bloom
