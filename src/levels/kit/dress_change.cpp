#include "levels/kit/dress_change.h"

#include "core/interaction/glow.h"
#include "core/services/widgets.h"
#include "engine/physics/collider.h"
#include "engine/platform/preferences.h"

namespace bloom {

REGISTER_COMPONENT(DressController)
REGISTER_COMPONENT(finalPointScript)

void DressController::onStart() {
    const Preferences& saved = world().service<Preferences>();
    for (const auto& dress : object().children())
        dress->setActive(saved.getInt(wearer->choiceKey + std::to_string(dress->siblingIndex())) == 0);
}

void DressController::TurnOnHandDress(int k) {
    inHand_ = k;
    momHandDresses.at(std::size_t(k))->show();
}

void DressController::ChangeDress() {
    for (int i = 0; i < object().childCount(); ++i)
        world().service<Preferences>().setInt(wearer->choiceKey + std::to_string(i), i == inHand_ ? 1 : 0);
    wearer->wearChosen();
    for (const Ref<Object>& copy : momHandDresses) copy->hide();
}

void finalPointScript::onTriggerEnter(Object& other) {
    if (!other.tryGet<Clothes>()) return;
    reached.invoke();
    object().hide();
}

void DressChange::onStart() {
    begin();
    instruct(dressPickText);
    refs().mainBar->get<progressBarScript>().MaxTime = 6;
    for (const auto& dress : _DC->object().children()) armPick(*dress, &DressChange::dressPicked);
    cupboardDoor->get<GlowingMaterial_Setting>().enable();
}

void DressChange::dressPicked() {
    cupboardDoor->get<GlowingMaterial_Setting>().Remove_Glowing();
    _DC->TurnOnHandDress(refs().currentPickedObject->siblingIndex());
    for (const auto& dress : _DC->object().children()) disarmPick(*dress);
    instruct("Now go to washroom to change the dress. ");
    walkTo(checkPoint, &DressChange::checkPointDone);
}

Routine DressChange::checkPointDone() {
    cutTo(corridorCam);
    refs().husbandArms->hide();
    rig().hide();
    finishInstructions();
    showAt(model(), momPos);
    auto& grip = model().get<IKControl>();
    grip.rightHandObj = momDressIK;
    grip.ikActive = true;
    co_await seconds(0.01F);
    sendTo(model(), dressChangePoint);
    co_await seconds(2);
    refs().mainBar->show();
    model().get<Collider>().enable();
    washroomDoor->play(leftDoorOpen);
    co_await seconds(2);
    washroomDoor->play(leftDoorClose);
    co_await seconds(3);
    _DC->ChangeDress();
    _changed.invoke();
    grip.release();
    finalPoint->show();
    listen(finalPoint->get<finalPointScript>().reached, &DressChange::finalPointReached);
    washroomDoor->play(leftDoorOpen);
    sendTo(model(), finalPoint);
}

void DressChange::finalPointReached() {
    stopWalking(model());
    washroomDoor->play(leftDoorClose);
    _shown.invoke();
    succeedAfter(2);
}

}  // namespace bloom
