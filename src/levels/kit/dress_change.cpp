/*
 * Runs a change of clothes from the wardrobe to the washroom and out again, with the outfit's
 * number linking the steps. Picking an outfit shows its carried copy, the checkpoint hands over
 * from the player to a model that walks in, and the clothes change before the door opens again.
 * The choice is kept in the preferences as one flag per outfit, which the wardrobe reads back when
 * it starts. The walk out ends in a trigger that calls back into the level.
 */
#include "levels/kit/dress_change.h"

#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/player/event_helpers.h"
#include "core/services/widgets.h"
#include "engine/base/log.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"

namespace bloom {

namespace {
constexpr float doorwaySeconds = 3;    // the most that she takes to come round to the front of the door
constexpr float doorwayReach = 0.15F;  // metres: near enough to turn through it
}  // namespace

REGISTER_COMPONENT(DressController)
REGISTER_COMPONENT(FatherDressController)
REGISTER_COMPONENT(finalPointScript)
REGISTER_COMPONENT(FinalPointFather)

void WardrobeController::onStart() {
    const Preferences& saved = world().service<Preferences>();
    // With flags 0, 1, 0 the first and third outfits hang on the rail and the second does not.
    // This runs only at the start, so a later `ChangeDress` leaves the rail as it is.
    for (int i = 0; i < std::ssize(items); ++i) items[std::size_t(i)]->setActive(saved.getInt(key(i)) == 0);
    DressNow();
}

void WardrobeController::DressNow() {
    const Preferences& saved = world().service<Preferences>();
    for (int i = 0; i < std::ssize(dressMaterials); ++i)
        if (saved.getInt(key(i)) == 1) wear(dressMaterials[std::size_t(i)]);
}

void WardrobeController::TurnOnHandDress(int k) {
    // `TurnOffHandDress` and `ChangeDress` work on the number remembered here, so it has to be set
    // before either is called.
    l = k;
    carried().at(std::size_t(k))->show();
}

void WardrobeController::TurnOffHandDress() { carried().at(std::size_t(l))->hide(); }

void WardrobeController::ChangeDress() {
    Preferences& saved = world().service<Preferences>();
    // Clearing every flag first leaves a single outfit marked as worn: with three outfits and `l`
    // at 2, the flags end as 0, 0, 1.
    for (int i = 0; i < std::ssize(dressMaterials); ++i) saved.setInt(key(i), 0);
    saved.setInt(key(l), 1);
    changed();
    wear(dressMaterials.at(std::size_t(l)));
    for (const Ref<Object>& copy : carried()) copy->hide();
}

void FatherDressController::wear(const std::string& outfit) {
    fatherModel->wear(outfit);
    if (fatherModelLay) fatherModelLay->wear(outfit);
}

void FatherDressController::changed() { log::error("aaa {}", world().service<Preferences>().getInt(key(l))); }

void FinalPoint::onTriggerEnter(Object& other) {
    // Others may cross the trigger without ending the walk; it hides itself once the right one has
    // come.
    if (other.tag != walker_) return;
    log::info("reached");
    ldc->finalPointReached();
    object().hide();
}

void DressChange::onStart() {
    begin();
    instruct(dressPickText);
    listen(checkPoint->get<checkPointScript>()._checkEvent, &DressChange::checkPointDone);
    refs().mainBar->get<progressBarScript>().MaxTime = 6;
    DressController->show();
    _DC = DressController->get<WardrobeController>();
    for (const auto& dress : DressController->children()) {
        refs().pickableFunc(*dress);
        listen(dress->get<pickableObject>()._objEvent, &DressChange::dressPicked);
    }
    cupboardDoor->get<GlowingMaterial_Setting>().enable();
}

void DressChange::dressPicked() {
    pickedFromWardrobe();
    log::info("aasfrrr");
    // The event does not say which outfit was taken, so the number comes from the picked object.
    // It must index both the carried copies and `dressMaterials`.
    _DC->TurnOnHandDress(refs().currentPickedObject->get<Object_IDAssigner>().Object_ID);
    instruct("Now go to washroom to change the dress. ");
    checkPoint->show();
    for (const auto& dress : DressController->children()) disarmPick(*dress);
}

void DressChange::checkPointDone() {
    corridorCam->show();
    thirdPersonCam->hide();
    refs().thirdPerson->hide();
    fpsController->hide();
    atTheWashroom();
    start(waitForDressChange());
}

Routine DressChange::waitForDressChange() {
    co_await seconds(0.01F);
    // The door opens as she comes up to it, and she walks through it square, so that what she carries clears its
    // frame; it shuts behind her.
    washroomDoor->play(leftDoorOpen);
    if (doorway) {
        sendTo(model(), *doorway);
        // The distance is measured on the floor, leaving height out: a gap of 0.06 by 0.08 metres
        // counts as 0.1, which is within reach even if the marker sits higher.
        const auto away = [&] {
            const vec3 gap = doorway->position() - model().position();
            return glm::length(vec2(gap.x, gap.z));
        };
        // The time limit lets the level go on when she cannot get near enough to the doorway.
        for (float waited = 0; waited < doorwaySeconds && away() > doorwayReach; waited += deltaTime())
            co_await nextFrame();
    }
    sendTo(model(), dressChangePoint);
    co_await seconds(2);
    refs().mainBar->show();
    modelCollider().enable();
    co_await seconds(2);
    washroomDoor->play(leftDoorClose);
    // The door gets three seconds to shut before the clothes change and `_changed` fires.
    co_await seconds(3);
    _DC->ChangeDress();
    _changed.invoke();
    modelIK().disable();
    finalPoint->show();
    washroomDoor->play(leftDoorOpen);
    // The routine ends without waiting for her to arrive; `FinalPoint` picks up from there through
    // `finalPointReached`.
    model().get<NavigationAgent>().setDestination(finalPoint->position());
}

void DressChange::finalPointReached() {
    stopWalking(model());
    washroomDoor->play(leftDoorClose);
    _shown.invoke();
    start(successWait());
}

Routine DressChange::successWait() {
    co_await seconds(2);
    _instance<GamePlayManager>()->Success();
}

}  // namespace bloom
