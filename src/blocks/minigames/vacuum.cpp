#include "blocks/minigames/vacuum.h"

#include <cmath>

#include "core/services/object_references.h"
#include "core/services/sound_bank.h"
#include "core/services/widgets.h"
#include "engine/input/input.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"

namespace bloom {

REGISTER_COMPONENT(VacuumCleaning)
REGISTER_COMPONENT(TrashObjectsMovement)
REGISTER_COMPONENT(MoveToClickPoint)

void VacuumCleaning::onStart() {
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
    const float fill = trashObjects.empty() ? 1 : float(cleaningCount) / float(trashObjects.size());
    progressBarMain->below("Fill").get<Image>().fillAmount = fill;
    progressBarMain->below("Percent").get<Text>().text = std::to_string(std::lrint(fill * 100)) + "%";
    return fill;
}

void VacuumCleaning::CheckCleanCount() {
    ++cleaningCount;
    if (showProgress() < 0.95F) return;
    _doneEvent.invoke();
    world().instance<mainMenuAudio>()->VacuumCleanerStop();
    progressBarMain->hide();
}

void TrashObjectsMovement::onTriggerEnter(Object& other) {
    if (other.tag != "empty" || !std::exchange(notPicked, false)) return;
    get<BoxCollider>().disable();
    if (auto* slurp = tryGet<AudioSource>()) slurp->play();
    world().instance<VacuumCleaning>()->CheckCleanCount();
    object().destroy(3);
}

void TrashObjectsMovement::onUpdate() {
    if (notPicked) return;
    const VacuumCleaning& vacuum = world().instance<VacuumCleaning>();
    object().setPosition(mixClamped(object().position(), vacuum.suction->position(), vacuum.suctionSpeed));
    object().setLocalScale(mixClamped(object().localScale(), vacuum.suction->localScale(), vacuum.suctionSpeed));
}

void MoveToClickPoint::onUpdate() {
    // Until then the pointer is still where the thumb left the stick.
    const Input& input = world().system<Input>();
    touched |= input.pointerPressed();
    if (!touched) return;
    if (const auto hit = world().system<Physics>().raycast(rayCam->screenRay(input.pointer()), 100))
        get<NavigationAgent>().setDestination(hit->point);
}

}  // namespace bloom
