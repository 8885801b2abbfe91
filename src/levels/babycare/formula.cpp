/*
 * Plays the making of a bottle as a chain of armed steps, with routines of fixed length for
 * washing, spooning, pouring and shaking. The follow camera serves for walking, while the sink and
 * the shelf have cameras and avatars of their own. A close-up puts away the follow camera and some
 * of the controls, and the routine that ends it has to bring back the same things. The feeder on
 * the shelf runs through it all: it is picked up, set down, filled and picked up again. The baby
 * goes on sucking until the shaking starts.
 */
#include "core/interaction/glow.h"
#include "levels/kit/level_script.h"

namespace bloom {

// While the baby sucks her soother, her mother washes the feeder, spoons in formula, adds water and shakes it.
class Level28_feederPrepare : public LevelScript {
public:
    Ref<Object> initPos, feederSink, shelfCam, sinkCam, sinkAvatar, feederSinkIK, tap, sinkParticlkes, checkPoint;
    Ref<Object> shelfAvatar, milkTin, milkJarHand, spoonHand, jarIK, spoonIK, waterCan, waterCanIK, waterCanShelfHand;
    Ref<Object> dirtSritefeeder, feederBodyMain, feederBodyHandMain, feederCapMain_;
    Ref<ClipPlayer> feederShake;
    Clip shakingFeeder;
    SCENE_FIELDS(initPos, feederSink, shelfCam, sinkCam, sinkAvatar, feederSinkIK, tap, sinkParticlkes, checkPoint,
                 shelfAvatar, milkTin, milkJarHand, spoonHand, jarIK, spoonIK, waterCan, waterCanIK, waterCanShelfHand,
                 dirtSritefeeder, feederBodyMain, feederBodyHandMain, feederCapMain_, feederShake, shakingFeeder)

private:
    // Works as a one-way latch: 0 until the feeder is first picked up, then 1 for the rest of the
    // level.
    int count = 0;

    Object& baby() const { return refs().babyRoom; }
    Object& feederShelf() const { return props().feederShelf; }
    // The sink avatar, the shelf avatar and the player's own hands() are separate IK controls, so
    // a goal must be set on the one whose camera is showing.
    IKControl& sinkHands() const { return sinkAvatar->get<IKControl>(); }
    IKControl& shelfHands() const { return shelfAvatar->get<IKControl>(); }
    Object& sootherMouth() const { return props().sootherBaby; }

    void onStart() override {
        baby().show();
        instruct("Go to kitchen and prepare formula milk for your baby.");
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        feederShelf().show();
        armPick(feederShelf(), &Level28_feederPrepare::feederPicked);
        sootherMouth().show();
        setFlag(baby(), "suck");
        refs().feedSound->play();
    }

    // Its list keeps this step, so it runs again when the feeder is picked up to be shaken.
    void feederPicked() {
        // On the first pick count is 0, so the washing begins and count becomes 1. On the pick for
        // shaking it is 1, so this returns and leaves the work to feederPickedShake. Without the
        // check the dirt would come back and the tap would be armed again.
        if (count != 0) return;
        dirtSritefeeder->show();
        sounds().pickUpSoundPlay();
        instruct("Wash it in the sink. ");
        disarmEngage(feederShelf());
        armEngage(tap, &Level28_feederPrepare::tapPressed);
        count = 1;
    }

    void tapPressed() {
        disarmEngage(tap);
        props().tapWater->play();
        sinkCam->show();
        followCamera().hide();
        feederSink->show();
        sinkHands().rightHandObj = feederSinkIK;
        sinkHands().ikActive = true;
        feederSinkIK->show();
        controls().hide();
        start(washingFeeder());
    }

    Routine washingFeeder() {
        // The dirt goes as the washing starts, not when it ends. The two waits simply add up: 3 +
        // 2 = 5 seconds at the sink.
        dirtSritefeeder->hide();
        sinkParticlkes->show();
        co_await seconds(3);
        co_await seconds(2);
        props().tapWater->stop();
        instruct("Go to shelf and prepare milk. ");
        followCamera().show();
        sinkParticlkes->hide();
        sinkCam->hide();
        controls().show();
        // The shelf is not offered yet; checkReached does that once she has walked to the check
        // point.
        walkTo(checkPoint, &Level28_feederPrepare::checkReached);
    }

    // The feeder's place glows as a ghost of it, its own parts hidden until it stands there.
    void checkReached() {
        instruct("Put feeder on shelf. ");
        refs().engageFunc(feederShelf());
        feederShelf().get<GlowingMaterial_Setting>().Add_Glowing();
        feederShelf().show();
        props().feederBottle->hide();
        props().feederCap->hide();
        feederBodyMain->hide();
        feederCapMain_->hide();
        feederBodyHandMain->show();
        // The same shelf object is picked up through its pick event and set down through its
        // engage event, which keeps the two actions apart.
        listen(feederShelf().get<engageScript>()._engageEvent, &Level28_feederPrepare::feederPlaced);
    }

    void feederPlaced() {
        instruct("Remove feeder cap. ");
        // The four parts hidden in checkReached come back here. A part added to that list must be
        // added to this one too, or the standing feeder will lack it.
        props().feederBottle->show();
        props().feederCap->show();
        props().feederHand->hide();
        feederBodyMain->show();
        feederCapMain_->show();
        feederCapMain_->get<GlowingMaterial_Setting>().Add_Glowing();
        hands().LeftHandObj = nullptr;
        hands().ikActive = false;
        disarmEngage(feederShelf());
        start(waitPlacing());
    }

    Routine waitPlacing() {
        // The cap sits on the feeder just put down, so the half second keeps one press from doing
        // both. tinWait and feederWaiting leave the same gap before their own objects.
        co_await seconds(0.5F);
        armEngage(props().mainCap, &Level28_feederPrepare::capRemoved);
    }

    void capRemoved() {
        sounds().pickUpSoundPlay();
        instruct("Pick milk jar and add three spoons of formula milk powder in feeder. ");
        props().capShelf->show();
        props().mainCap->hide();
        disarmEngage(props().mainCap);
        start(tinWait());
    }

    Routine tinWait() {
        co_await seconds(0.5F);
        armEngage(milkTin, &Level28_feederPrepare::tinPicked);
    }

    void tinPicked() {
        sounds().pickUpSoundPlay();
        milkTin->hide();
        refs().fpsNonDrag->hide();
        controls().hide();
        jarIK->show();
        spoonIK->show();
        // The jar and spoon in hand take the place of the tin on the shelf, which stays hidden
        // until waitMilk puts it back.
        milkJarHand->show();
        spoonHand->show();
        shelfHands().rightHandObj = spoonIK;
        shelfHands().LeftHandObj = jarIK;
        shelfCam->show();
        shelfHands().ikActive = true;
        start(waitMilk());
    }

    Routine waitMilk() {
        followCamera().hide();
        // Nine seconds stand for all three spoons. Nothing here counts them or asks the animation
        // whether it has ended, so a longer animation would be cut off by the change of camera.
        co_await seconds(9);
        instruct("Now pick water can and add water to it. ");
        shelfCam->hide();
        followCamera().show();
        shelfHands().rightHandObj = nullptr;
        shelfHands().LeftHandObj = nullptr;
        shelfHands().ikActive = false;
        // Disarmed before it is shown again, so the tin returns to the shelf without offering
        // tinPicked a second time.
        disarmEngage(milkTin);
        milkTin->show();
        controls().show();
        refs().fpsNonDrag->show();
        armEngage(waterCan, &Level28_feederPrepare::canPicked);
    }

    void canPicked() {
        sounds().pickUpSoundPlay();
        // Withdraws the pick armed in onStart, so the feeder is not on offer during the pour;
        // feederWaiting arms it again with the shaking step.
        disarmPick(feederShelf());
        followCamera().hide();
        shelfCam->show();
        shelfHands().rightHandObj = waterCanIK;
        // Pouring takes one hand: the can replaces the spoon as the right goal and the left one
        // stays empty.
        shelfHands().LeftHandObj = nullptr;
        shelfHands().ikActive = true;
        waterCan->hide();
        milkJarHand->hide();
        waterCanIK->show();
        waterCanShelfHand->show();
        start(waterPour());
    }

    Routine waterPour() {
        refs().fpsNonDrag->hide();
        // A fixed time again: the can returns to its shelf and the view to the player after six
        // seconds, whatever the pouring looks like by then.
        co_await seconds(6);
        instruct("Pick feeder and shake well. ");
        refs().fpsNonDrag->show();
        disarmEngage(waterCan);
        waterCan->show();
        followCamera().show();
        shelfCam->hide();
        shelfHands().rightHandObj = nullptr;
        shelfHands().ikActive = false;
        waterCanIK->hide();
        waterCanShelfHand->hide();
        start(feederWaiting());
    }

    Routine feederWaiting() {
        co_await seconds(0.5F);
        armPick(feederShelf(), &Level28_feederPrepare::feederPickedShake);
        // The feeder in hand must show water at this point, because feederShaking swaps it for
        // milk as the result of the shaking.
        props().feederHandMilk->hide();
        props().feederHandWater->show();
    }

    void feederPickedShake() { start(feederShaking()); }

    Routine feederShaking() {
        setFlag(baby(), "suck", false);
        refs().feedSound->stop();
        props().feederIK->show();
        // The routine lasts 1 + 3 + 2 = 6 seconds: the shaking starts after one, the milk shows
        // after four, and the last two leave it in view before success.
        co_await seconds(1);
        hands().rightHandObj = props().feederIK;
        hands().ikActive = true;
        feederShake->play(shakingFeeder);
        props().shakeSound->play();
        co_await seconds(3);
        props().feederHandWater->hide();
        props().feederHandMilk->show();
        feederShake->stop();
        props().shakeSound->stop();
        co_await seconds(2);
        succeed();
    }
};
REGISTER_COMPONENT(Level28_feederPrepare)

}  // namespace bloom
