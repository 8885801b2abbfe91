#include "core/services/object_references.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "levels/kit/baby_close_up.h"

namespace bloom {

// Tickles on her tummy until she laughs out loud: the last of her first days at home.
class Level43_Tickling : public BabyCloseUp {
public:
    Ref<Object> casualTablePos, bodyHit, rightt, tickleCamPos, babyCasual, cleaningArms, babyBlend, blendAnimator;
    Picture actionSprite;
    Ref<Object> bodyDetector, ticklingDetector;
    float barFill = 0;  // how far the tickling has come, in percent of the bar
    Ref<AudioSource> babyLaughCasual;
    bool laughNow = false, babyHappy = false;
    Ref<Object> bodyPainter;
    Picture bodyExistingTex;
    SCENE_FIELDS(casualTablePos, bodyHit, rightt, tickleCamPos, babyCasual, cleaningArms, babyBlend, blendAnimator,
                 actionSprite, bodyDetector, ticklingDetector, barFill, babyLaughCasual, laughNow, babyHappy,
                 bodyPainter, bodyExistingTex)

private:
    void onStart() override {
        babyHappy = true;
        instruct("Tickle the baby on her tummy to make her laugh. ");
        onTheTable(babyCasual, casualTablePos);
        babyBlend->show();
        refs().casualCam->get<Animator>().disable();
        refs().casualCam->setPosition(tickleCamPos->position());
        offer(actionSprite, &Level43_Tickling::StartApplying);
        startFrom(babyUpperBody(), bodyExistingTex);
    }

    // The tickles count on her tummy but leave nothing to see there: the bar is the only sign.
    void StartApplying() {
        babyUpperBody().show();
        babyUpperBody().get<MeshRenderer>().disable();
        bodyPainter->show();
        refs().casualButton->hide();
        instruct("Tickle the baby on her tummy to make her laugh. ");
        cleaningArms->show();
        bodyMaskControl().show();
        bodyDriver().hitObjTransform = bodyHit;
        bodyDriver().brush = rightt;
        ticklingDetector->show();
        bodyDetector->hide();
        listen(bodyPainter->get<BabyCleaningProgress>()._successEvent, &Level43_Tickling::TicklingDone);
    }

    // The bar feeds her laugh: a first giggle at 15 %, and louder from 40 %.
    void onUpdate() override {
        if (bodyPainter->activeSelf()) barFill = props().cleanProgressBar->fillAmount * 100;
        if (barFill > 15 && barFill < 40) {
            babyLaughCasual->volume = 0.1F;
            if (!babyLaughCasual->isPlaying()) babyLaughCasual->play();
            laughNow = true;
            if (babyHappy) babyExpression();
        } else if (barFill >= 40) {
            babyLaughCasual->volume = 0.25F;
        }
    }

    void babyExpression() {
        laughNow = babyHappy = false;
        setFlag(blendAnimator, "laugh");
    }

    void TicklingDone() {
        bodyPainter->hide();
        start(Succeed());
    }

    Routine Succeed() {
        bodyMaskControl().hide();
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        if (instructionLine()) co_await seconds(3);
        babyLaughCasual->stop();
        setFlag(blendAnimator, "laugh", false);
        succeed();
    }
};
REGISTER_COMPONENT(Level43_Tickling)

}  // namespace bloom
