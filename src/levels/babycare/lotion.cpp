/*
 * Leads from picking the bottle through a timed pour to rubbing the lotion in. The pour runs on
 * fixed waits, with the hand animation on a second routine beside it, while the rubbing lasts
 * until rubBody calls back. The arms, the bottle and the painted layer on her body are switched by
 * hand between these phases.
 */
#include "engine/base/log.h"
#include "levels/kit/baby_close_up.h"

namespace bloom {

// Lotion on her tummy, poured from the bottle and rubbed in gently.
class Level39_LotionApply : public BabyCloseUp {
public:
    Ref<Object> casualTablePos, bodyHit, rightt, babyCasual, generalArms, cleaningArms;
    Ref<Object> lotionCasualHand, lotionTable, lotionIK;
    Picture lotionSprite, actionSprite;
    Ref<IKControl> generalHandIK;
    Ref<AudioSource> lotionRub;
    Ref<Object> bodyPainter;
    Picture bodyExistingTex;
    SCENE_FIELDS(casualTablePos, bodyHit, rightt, babyCasual, generalArms, cleaningArms, lotionCasualHand, lotionTable,
                 lotionIK, lotionSprite, actionSprite, generalHandIK, lotionRub, bodyPainter, bodyExistingTex)

    // Nothing in the level calls this; it pours once more.
    void StartPour() { start(PouringLotion()); }
    SCENE_OPERATIONS(StartPour)

private:
    void onStart() override {
        instruct("Apply lotion on the baby's body.");
        onTheTable(babyCasual, casualTablePos);
        generalArms->show();
        offer(lotionSprite, &Level39_LotionApply::PickedLotion);
        // The rubbing sound is handed to the body driver, which is told to play it; this class
        // only stops it, in LotionApplyingDone.
        bodyDriver().audioSource = lotionRub;
        bodyDriver().playSound = true;
        startFrom(babyUpperBody(), bodyExistingTex);
    }

    // The pour takes 3.5 s: the lotion lands on her tummy halfway through.
    void PickedLotion() {
        buttonIcon(actionSprite);
        lotionTable->hide();
        lotionIK->show();
        lotionCasualHand->show();
        generalHandIK->ikActive = true;
        start(SimpleRoutine());
    }

    Routine SimpleRoutine() {
        refs().casualButton->hide();
        // Started rather than awaited, so both routines run side by side: the "pour" trigger fires
        // at 0.5 s, her upper body layer shows at 1.5 s and the pour ends at 3.5 s. Awaiting it
        // here would delay the trigger to 4 s, after the lotion had landed.
        start(PouringLotion());
        co_await seconds(0.5F);
        lotionIK->get<Animator>().trigger("pour");
    }

    Routine PouringLotion() {
        log::debug("entered");
        co_await seconds(1.5F);
        babyUpperBody().show();
        co_await seconds(2);
        buttonIcon(actionSprite);
        PouringDone();
    }

    void PouringDone() {
        generalHandIK->ikActive = false;
        lotionCasualHand->hide();
        lotionTable->show();
        instruct("Lotion poured on body.");
        bodyMaskControl().hide();
        StartApplying();
    }

    void StartApplying() {
        // The objects are passed dereferenced, so all five must be set in the scene. No timer runs
        // in this phase; LotionApplyingDone is the only way on.
        rubBody({*bodyPainter, *generalArms, *cleaningArms, *bodyHit, *rightt},
                "Swipe on baby's body gently to apply lotion.", &Level39_LotionApply::LotionApplyingDone);
    }

    void LotionApplyingDone() {
        bodyPainter->hide();
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        lotionRub->stop();
        start(Succeed());
    }

    Routine Succeed() {
        setFlag(refs().casualCam, "bodyOut");
        // The arms used for rubbing give way to the general ones for the closing view.
        cleaningArms->hide();
        generalArms->show();
        bodyMaskControl().hide();
        instruct("Lotion applied.");
        // Success comes 2 + 2 = 4 seconds after the final line appears.
        co_await seconds(2);
        lotionCasualHand->hide();
        lotionTable->show();
        generalHandIK->ikActive = false;
        co_await seconds(2);
        succeed();
    }
};
REGISTER_COMPONENT(Level39_LotionApply)

}  // namespace bloom
