#include "core/interaction/glow.h"
#include "engine/paint/paintable_surface.h"
#include "levels/kit/baby_close_up.h"

namespace bloom {

// Out of the bath: she carries her daughter to the changing table, pats her dry, and puts a fresh diaper on her.
class Level38_BabyDry : public BabyCloseUp {
public:
    Ref<Object> initPos, casualTablePos, babyTubPos, babyRightHandIK, babyLeftHandIK, bodyHit, faceHit, babyTablePos;
    Ref<Object> babyCasual, babyHands, allAvatars, babyPlaceTable, towel, mainBabyDiaper;
    OptionalRef<Object> ribbon;  // a bow in her hair, where the baby wears one
    Ref<Object> babyHandDiaper;
    OptionalRef<Object> babyHandRibbon;
    Ref<Object> drawerBaby2, diaperDrawer, diaperHand, bodyWetObj;
    Picture towelButton;
    Ref<AudioSource> babyRub;
    Ref<Object> facePainter, bodyPainter;
    Picture faceExistingTex, bodyExistingTex;
    std::vector<Ref<Object>> drawerDiapers;
    SCENE_FIELDS(initPos, casualTablePos, babyTubPos, babyRightHandIK, babyLeftHandIK, bodyHit, faceHit, babyTablePos,
                 babyCasual, babyHands, allAvatars, babyPlaceTable, towel, mainBabyDiaper, ribbon, babyHandDiaper,
                 babyHandRibbon, drawerBaby2, diaperDrawer, diaperHand, bodyWetObj, towelButton, babyRub, facePainter,
                 bodyPainter, faceExistingTex, bodyExistingTex, drawerDiapers)

private:
    // One object plays the baby twice: in the tub until BabyPicked hides it, and on the changing
    // table from WaitShift on. Its transform and its engage handler are therefore set anew for the
    // second place.
    Object& mainBaby() const { return refs().babyRoom; }
    PaintableSurface& bodyPaint() const { return refs().bodyUpper->get<PaintableSurface>(); }
    IKControl& armsIK() const { return allAvatars->get<IKControl>(); }

    void onStart() override {
        refs().diaperUpper->show();
        buttonIcon(towelButton);
        playFromSpot(initPos);
        mainBaby().setPosition(babyTubPos->position());
        mainBaby().setRotation(babyTubPos->rotation());
        mainBaby().setLocalScale(babyTubPos->localScale());
        mainBabyDiaper->hide();
        if (ribbon) ribbon->hide();
        babyHandDiaper->hide();
        if (babyHandRibbon) babyHandRibbon->hide();
        followCamera().show();
        mainBaby().show();
        armEngage(mainBaby(), &Level38_BabyDry::BabyPicked);
        instruct("Pick baby from Bath Tub");
        refs().diaperUpper->show();
        // Both drivers share one rubbing sound, which is why HeadDried and BodyDried each stop the
        // same babyRub.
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
        babyHands->show();
        mainBaby().hide();
        // The hand targets go in before the IK is switched on, so the arms do not reach for
        // earlier targets first. It stays on through the drying, until WaitShift switches it off.
        armsIK().rightHandObj = babyRightHandIK;
        armsIK().LeftHandObj = babyLeftHandIK;
        armsIK().ikActive = true;
        babyPlaceTable->show();
        armEngage(babyPlaceTable, &Level38_BabyDry::BabyPlaced);
        instruct("Go to baby room and put the baby on to changing table.");
    }

    // Trades the walking view for the close-up. The minimap and fpsNonDrag hidden here come back
    // in BodyDried and WaitShift, so any new way out of the close-up has to restore both.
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
        // The body driver is prepared along with the head's, because DryBody sets neither a brush
        // nor a hit object and relies on the ones given here.
        bodyDriver().brush = towel;
        headDriver().hitObjTransform = faceHit;
        bodyDriver().hitObjTransform = bodyHit;
        setFlag(refs().casualCam, "face");
        faceMaskControl().show();
        listen(facePainter->get<BabyCleaningProgress>()._successEvent, &Level38_BabyDry::HeadDried);
        // Only HeadDried enables this surface again, so the body step has to be reached through
        // it.
        bodyPaint().disable();
    }

    void HeadDried() {
        bodyPaint().enable();
        facePainter->hide();
        babyRub->stop();
        sounds().taskDonePlay();
        refs().faceLower->hide();
        refs().babyBlend->show();
        faceMaskControl().hide();
        setFlag(refs().casualCam, "body");
        start(DryBodyNow());
    }

    Routine DryBodyNow() {
        // The camera was sent towards her body just before this; the second lets it travel before
        // the painter and the new instruction appear.
        co_await seconds(1);
        DryBody();
    }

    void DryBody() {
        bodyPainter->show();
        refs().bodyUpper->show();
        instruct("Swipe on baby's body to dry it with towel.");
        bodyMaskControl().show();
        listen(bodyPainter->get<BabyCleaningProgress>()._successEvent, &Level38_BabyDry::BodyDried);
    }

    // The controls come back at once, while the camera still pulls back from her.
    void BodyDried() {
        controls().show();
        refs().miniMap->show();
        bodyPainter->hide();
        babyRub->stop();
        refs().starParticlesBody->show();
        sounds().taskDonePlay();
        // The flag that pulls the camera back depends on an instruction line being there;
        // WaitShift runs either way.
        if (instructionLine()) setFlag(refs().casualCam, "bodyOut");
        start(WaitShift());
    }

    Routine WaitShift() {
        co_await seconds(2);
        followCamera().show();
        babyCasual->hide();
        mainBaby().setPosition(babyTablePos->position());
        mainBaby().setRotation(babyTablePos->rotation());
        // This replaces the tub's scale copied in onStart, and it is not uniform: z is 0.72
        // against 0.8, nine tenths of the other two axes.
        mainBaby().setLocalScale({0.8F, 0.8F, 0.72F});
        mainBaby().show();
        bodyMaskControl().hide();
        towel->hide();
        babyHands->hide();
        armsIK().ikActive = false;
        refs().fpsNonDrag->show();
        // The house's drawers cannot be opened until a level lights them.
        armOpen(drawerBaby2, &Level38_BabyDry::openDrawer);
        instruct("Open drawer and take new diaper. ");
    }

    // The drawer stays open while the diaper is out of it.
    void openDrawer() {
        drawerBaby2->tag = "Untagged";
        armPick(diaperDrawer, &Level38_BabyDry::diaperPicked);
        instruct("Pick diaper. ");
        drawerBaby2->get<GlowingMaterial_Setting>().Remove_Glowing();
    }

    // With the diaper out, the drawer gets back the tag that openDrawer took away, and the baby
    // becomes the next thing to engage.
    void diaperPicked() {
        disarmPick(diaperDrawer);
        drawerBaby2->tag = "interactable";
        sounds().pickUpSoundPlay();
        instruct("Put on the new diaper to baby. ");
        start(waitPick());
    }

    Routine waitPick() {
        // The half second keeps the press that took the diaper from also putting it on her.
        co_await seconds(0.5F);
        armEngage(mainBaby(), &Level38_BabyDry::diaperChanged);
    }

    // The new diaper goes on her whether or not there is an instruction line to read.
    void diaperChanged() {
        // This diaper has been hidden since onStart. Showing it as the one in the hand goes makes
        // it seem to pass from hand to baby.
        mainBabyDiaper->show();
        disarmEngage(mainBaby());
        diaperHand->hide();
        armsIK().ikActive = false;
        succeedAfter(2);
    }
};
REGISTER_COMPONENT(Level38_BabyDry)

}  // namespace bloom
