/*
 * Takes the bread through toaster, knife and plate as a chain of listeners, where each pick,
 * engagement or countdown arms the next. The part from knifeMove to the plate runs twice, and
 * `count` tells the rounds apart: it decides how the knife looks and which step the plate calls.
 * secondToastPicked raises it between the rounds. The derived level supplies the start, the hands
 * and what follows once both toasts are down.
 */
#include "levels/kit/toast_making.h"

#include "core/flow/level_conductor.h"
#include "core/interaction/glow.h"
#include "core/services/widgets.h"
#include "engine/physics/collider.h"

namespace bloom {
namespace {

// Where the lever stands, and where the slices wait, in their parents' axes.
constexpr vec3 leverDown{0, -0.092F, -1.136868e-15F}, leverUp{0, -0.016F, -1.136868e-15F};
constexpr vec3 slicesHome{-692.469F, -318.86F, -7.691019F};

}  // namespace

// The pick and engage components are already set when begin() runs; toasterToastsCtrl is filled
// only after it.
void ToastMaking::onStart() {
    _po1untoast = plateUntoasted->get<pickableObject>();
    _po2toasted1 = toasterToast1->get<pickableObject>();
    _po2toasted2 = toasterToast2->get<pickableObject>();
    _po3Knife = knife->get<pickableObject>();
    toasterOn = toaster->get<engageScript>();
    e_plate = plate->get<engageScript>();
    begin();
    plateUntoasted->show();
    light(plateUntoasted, "pickable");
    listen(_po1untoast->_objEvent, &ToastMaking::untoastedPicked);
    toasterToastsCtrl = toasterToast->get<Animator>();
}

void ToastMaking::untoastedPicked() {
    sounds().pickUpSoundPlay();
    plateUntoasted->tag = "Untagged";
    plateUntoasted->get<GlowingMaterial_Setting>().Remove_Glowing();
    instruct(intoToaster);
    light(*toaster, "engage");
    listen(toasterOn->_engageEvent, &ToastMaking::toasterActive);
}

void ToastMaking::toasterActive() {
    if (conductor().HouseBG) conductor().HouseBG->stop();
    toasterToast->show();
    setFlag(toasterToast, "down");
    props().toasterStart->play();
    toasterHandle->setLocalPosition(leverDown);
    untoastedHand->hide();
    cookHands().ikActive = false;
    toaster->get<GlowingMaterial_Setting>().Remove_Glowing();
    timer->show();
    toaster->tag = "Untagged";
    // The countdown alone leads on from here, as the toaster has just lost its tag and its glow.
    listen(timer->get<timerCount>()._timerEvent, &ToastMaking::toasterturnedOff);
}

void ToastMaking::toasterturnedOff() {
    if (conductor().HouseBG) conductor().HouseBG->play();
    props().toasterStart->stop();
    sounds().toasterOffSoundPlay();
    timer->hide();
    toasterHandle->setLocalPosition(leverUp);
    toasterToast->setLocalPosition(slicesHome);
    // Only the first toast is armed here. The second gets its glow, collider and listener in
    // placeToast1, which fixes the order in which they are taken.
    light(toasterToast1, "pickable");
    toasterToast1->get<BoxCollider>().enable();
    listen(_po2toasted1->_objEvent, &ToastMaking::applyButter);
    instruct("Pick one toast and apply butter on it.");
    toasterToastsCtrl->setFlag("up", true);
}

// The knife is picked once, for the first toast. The second round goes straight from the toast's
// pick to knifeMove.
void ToastMaking::applyButter() {
    lidOpenButter->show();
    light(knife, "pickable");
    instruct("Apply Peanut Butter on bread.");
    listen(_po3Knife->_objEvent, &ToastMaking::knifeMove);
}

// Must run before the first spreading unless the scene has set knifeAnim, since knifeMoving plays
// it without a check.
void ToastMaking::takeHisKnife() {
    knifeIK = props().knifeIKLeftFather;
    knifeAnim = knifeIK->get<ClipPlayer>();
}

void ToastMaking::knifeMove() {
    knife->get<GlowingMaterial_Setting>().Remove_Glowing();
    start(knifeMoving());
}

// One round of spreading. The plate can take the toast after 0.5 + 2 + 1 + 1.5 = 5 seconds, and
// the spread shows on the bread after 2.5.
Routine ToastMaking::knifeMoving() {
    instruct("Applying Peanut Butter...");
    co_await seconds(0.5F);
    knifeAnim->play(knifeAnimClip);
    co_await seconds(2);
    butterApplied->show();
    co_await seconds(1);
    if (platingSaidTwice) instruct("Put toast in the plate.");
    if (count == 1)
        knifeButterObj->setLocalScale(knifeButterObj->localScale() / 1.3F);  // less on the knife for the second
    else
        knifeButterObj->hide();
    co_await seconds(1.5F);
    instruct("Put toast in the plate.");
    light(plate, "engage");
    plate->get<BoxCollider>().enable();
    // `count` is read when the listener is added, so it has to be right before the round starts.
    listen(e_plate->_engageEvent, count == 1 ? Step(&ToastMaking::placeToast1) : Step(&ToastMaking::placeToast2));
}

// The plate keeps this listener, so it runs again when the second toast is laid down: the second toast is in her
// hand by then, its pick has hidden it, and arming it again lets nothing pick it.
void ToastMaking::placeToast1() {
    sounds().pickUpSoundPlay();
    // By the time this runs for the second toast, `count` is 2 and the instruction is left out.
    if (count == 1) instruct("Pick the second toast now");
    plate->tag = "Untagged";
    toastedHand1->hide();
    cookHands().rightHandObj = {};
    plate->get<GlowingMaterial_Setting>().Remove_Glowing();
    plateToasted1->show();
    toasterToast1->get<BoxCollider>().disable();
    toasterToast2->get<BoxCollider>().enable();
    light(toasterToast2, "pickable");
    listen(_po2toasted2->_objEvent, &ToastMaking::secondToastPicked);
}

void ToastMaking::secondToastPicked() {
    sounds().pickUpSoundPlay();
    toasterToast2->get<BoxCollider>().disable();
    // Set before knifeMove, because the routine it starts reads `count` to hide the spread on the
    // knife and to choose placeToast2.
    count = 2;
    butterApplied->hide();
    knifeMove();
}

void ToastMaking::placeToast2() {
    plate->tag = "Untagged";
    handKnife->hide();
    toastedHand2->hide();
    butterApplied->hide();  // the spread goes down with its toast, not left floating in the empty hand
    cookHands().ikActive = false;
    plate->get<GlowingMaterial_Setting>().Remove_Glowing();
    plateToasted2->show();
    // Comes last, since whoever overrides it may count on empty hands and both toasts on the
    // plate.
    toastsOnPlate();
}

}  // namespace bloom
