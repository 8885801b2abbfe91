/*
 * Takes her from the end of the phone call to the bed: hanging up starts the walk to
 * `checkPoint2`, arriving there lays her down, and 4.5 seconds later `endingLevel` starts.
 */
#include "levels/kit/calling_husband.h"

namespace bloom {

// The bed stands where this level wants it before anything else starts.
void CallingHusband::onCreate() { props().bedQueen->setPosition(bedPos->position()); }

void CallingHusband::afterCall() {
    hangUp();
    instruct("Lay on the bed and take some rest.");
    walkTo(checkPoint2, &CallingHusband::layingAnimfunc);
}

void CallingHusband::layingAnimfunc() {
    momPosCtrl->enable();
    momPosCtrl->setFlag("bedSleep", true);
    poseUnderParent();
    setFlag(blendModel(), "lay");
    start(layAnim());
}

Routine CallingHusband::layAnim() {
    shoes->show();
    refs().FeetToggling();
    roomCam->show();
    fpsController().hide();
    thirdpersonCam().hide();
    co_await seconds(4.5F);
    start(endingLevel());
}

}  // namespace bloom
