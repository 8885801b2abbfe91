#include "levels/kit/treadmill.h"

#include "blocks/minigames/action_relay.h"
#include "core/interaction/glow.h"
#include "core/player/follow_camera.h"
#include "engine/ui/image.h"

namespace bloom {

void TreadmillWalk::onStart() {
    playFrom(initPos);
    instruct("Go to the treadmill.");
    walkTo(checkPoint, [this] { start(CheckReached()); });
    refs().casualButton->below("Icon").get<Image>().picture = actionSprite;
}

Routine TreadmillWalk::CheckReached() {
    followCamera().get<ThirdPersonCamera>().disable();
    refs().fpsNonDrag->hide();
    co_await glide(refs().thirdPersonCam, tpCamPos, animTime);
    instruct("Press the action button to start exercise machine.");
    refs().casualButton->show();
    exerciseArea->get<GlowingMaterial_Setting>().enable();
    exerciseArea->get<GlowingMaterial_Setting>().Add_Glowing();
    listen(refs().casualScript->get<casualAction>().clickedEvent, &TreadmillWalk::ButtonClicked);
}

void TreadmillWalk::ButtonClicked() {
    refs().casualButton->hide();
    exerciseArea->get<GlowingMaterial_Setting>().Remove_Glowing();
    // Following again, so that the close-up that hides the camera also hides her, and only her twin on the belt shows.
    followCamera().get<ThirdPersonCamera>().enable();
    onMachine();
}

}  // namespace bloom
