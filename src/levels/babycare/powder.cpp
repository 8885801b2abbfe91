#include "levels/kit/powder_sprinkle.h"

namespace bloom {

// A sprinkle of powder, and she is done.
class Level39_Powder : public PowderSprinkle {
    std::string pressedLine() const override { return "Tap the action button to sprinkle powder on baby's body."; }

    Routine sprinkled() override {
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

private:
    void onStart() override {
        startFrom(refs().bodyUpper, existigTex);
        PowderSprinkle::onStart();
    }

    std::string pressedLine() const override { return "Sprinkling Powder..."; }

    Routine sprinkled() override {
        co_await putBack();
        NowApply();
    }

    void NowApply() {
        instruct("Apply powder on the baby's body.");
        refs().babyBlend->show();
        controls().hide();
        bodyDriver().audioSource = lotionApply;
        bodyDriver().playSound = true;
        StartApplying();
    }

    // The little heaps of powder go into the rubbing at once.
    void StartApplying() {
        refs().bodyUpper->show();
        for (const Ref<Object>& heap : powderBodySprites) heap->hide();
        rubBody({*bodyPainter, *generalArms, *cleaningArms, *bodyHit, *rightt}, "Swipe on baby's body to apply powder.",
                &Level41_PowderApply::PowderApplyingDone);
    }

    Routine PowderApplyingDone() {
        lotionApply->stop();
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        setFlag(refs().casualCam, "bodyOut");
        refs().maskControlBody->hide();
        cleaningArms->hide();
        instruct("Powder applied.");
        co_await seconds(3);
        succeed();
    }
};
REGISTER_COMPONENT(Level41_PowderApply)

}  // namespace bloom
