/*
 * Leads through a bath in timed steps: water, shampoo on the head, then wash on the body. The
 * buttons offered and the success events of the two progress objects move it on, and routines fill
 * the time between. Two pairs of hands take turns: `generalHands` pour and `cleaningHands` rub.
 * Head and body have their own painter, driver and mask control, and those of the head are put
 * away before the body's are used.
 */
#include "levels/kit/baby_close_up.h"

namespace bloom {

// The baby's first bath: fill the tub, then pour and rub in the shampoo and the baby wash.
class Level36_ApplySoap : public BabyCloseUp {
public:
    Ref<Object> babyCasual, tubWater, generalHands, cleaningHands;
    Template shampooBottle;  // the bottle by the tub, copied in as the level is made
    Ref<Object> shampooTubPos, shampooHandC, LotionIKObject, lotionIK, lotionHand;
    Ref<Object> armPosFaceGeneral, generalHandsBodyPos, faceHit, bodyHit, brushFace, brushBody;
    Ref<Object> facePainter, bodyPainter;
    Ref<BabyCleaningProgress> _BCP, _BCPBody;
    Ref<AudioSource> tubFillSource, shampooApplySource, bodyRub;
    Picture showerBtn, shampooButton, faceExistingTex, bodyExistingTex;
    SCENE_FIELDS(babyCasual, tubWater, generalHands, cleaningHands, shampooBottle, shampooTubPos, shampooHandC,
                 LotionIKObject, lotionIK, lotionHand, armPosFaceGeneral, generalHandsBodyPos, faceHit, bodyHit,
                 brushFace, brushBody, facePainter, bodyPainter, _BCP, _BCPBody, tubFillSource, shampooApplySource,
                 bodyRub, showerBtn, shampooButton, faceExistingTex, bodyExistingTex)

    // Nothing in the level calls this; it starts the rub of the head once more.
    void ApplyingShampoo() { start(WaitSetup()); }
    SCENE_OPERATIONS(ApplyingShampoo)

    // The first press of the action button: the tub fills.
    void WaterOn() {
        // The button goes away at once, so the tub cannot be started twice while it fills.
        refs().casualButton->hide();
        tubWater->get<ClipPlayer>().enable();
        tubWater->show();
        start(WaterFilling());
        tubFillSource->play();
    }

private:
    Ref<Object> shampooTub;  // the copy by the tub

    void onCreate() override {
        shampooTub = world().instantiate(shampooBottle, &object());
        // Placed after it has been made a child of this object, so the position taken from the
        // marker is the one that holds.
        shampooTub->setPosition(shampooTubPos->position());
        shampooTub->setLocalScale(shampooTubPos->localScale());
    }

    void onStart() override {
        controls().hide();
        refs().miniMap->hide();
        // Head and body are set up alike, each with its own brush, hit object and rubbing sound.
        prepare(headDriver(), brushFace, faceHit, shampooApplySource);
        prepare(bodyDriver(), brushBody, bodyHit, bodyRub);
        refs().casualButton->show();
        generalHands->show();
        cleaningHands->hide();
        babyCasual->show();
        refs().faceLower->show();
        refs().casualCam->show();
        refs().fpsNonDrag->hide();
        instruct("Fill water in the baby tub.");
        offer(showerBtn, &Level36_ApplySoap::WaterOn);
        // Both upper layers get their starting picture here, long before the steps that show them.
        startFrom(refs().faceUpper, faceExistingTex);
        startFrom(refs().bodyUpper, bodyExistingTex);
    }

    Routine WaterFilling() {
        instruct("Filling baby bath tub");
        // The tub takes five seconds, and the shampoo is offered only then, so pouring cannot
        // begin before the water is in.
        co_await seconds(5);
        tubFillSource->stop();
        instruct("Pour some shampoo on baby's head. ");
        offer(shampooButton, &Level36_ApplySoap::PourShampoo);
    }

    void PourShampoo() {
        generalHands->setPosition(armPosFaceGeneral->position());
        refs().faceLower->show();
        refs().casualButton->hide();
        LotionIKObject->show();
        shampooHandC->show();
        // The bottle by the tub is hidden while the one in the hand is shown, so that there seems
        // to be one bottle. `ShampooAppliedDone` swaps them back.
        shampooTub->hide();
        generalHands->get<IKControl>().ikActive = true;
        shampooApplySource->stop();
        start(ShampooAppliedDone());
    }

    // Takes 3.5 seconds in all: the upper face layer appears after 1.5, while the hand still
    // pours, and the hand lets go 2 seconds later. The camera then turns to the face and the
    // rubbing is set up.
    Routine ShampooAppliedDone() {
        headDriver().particleEffect = true;
        instruct("Shampoo poured.");
        co_await seconds(1.5F);
        refs().faceUpper->show();
        co_await seconds(2);
        generalHands->get<IKControl>().ikActive = false;
        shampooHandC->hide();
        shampooTub->show();
        setFlag(refs().casualCam, "face");
        start(WaitSetup());
    }

    Routine WaitSetup() {
        facePainter->show();
        generalHands->hide();
        cleaningHands->show();
        // Moved while hidden: these hands are already in place over the body when `PourBodyWash`
        // shows them.
        generalHands->setPosition(generalHandsBodyPos->position());
        instruct("Swipe on baby's head to apply shampoo. ");
        // Leaves the camera a second to reach the face before the player can rub.
        co_await seconds(1);
        faceMaskControl().show();
        listen(_BCP->_successEvent, &Level36_ApplySoap::ShampooOK);
    }

    // Runs on the success event of the head. The rub sound is stopped here because the player may
    // still be swiping when the event comes, and hiding the mask control ends the swiping.
    void ShampooOK() {
        shampooApplySource->stop();
        sounds().taskDonePlay();
        cleaningHands->hide();
        faceMaskControl().hide();
        setFlag(refs().casualCam, "zoomOut");
        start(WaitBodyView());
    }

    Routine WaitBodyView() {
        co_await seconds(1);
        offer(shampooButton, &Level36_ApplySoap::PourBodyWash);
        instruct("Tap to pour baby wash on baby's body. ");
    }

    void PourBodyWash() {
        refs().casualButton->hide();
        // Hidden since `WaitSetup`, these hands come back for the second pouring.
        generalHands->show();
        generalHands->get<IKControl>().ikActive = true;
        lotionIK->show();
        lotionHand->show();
        start(StartBoyWash());
    }

    // Takes 3.5 seconds: the pour is triggered after 0.5, the body layer and the camera follow at
    // 2, and the rubbing hands and the mask control come at 3.5.
    Routine StartBoyWash() {
        co_await seconds(0.5F);
        lotionIK->get<Animator>().trigger("pour");
        co_await seconds(1.5F);
        refs().bodyUpper->show();
        // The painter of the head goes before the body's comes, so a swipe does not reach both.
        facePainter->hide();
        bodyPainter->show();
        // Listened for before the mask control is shown, so the event cannot be missed once
        // rubbing starts.
        listen(_BCPBody->_successEvent, &Level36_ApplySoap::BodyDone);
        setFlag(refs().casualCam, "body");
        co_await seconds(1.5F);
        generalHands->hide();
        cleaningHands->show();
        bodyMaskControl().show();
        bodyDriver().particleEffect = true;
    }

    // Ends the rubbing as `ShampooOK` does for the head, but leads to the end of the level.
    void BodyDone() {
        bodyRub->stop();
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        bodyMaskControl().hide();
        cleaningHands->hide();
        setFlag(refs().casualCam, "bodyOut");
        start(Success());
    }

    Routine Success() {
        // Two seconds for the stars and the camera's way out before the level closes.
        co_await seconds(2);
        succeed();
    }
};
REGISTER_COMPONENT(Level36_ApplySoap)

}  // namespace bloom
