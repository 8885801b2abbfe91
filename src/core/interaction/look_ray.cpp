#include "core/interaction/look_ray.h"

#include "core/interaction/doors.h"
#include "core/interaction/interactables.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/base/log.h"

namespace bloom {
namespace {

template <class T, void (T::*operation)()>
void use(Object& object) {
    if (T* component = object.tryGet<T>()) (component->*operation)();
}

struct Action {
    std::string_view tag;
    void (*perform)(Object&);
};

constexpr Action actions[] = {{"door", use<doorOpenClose, &doorOpenClose::doorFunc>},
                              {"pickable", use<pickableObject, &pickableObject::activateObject>},
                              {"consumable", use<Consumable, &Consumable::activateObject>},
                              {"fConsumable", use<Consumable, &Consumable::activateObject>},
                              {"cupboard", use<CupboardController, &CupboardController::CupboardAction>},
                              {"interactable", use<interactableObject, &interactableObject::performAction>},
                              {"engage", use<engageScript, &engageScript::engageFunc>}};

const Action* actionFor(std::string_view tag) {
    for (const Action& action : actions)
        if (action.tag == tag) return &action;
    return nullptr;
}

}  // namespace

REGISTER_COMPONENT(raycastModule)
REGISTER_COMPONENT(IndicationNameScript)

bool isActionTag(std::string_view tag) { return actionFor(tag) != nullptr; }

Ref<raycastModule> currentRay(World& world) {
    const auto registry = ReferenceManager::_instance(world);
    return registry ? registry->currentRaycast : Ref<raycastModule>();
}

bool takePress(World& world) {
    const auto ray = currentRay(world);
    return ray && std::exchange(ray->clicked, false);
}

void raycastModule::becomeCurrent() {
    if (const auto registry = world().instance<ReferenceManager>()) registry->currentRaycast = this;
}

void raycastModule::onEnable() {
    clicked = false;  // a press from before a close-up must not act on whatever comes into view after it
    becomeCurrent();
}

void raycastModule::onDisable() {
    usable = nullptr;
    if (actionButton) actionButton->hide();
    if (statusText) statusText->hide();
}

void raycastModule::onUpdate() {
    becomeCurrent();
    const Object& eye = Main_Camera ? *Main_Camera : object();
    _raycastHit = world().system<Physics>().raycast({eye.position(), eye.forward()}, Ray_length, _layerMask);
    Object* seen = _raycastHit ? &_raycastHit->object() : nullptr;
    const Action* action = seen ? actionFor(seen->tag) : nullptr;
    showName(seen);
    actionButton->setActive(action != nullptr);
    usable = action ? seen : nullptr;
    if (!action) {
        clicked = false;
        return;
    }
    if (seen->tag == "door") log::debug("{}", seen->name);
    if (seen->tag == "cupboard") log::debug("cupDoor");
    if (seen->tag == "pickable" && seen->tryGet<pickableObject>()) giveTutorialHint();
    if (!clicked) return;
    if (seen->tag == "cupboard") log::debug("cupDoorin");
    action->perform(*seen);
}

void raycastModule::showName(const Object* seen) {
    const auto* label = seen ? seen->tryGet<IndicationNameScript>() : nullptr;
    const bool named = label != nullptr;
    if (named) statusText->allBelow<Text>().at(0)->text = label->DisplayName;
    statusText->setActive(named);
}

void raycastModule::giveTutorialHint() {
    if (tuts || !_l1 || !_l1->touchHighlight) return;
    if (!dynamic_cast<Component&>(*_l1).object().activeInHierarchy()) return;
    tuts = true;
    _l1->touchHighlight->hide();
    _l1->actionHighlight->show();
    world().instance<InstructionsController>()->ShowInstruction("Now click the action button to collect the slip. ");
}

}  // namespace bloom
