/*
 * Takes the player from the sink's tap to a button press, then moves the hands to the soap and
 * back in a timed routine before the rubbing is left to the touch module. The hands' animator is
 * the shared state: it is held at speed 0, run at 1.5 for the soap, held again, and disabled at
 * the end. The level finishes when the touch module reports its task completed.
 */
#include "blocks/minigames/action_relay.h"
#include "blocks/minigames/hand_rub.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Clean hands before the bath: the tap, a pump of soap, and a good long rub under the water.
class Level35_HandWash : public LevelScript {
public:
    Ref<Object> initPos, handWashPosSoap, handWashPosStart, washroomSinkTap, ladyHands, washroomCam, swipeButton;
    Ref<Object> tapParticles, handWashBasin, sinkHandDetect, starParticles, handCollisionDetector;
    // elapsedTime is the clock for both glides in ApplyingSoap, and animTime is the length of each
    // in seconds.
    float elapsedTime = 0, animTime = 0.5F;
    Ref<AudioSource> runningBasin;
    SCENE_FIELDS(initPos, handWashPosSoap, handWashPosStart, washroomSinkTap, ladyHands, washroomCam, swipeButton,
                 tapParticles, handWashBasin, sinkHandDetect, starParticles, handCollisionDetector, elapsedTime,
                 animTime, runningBasin)

private:
    Animator& soaping() const { return ladyHands->get<Animator>(); }
    Object& _touchModule() const { return refs().touchModule; }
    casualAction& casualActionN() const { return refs().casualScript->get<casualAction>(); }

    void onStart() override {
        refs().diaperUpper->show();
        playFrom(initPos);
        instruct("Wash your hands in the washroom sink.");
        armEngage(washroomSinkTap, &Level35_HandWash::tapPressed);
        handWashBasin->show();
    }

    void tapPressed() {
        listen(casualActionN().clickedEvent, &Level35_HandWash::SoapStart);
        refs().casualButton->show();
        tapParticles->show();
        runningBasin->play();
        instruct("Tap to start washing hands.");
        disarmEngage(washroomSinkTap);
        cutTo(washroomCam);
        ladyHands->show();
        // Speed 0 holds the hands in their pose until SoapStart sets them going.
        soaping().speed = 0;
    }

    void SoapStart() {
        refs().casualButton->hide();
        soaping().speed = 1.5F;
        start(ApplyingSoap());
        instruct("Keep swiping on screen to wash hands.");
    }

    // Each glide stops a frame short of its marker, and the next starts from there.
    Routine ApplyingSoap() {
        // The test comes before the division, so an animTime of 0 skips the glide instead of
        // dividing by zero. With 0.5, a frame at 0.25 s puts the hands halfway, since 0.25 / 0.5 =
        // 0.5.
        for (; elapsedTime < animTime; elapsedTime += deltaTime()) {
            ladyHands->setPosition(
                mix(handWashPosStart->position(), handWashPosSoap->position(), elapsedTime / animTime));
            co_await nextFrame();
        }
        soaping().enable();
        co_await seconds(3);
        // The clock must go back to 0 here: the first glide leaves it at animTime or beyond, and
        // the way back would end before it began.
        for (elapsedTime = 0; elapsedTime < animTime; elapsedTime += deltaTime()) {
            ladyHands->setPosition(
                mix(handWashPosSoap->position(), handWashPosStart->position(), elapsedTime / animTime));
            co_await nextFrame();
        }
        sinkHandDetect->show();
        soaping().speed = 0;
        _touchModule().show();
        // The animator is handed over already stopped, and nothing more happens in the level until
        // taskCompleted fires.
        _touchModule().get<touchModule>().gameObjectAnimator = soaping();
        listen(_touchModule().get<touchModule>().taskCompleted, &Level35_HandWash::taskDone);
    }

    void taskDone() {
        runningBasin->stop();
        _touchModule().hide();
        tapParticles->hide();
        handCollisionDetector->hide();
        starParticles->show();
        swipeButton->hide();
        start(levelSuccess());
    }

    Routine levelSuccess() {
        refs().rubbingHands->stop();
        soaping().disable();
        co_await seconds(2);
        tapParticles->hide();
        succeed();
    }
};
REGISTER_COMPONENT(Level35_HandWash)

}  // namespace bloom
