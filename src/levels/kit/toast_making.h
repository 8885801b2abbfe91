// Toast in the kitchen: the bread goes into the toaster, a countdown runs, and the two toasts come out to be spread
// with peanut butter, one knife for both, and laid on a plate. Whoever makes them, and what happens to the plate,
// differs.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class ToastMaking : public LevelScript {
public:
    Ref<Object> initPos, timer;
    Ref<Object> plateUntoasted, untoastedHand;  // the bread, and the bread in hand
    Ref<Object> toaster, toasterHandle;         // the place for the bread, and its lever
    Ref<Object> toasterToast, toasterToast1, toasterToast2, toastedHand1, toastedHand2;
    Ref<Object> lidOpenButter, knife, handKnife, knifeButterObj, butterApplied;
    Ref<Object> plate, plateToasted1, plateToasted2;
    OptionalRef<ClipPlayer> knifeAnim;  // the strokes of the spread: set here, or by takeHisKnife
    Clip knifeAnimClip;
    SCENE_FIELDS(initPos, timer, plateUntoasted, untoastedHand, toaster, toasterHandle, toasterToast, toasterToast1,
                 toasterToast2, toastedHand1, toastedHand2, lidOpenButter, knife, handKnife, knifeButterObj,
                 butterApplied, plate, plateToasted1, plateToasted2, knifeAnim, knifeAnimClip)

protected:
    virtual void begin() = 0;                  // the player stands at `initPos`, and is told to make breakfast
    virtual IKControl& cookHands() const = 0;  // of whoever makes the toast
    virtual void toastsOnPlate() = 0;          // both toasts lie on the plate, and nothing is in hand
    std::string intoToaster = "Put it into the toaster.";
    bool platingSaidTwice = true;  // "Put toast in the plate." while the spread settles, and again at the plate
    // David's knife hand is his knife's grip, and the spread's strokes are its own clip player.
    void takeHisKnife();
    Ref<Object> knifeIK;

    // What each step listens to, taken from the things themselves as the level starts.
    Ref<pickableObject> _po1untoast, _po2toasted1, _po2toasted2, _po3Knife;
    Ref<engageScript> toasterOn, e_plate;
    Ref<Animator> toasterToastsCtrl;

private:
    void onStart() override;
    void untoastedPicked();
    void toasterActive();
    void toasterturnedOff();
    void applyButter();
    void knifeMove();
    Routine knifeMoving();
    void placeToast1();
    void secondToastPicked();
    void placeToast2();

    int count = 1;  // which toast is being spread
};

}  // namespace bloom
