/*
 * A press on the powder button leads to PickedPowder(), which swaps the powder from table to hand
 * and starts ApplyingPowder(); that ends in sprinkled(). Nothing here starts putBack(), which is
 * left to the derived level.
 */
#include "levels/kit/powder_sprinkle.h"

namespace bloom {

void PowderSprinkle::onStart() {
    instruct("Tap the Powder Button to pick powder.");
    onTheTable(babyCasual, casualTablePos, false);
    generalArms->show();
    offer(powderSprite, &PowderSprinkle::PickedPowder);
}

void PowderSprinkle::PickedPowder() {
    instruct(pressedLine());
    refs().casualButton->hide();
    powderTable->hide();
    powderIK->show();
    powderCasualHand->show();
    generalHandIK->ikActive = true;
    setFlag(refs().casualCam, "body");
    start(ApplyingPowder());
}

// 1.5 s to bring the powder over her, 3 s of shaking, 2 s to set it down.
Routine PowderSprinkle::ApplyingPowder() {
    generalArms->setPosition(powderArmPos->position());
    co_await seconds(1.5F);
    setFlag(powderIK, "sprinkle");
    co_await seconds(3);
    setFlag(powderIK, "sprinkle", false);
    co_await seconds(2);
    sprinkled();
}

Routine PowderSprinkle::putBack() {
    co_await seconds(2);
    powderCasualHand->hide();
    powderTable->show();
    generalHandIK->ikActive = false;
    instruct("Powder sprinkled.");
    // A level that awaits this goes on only after the message has been up for a second.
    co_await seconds(1);
}

}  // namespace bloom
