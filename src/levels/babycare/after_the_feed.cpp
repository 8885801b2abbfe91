/*
 * Runs the tidying after a feed as a chain of steps, where each one arms the object that triggers
 * the next. The bib is taken off and thrown, then the feeder is taken out and carried to the sink,
 * and the washing ends the level. Timed steps run as routines beside the player's own moves. The
 * length of the look ray is shared state: it is raised for the throw and set back afterwards.
 */
#include "core/interaction/look_ray.h"
#include "core/player/movers.h"
#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The bottle is empty: the bib goes into the clothes basket, the feeder comes out with a giggle and is washed.
class Level30_AfterFeed : public LevelScript {
public:
    Ref<Object> initPos, basketBib, sinkCam, sinkAvatar, sinkFeeder, sinkParticles, sinkFeederIK, sinkTap;
    SCENE_FIELDS(initPos, basketBib, sinkCam, sinkAvatar, sinkFeeder, sinkParticles, sinkFeederIK, sinkTap)

private:
    Object& baby() const { return refs().babyRoom; }
    Object& feederMouth() const { return props().feederBaby; }
    Object& babyBib() const { return props().bibBaby; }
    AudioSource& sinkSound() const { return props().tapWater; }
    // Returns a reference, so assigning to it changes the ray of the live camera.
    float& rayLength() const { return followCamera().get<raycastModule>().Ray_length; }

    void onStart() override {
        baby().show();
        playFromSpot(initPos);
        feederMouth().show();
        props().babyMilk->hide();
        babyBib().show();
        armPick(babyBib(), &Level30_AfterFeed::bibRemoved);
        instruct("Baby has finished feeder so remove bib. ");
        setFlag(baby(), "suck");
        refs().feedSound->play();
        log::debug("Start");
    }

    // Across the room is near enough for a throw.
    void bibRemoved() {
        sounds().pickUpSoundPlay();
        instruct("Throw it into clothes basket. ");
        // Raised from the usual reach so that the basket answers from a distance; `basketOn`
        // brings it down to 2.
        rayLength() = 8;
        armEngage(props().basket, &Level30_AfterFeed::basketDumped);
    }

    void basketDumped() {
        // Disarmed first, so that the basket does not answer a second time while the bib is in the
        // air.
        disarmEngage(props().basket);
        sounds().pickUpSoundPlay();
        props().bibHand->get<Mover>().enable();
        // The hand lets go here, or it would keep reaching for a bib that is flying off.
        hands().ikActive = false;
        hands().rightHandObj = {};
        start(basketOn());
    }

    // The bib flies into the basket; half a second later it lies there, flown or not.
    Routine basketOn() {
        props().bibHand->setLayer(0);
        co_await seconds(0.5F);
        // Two objects stand for the bib: the one from the hand is hidden as the one in the basket
        // appears.
        props().bibHand->hide();
        basketBib->show();
        rayLength() = 2;
        armPick(feederMouth(), &Level30_AfterFeed::feederPicked);
        instruct("Remove feeder also. ");
    }

    void feederPicked() {
        sounds().pickUpSoundPlay();
        setFlag(baby(), "suck", false);
        refs().feedSound->stop();
        instruct("Wash it in the kitchen sink. ");
        armEngage(sinkTap, &Level30_AfterFeed::sinkReached);
        // The laugh runs beside the walk to the kitchen. The sink is armed already, so the player
        // need not wait out its three seconds.
        start(babyHappy());
    }

    Routine babyHappy() {
        setFlag(baby(), "laugh");
        props().babyGiggle->play();
        co_await seconds(3);
        setFlag(baby(), "laugh", false);
        props().babyGiggle->stop();
    }

    void sinkReached() {
        sinkSound().play();
        followCamera().hide();
        sinkCam->show();
        // The hand gets its target before the reaching is switched on.
        sinkAvatar->get<IKControl>().rightHandObj = sinkFeederIK;
        sinkFeeder->show();
        sinkAvatar->get<IKControl>().ikActive = true;
        sinkFeederIK->show();
        disarmEngage(sinkTap);
        controls().hide();
        start(washing());
    }

    Routine washing() {
        sinkParticles->show();
        // The particles and the water sound cover four seconds, and then the level is won with no
        // further input.
        co_await seconds(4);
        sinkSound().stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level30_AfterFeed)

}  // namespace bloom
