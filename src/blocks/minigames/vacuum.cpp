/*
 * Moves a vacuum cleaner to where the pointer is, draws in the litter that its trigger meets, and
 * shows the share collected on a bar. A piece of litter marks itself as picked on contact, reports
 * to the cleaner of its world, and from then on flies to the suction object until it is destroyed.
 * The cleaner counts these reports against the size of its list, so the list has to match the
 * litter in the scene for the percentage to be true.
 */
#include "blocks/minigames/vacuum.h"

#include <cmath>

#include "core/services/object_references.h"
#include "core/services/sound_bank.h"
#include "core/services/widgets.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace bloom {

REGISTER_COMPONENT(VacuumCleaning)
REGISTER_COMPONENT(TrashObjectsMovement)
REGISTER_COMPONENT(MoveToClickPoint)

VacuumCleaning* VacuumCleaning::_instance(World& world) {
    // Instance is static and so shared by all worlds; one left from another world is looked up
    // anew.
    if (!Instance || &Instance->world() != &world) Instance = world.instance<VacuumCleaning>();
    return Instance.get();
}

void VacuumCleaning::onStart() {
    numberOfDirtObjects = int(trashObjects.size());
    progressBarMain = world().instance<ObjectReferences>()->progressBarMain;
    // Here the bar follows the litter, not the clock.
    if (auto* timed = progressBarMain->tryGet<progressBarScript>()) timed->disable();
    progressBarMain->show();
    showProgress();
    world().instance<mainMenuAudio>()->VacuumCleanerPlay();
}

void VacuumCleaning::onUpdate() {
    const bool moving = glm::length(get<NavigationAgent>().velocity()) > 1e-5F;
    world().instance<mainMenuAudio>()->vacuumCleanerSound->volume = moving ? 0.7F : 0.3F;
}

float VacuumCleaning::showProgress() {
    // With nothing to clean the bar is full, which also avoids dividing by zero.
    const float fill = numberOfDirtObjects == 0 ? 1 : float(cleaningCount) / float(numberOfDirtObjects);
    progressBarMain->below("Fill").get<Image>().fillAmount = fill;
    // For example 1 of 8 pieces is 12.5 and shows 12, while 3 of 8 is 37.5 and shows 38.
    a = std::lrint(fill * 100);  // halves to the even one
    log::debug("clean {}", a);
    progressBarMain->below("Percent").get<Text>().text = std::to_string(a) + "%";
    return fill;
}

void VacuumCleaning::CheckCleanCount() {
    ++cleaningCount;
    // Of 20 pieces both the 19th and the 20th get past this, so listeners must bear being called
    // more than once.
    if (showProgress() < 0.95F) return;
    _doneEvent.invoke();
    world().instance<mainMenuAudio>()->VacuumCleanerStop();
    progressBarMain->hide();
}

void TrashObjectsMovement::onTriggerEnter(Object& other) {
    // The tag is tested first, so that touching something else does not use up the one pick.
    if (other.tag != "empty" || !std::exchange(notPicked, false)) return;
    get<BoxCollider>().disable();
    if (auto* slurp = tryGet<AudioSource>()) slurp->play();
    VacuumCleaning::_instance(world())->CheckCleanCount();
    // Destroyed late, so that the sound can play and onUpdate can draw the piece in.
    object().destroy(3);
}

void TrashObjectsMovement::onStart() {
    if (const auto* vacuum = VacuumCleaning::_instance(world())) {
        suctionArea = vacuum->suction;
        suctionSpeed = vacuum->suctionSpeed;
    }
}

void TrashObjectsMovement::onUpdate() {
    if (notPicked || !suctionArea) return;
    // A share of what is left, not of the whole way: at 0.3 a piece has 0.7, 0.49, then 0.343 of
    // it to go. It counts frames, so a higher frame rate pulls faster.
    object().setPosition(mixClamped(object().position(), suctionArea->position(), suctionSpeed));
    object().setLocalScale(mixClamped(object().localScale(), suctionArea->localScale(), suctionSpeed));
}

void MoveToClickPoint::onUpdate() {
    // Until then the pointer is still where the thumb left the stick.
    const Input& input = world().system<Input>();
    // Once set this stays set, so after the first press the agent follows the pointer each frame,
    // pressed or not.
    touched |= input.pointerPressed();
    if (!touched) return;
    if (const auto hit = world().system<Physics>().raycast(rayCam->screenRay(input.pointer()), 100))
        get<NavigationAgent>().setDestination(hit->point);
}

}  // namespace bloom
