/*
 * Builds two levels on the same sprinkling base class, which calls back when the powder is on. One
 * puts the bottle back and succeeds; the other puts it back and goes on to a rubbing phase that
 * ends when rubBody reports it done.
 */
#include "levels/kit/powder_sprinkle.h"

namespace bloom {

// A sprinkle of powder, and she is done.
class Level39_Powder : public PowderSprinkle {
public:
    // This and sprinkled lead to the same routine, so either way in gives the same ending. Every
    // call starts a routine of its own.
    void PowderApplied() override { start(Succeed()); }

private:
    std::string pressedLine() const override { return "Tap the action button to sprinkle powder on baby's body."; }
    void sprinkled() override { start(Succeed()); }

    Routine Succeed() {
        // Awaited, so success is reported only after putBack has run to its end.
        co_await putBack();
        succeed();
    }
};
REGISTER_COMPONENT(Level39_Powder)

// The powder sprinkled, then rubbed in gently until the bar is full.
class Level41_PowderApply : public PowderSprinkle {
public:
    Ref<Object> bodyHit, rightt, cleaningArms, bodyPainter;
    Ref<AudioSource> lotionApply;
    std::vector<Ref<Object>> powderBodySprites;
    Picture existigTex;
    SCENE_FIELDS_AFTER(PowderSprinkle, bodyHit, rightt, cleaningArms, bodyPainter, lotionApply, powderBodySprites,
                       existigTex)

    void PowderApplied() override { start(NowPowder()); }

    void NowApply() {
        instruct("Apply powder on the baby's body.");
        refs().babyBlend->show();
        controls().hide();
        bodyDriver().audioSource = lotionApply;
        bodyDriver().playSound = true;
        StartApplying();
    }

private:
    void onStart() override {
        startFrom(babyUpperBody(), existigTex);
        // The base start must still be called, since this override replaces it; the body's
        // starting picture is set just before.
        PowderSprinkle::onStart();
    }

    std::string pressedLine() const override { return "Sprinkling Powder..."; }
    void sprinkled() override { start(NowPowder()); }

    Routine NowPowder() {
        // The rubbing must not begin until the bottle is put away, hence the wait before NowApply
        // sets up the sound and the brush.
        co_await putBack();
        NowApply();
    }

    // The little heaps of powder go into the rubbing at once.
    void StartApplying() {
        babyUpperBody().show();
        for (const Ref<Object>& heap : powderBodySprites) heap->hide();
        // generalArms is not declared here but comes from the base class; the other four objects
        // are this level's own.
        rubBody({*bodyPainter, *generalArms, *cleaningArms, *bodyHit, *rightt}, "Swipe on baby's body to apply powder.",
                &Level41_PowderApply::PowderApplyingDone);
    }

    void PowderApplyingDone() {
        lotionApply->stop();
        start(Succeed());
    }

    Routine Succeed() {
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        setFlag(refs().casualCam, "bodyOut");
        bodyMaskControl().hide();
        cleaningArms->hide();
        instruct("Powder applied.");
        // The stars and the closing line stay for three seconds before success.
        co_await seconds(3);
        succeed();
    }
};
REGISTER_COMPONENT(Level41_PowderApply)

}  // namespace bloom
