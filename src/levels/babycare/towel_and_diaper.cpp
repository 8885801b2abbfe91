#include "core/interaction/glow.h"
#include "engine/paint/paintable_surface.h"
#include "levels/kit/baby_close_up.h"

namespace bloom {

// Out of the bath: she carries her daughter to the changing table, pats her dry, and puts a fresh diaper on her.
class Level38_BabyDry : public BabyCloseUp {
public:
    Ref<Object> initPos, casualTablePos, babyTubPos, babyRightHandIK, babyLeftHandIK, bodyHit, faceHit, babyTablePos;
    Ref<Object> babyCasual, babyHands, babyPlaceTable, towel, mainBabyDiaper;
    Ref<Object> drawerBaby2, diaperDrawer, diaperHand, bodyWetObj;
    Picture towelButton;
    Ref<AudioSource> babyRub;
    Ref<Object> facePainter, bodyPainter;
    Picture faceExistingTex, bodyExistingTex;
    std::vector<Ref<Object>> drawerDiapers;
    SCENE_FIELDS(initPos, casualTablePos, babyTubPos, babyRightHandIK, babyLeftHandIK, bodyHit, faceHit, babyTablePos,
                 babyCasual, babyHands, babyPlaceTable, towel, mainBabyDiaper, drawerBaby2, diaperDrawer, diaperHand,
                 bodyWetObj, towelButton, babyRub, facePainter, bodyPainter, faceExistingTex, bodyExistingTex,
                 drawerDiapers)

private:
    Object& mainBaby() const { return refs().babyRoom; }
    PaintableSurface& bodyPaint() const { return refs().bodyUpper->get<PaintableSurface>(); }

    void onStart() override {
        refs().diaperUpper->show();
        buttonIcon(towelButton);
        playFrom(initPos);
        mainBaby().setPosition(babyTubPos->position());
        mainBaby().setRotation(babyTubPos->rotation());
        mainBaby().setLocalScale(babyTubPos->localScale());
        mainBabyDiaper->hide();
        mainBaby().show();
        armEngage(mainBaby(), &Level38_BabyDry::BabyPicked);
        instruct("Pick baby from Bath Tub");
        for (eraser* driver : {&headDriver(), &bodyDriver()}) {
            driver->audioSource = babyRub;
            driver->playSound = true;
        }
        startFrom(refs().faceUpper, faceExistingTex);
        startFrom(refs().bodyUpper, bodyExistingTex);
        for (Object* shown : {&*refs().faceLower, &*refs().faceUpper, &*refs().bodyLower, &*refs().bodyUpper})
            shown->show();
        bodyWetObj->show();
        for (const Ref<Object>& diaper : drawerDiapers) diaper->show();
    }

    void BabyPicked() {
        disarmEngage(mainBaby());
        mainBaby().hide();
        carry(babyHands, babyRightHandIK, &*babyLeftHandIK);
        babyPlaceTable->show();
        armEngage(babyPlaceTable, &Level38_BabyDry::BabyPlaced);
        instruct("Go to baby room and put the baby on to changing table.");
    }

    void BabyPlaced() {
        cutTo(refs().casualCam);
        refs().miniMap->hide();
        refs().faceLower->show();
        disarmEngage(babyPlaceTable);
        babyPlaceTable->hide();
        refs().fpsNonDrag->hide();
        layAt(babyCasual, casualTablePos);
        refs().casualCam->show();
        offer(towelButton, &Level38_BabyDry::DryingHead);
        instruct("Press the towel button to dry baby's head with towel. ");
    }

    // While her head is patted dry, the towel must not dry her tummy too.
    void DryingHead() {
        refs().faceLower->show();
        refs().faceUpper->show();
        facePainter->show();
        instruct("Swipe on baby's head to dry it with towel.");
        towel->show();
        refs().casualButton->hide();
        headDriver().brush = towel;
        bodyDriver().brush = towel;
        headDriver().hitObjTransform = faceHit;
        bodyDriver().hitObjTransform = bodyHit;
        setFlag(refs().casualCam, "face");
        refs().maskControlFace->show();
        listen(facePainter->get<BabyCleaningProgress>()._successEvent, &Level38_BabyDry::HeadDried);
        bodyPaint().disable();
    }

    Routine HeadDried() {
        bodyPaint().enable();
        facePainter->hide();
        babyRub->stop();
        sounds().taskDonePlay();
        refs().babyBlend->show();
        refs().maskControlFace->hide();
        setFlag(refs().casualCam, "body");
        co_await seconds(1);
        bodyPainter->show();
        refs().bodyUpper->show();
        instruct("Swipe on baby's body to dry it with towel.");
        refs().maskControlBody->show();
        listen(bodyPainter->get<BabyCleaningProgress>()._successEvent, &Level38_BabyDry::BodyDried);
    }

    // The controls come back at once, while the camera still pulls back from her.
    Routine BodyDried() {
        controls().show();
        refs().miniMap->show();
        bodyPainter->hide();
        babyRub->stop();
        refs().starParticlesBody->show();
        sounds().taskDonePlay();
        if (instructionLine()) setFlag(refs().casualCam, "bodyOut");
        co_await seconds(2);
        followCamera().show();
        babyCasual->hide();
        mainBaby().setPosition(babyTablePos->position());
        mainBaby().setRotation(babyTablePos->rotation());
        mainBaby().setLocalScale({0.8F, 0.8F, 0.72F});
        mainBaby().show();
        refs().maskControlBody->hide();
        towel->hide();
        babyHands->hide();
        freeHands();
        refs().fpsNonDrag->show();
        instruct("Open drawer and take new diaper. ");
        armOpen(drawerBaby2, &Level38_BabyDry::openDrawer);
    }

    // The drawer stays open while the diaper is out of it.
    void openDrawer() {
        drawerBaby2->tag = "Untagged";
        armPick(diaperDrawer, &Level38_BabyDry::diaperPicked);
        instruct("Pick diaper. ");
        drawerBaby2->get<GlowingMaterial_Setting>().Remove_Glowing();
    }

    Routine diaperPicked() {
        disarmPick(diaperDrawer);
        drawerBaby2->tag = "interactable";
        sounds().pickUpSoundPlay();
        instruct("Put on the new diaper to baby. ");
        co_await seconds(0.5F);
        armEngage(mainBaby(), &Level38_BabyDry::diaperChanged);
    }

    void diaperChanged() {
        if (instructionLine()) mainBabyDiaper->show();
        disarmEngage(mainBaby());
        diaperHand->hide();
        freeHands();
        succeedAfter(2);
    }
};
REGISTER_COMPONENT(Level38_BabyDry)

}  // namespace bloom
