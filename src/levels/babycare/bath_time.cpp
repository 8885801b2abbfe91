#include "levels/kit/baby_close_up.h"

namespace bloom {

// The baby's first bath: fill the tub, then pour and rub in the shampoo and the baby wash.
class Level36_ApplySoap : public BabyCloseUp {
public:
    Ref<Object> babyCasual, tubWater, generalHands, cleaningHands;
    Ref<Object> shampooTub, shampooTubPos, shampooHandC, LotionIKObject, lotionIK, lotionHand;
    Ref<Object> armPosFaceGeneral, generalHandsBodyPos, faceHit, bodyHit, brushFace, brushBody;
    Ref<Object> facePainter, bodyPainter;
    Ref<BabyCleaningProgress> _BCP, _BCPBody;
    Ref<AudioSource> tubFillSource, shampooApplySource, bodyRub;
    Picture showerBtn, shampooButton, faceExistingTex, bodyExistingTex;
    SCENE_FIELDS(babyCasual, tubWater, generalHands, cleaningHands, shampooTub, shampooTubPos, shampooHandC,
                 LotionIKObject, lotionIK, lotionHand, armPosFaceGeneral, generalHandsBodyPos, faceHit, bodyHit,
                 brushFace, brushBody, facePainter, bodyPainter, _BCP, _BCPBody, tubFillSource, shampooApplySource,
                 bodyRub, showerBtn, shampooButton, faceExistingTex, bodyExistingTex)

private:
    void onCreate() override {
        shampooTub->setPosition(shampooTubPos->position());
        shampooTub->setLocalScale(shampooTubPos->localScale());
    }

    void onStart() override {
        controls().hide();
        refs().miniMap->hide();
        refs().fpsNonDrag->hide();
        prepare(headDriver(), brushFace, faceHit, shampooApplySource);
        prepare(bodyDriver(), brushBody, bodyHit, bodyRub);
        startFrom(refs().faceUpper, faceExistingTex);
        startFrom(refs().bodyUpper, bodyExistingTex);
        generalHands->show();
        cleaningHands->hide();
        babyCasual->show();
        refs().faceLower->show();
        refs().casualCam->show();
        instruct("Fill water in the baby tub.");
        offer(showerBtn, &Level36_ApplySoap::WaterOn);
    }

    Routine WaterOn() {
        refs().casualButton->hide();
        tubWater->get<ClipPlayer>().enable();
        tubWater->show();
        tubFillSource->play();
        instruct("Filling baby bath tub");
        co_await seconds(5);
        tubFillSource->stop();
        instruct("Pour some shampoo on baby's head. ");
        offer(shampooButton, &Level36_ApplySoap::PourShampoo);
    }

    Routine PourShampoo() {
        refs().casualButton->hide();
        generalHands->setPosition(armPosFaceGeneral->position());
        LotionIKObject->show();
        shampooHandC->show();
        shampooTub->hide();
        generalHands->get<IKControl>().ikActive = true;
        headDriver().particleEffect = true;
        instruct("Shampoo poured.");
        co_await seconds(1.5F);
        refs().faceUpper->show();
        co_await seconds(2);
        generalHands->get<IKControl>().ikActive = false;
        shampooHandC->hide();
        shampooTub->show();
        setFlag(refs().casualCam, "face");
        co_await WaitSetup();
    }

    Routine WaitSetup() {
        facePainter->show();
        generalHands->hide();
        cleaningHands->show();
        generalHands->setPosition(generalHandsBodyPos->position());
        instruct("Swipe on baby's head to apply shampoo. ");
        co_await seconds(1);
        refs().maskControlFace->show();
        listen(_BCP->_successEvent, &Level36_ApplySoap::ShampooOK);
    }

    Routine ShampooOK() {
        shampooApplySource->stop();
        sounds().taskDonePlay();
        cleaningHands->hide();
        refs().maskControlFace->hide();
        setFlag(refs().casualCam, "zoomOut");
        co_await seconds(1);
        offer(shampooButton, &Level36_ApplySoap::PourBodyWash);
        instruct("Tap to pour baby wash on baby's body. ");
    }

    Routine PourBodyWash() {
        refs().casualButton->hide();
        generalHands->show();
        generalHands->get<IKControl>().ikActive = true;
        lotionIK->show();
        lotionHand->show();
        co_await seconds(0.5F);
        lotionIK->get<Animator>().trigger("pour");
        co_await seconds(1.5F);
        refs().bodyUpper->show();
        facePainter->hide();
        bodyPainter->show();
        listen(_BCPBody->_successEvent, &Level36_ApplySoap::BodyDone);
        setFlag(refs().casualCam, "body");
        co_await seconds(1.5F);
        generalHands->hide();
        cleaningHands->show();
        refs().maskControlBody->show();
        bodyDriver().particleEffect = true;
        instruct("Swipe on baby's body to make bubbles.");
    }

    void BodyDone() {
        bodyRub->stop();
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        refs().maskControlBody->hide();
        cleaningHands->hide();
        setFlag(refs().casualCam, "bodyOut");
        succeedAfter(2);
    }
};
REGISTER_COMPONENT(Level36_ApplySoap)

}  // namespace bloom
