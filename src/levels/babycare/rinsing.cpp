/*
 * Rinses in two rounds, head and then body, each ended by the success event of its own progress
 * watcher. Both rounds share one brush, one spray and one sound, so the change between them has to
 * move the brush and switch the painters, masks and camera. The body's paint is turned off for the
 * first round and on again for the second.
 */
#include "engine/paint/paintable_surface.h"
#include "levels/kit/baby_close_up.h"

namespace bloom {

// After her bath: the hand shower rinses the foam off her head, then off her body.
class Level37_Shower : public BabyCloseUp {
public:
    Ref<Object> babyCasual, tubWater, shower, showerBrushObj;
    Ref<Object> showerBodyHit, showerFaceHit, showerBrush, showerBodyPos;
    Picture showerBtn;
    Ref<Object> showerParticles, facePainter, bodyPainter;
    Picture faceExistingTex, bodyExistingTex;
    Ref<AudioSource> showerSource;
    SCENE_FIELDS(babyCasual, tubWater, shower, showerBrushObj, showerBodyHit, showerFaceHit, showerBrush, showerBodyPos,
                 showerBtn, showerParticles, facePainter, bodyPainter, faceExistingTex, bodyExistingTex, showerSource)

private:
    // The watchers sit on the painter objects and are looked up at each call, so facePainter and
    // bodyPainter must both carry a BabyCleaningProgress.
    BabyCleaningProgress& headWatcher() const { return facePainter->get<BabyCleaningProgress>(); }
    BabyCleaningProgress& bodyWatcher() const { return bodyPainter->get<BabyCleaningProgress>(); }
    PaintableSurface& bodyPaint() const { return refs().bodyUpper->get<PaintableSurface>(); }

    void onStart() override {
        instruct("Press the Shower Button to wash head. ");
        for (eraser* driver : {&headDriver(), &bodyDriver()}) {
            driver->bubbles = showerParticles;
            driver->particleEffect = true;
        }
        // Only the hit object differs between the two drivers, and that is what tells head from
        // body.
        prepare(headDriver(), showerBrush, showerFaceHit, showerSource);
        prepare(bodyDriver(), showerBrush, showerBodyHit, showerSource);
        babyCasual->show();
        refs().casualCam->show();
        refs().fpsNonDrag->hide();
        for (Object* shown : {&*tubWater, &*showerBrushObj, &*shower, &*refs().faceUpper, &*refs().faceLower})
            shown->show();
        offer(showerBtn, &Level37_Shower::FaceShowerOn);
        startFrom(refs().faceUpper, faceExistingTex);
        startFrom(refs().bodyUpper, bodyExistingTex);
        refs().bodyUpper->show();
        refs().miniMap->hide();
        controls().hide();
    }

    // The water on her head must not rinse her tummy as well.
    void FaceShowerOn() {
        refs().faceUpper->show();
        refs().faceLower->show();
        // FaceCleaned has to enable this again, or the body's round would begin with its surface
        // still off.
        bodyPaint().disable();
        refs().casualButton->hide();
        instruct("Swipe on baby's head to wash it. ");
        start(FaceCleanPrepare());
    }

    Routine FaceCleanPrepare() {
        setFlag(refs().casualCam, "face");
        // Gives the camera a second to turn to her face; the painter, the mask and the listener
        // come only after that.
        co_await seconds(1);
        facePainter->show();
        faceMaskControl().show();
        listen(headWatcher()._successEvent, &Level37_Shower::FaceCleaned);
    }

    void FaceCleaned() {
        sounds().taskDonePlay();
        // The brush is still where the head was finished, so it is put at the body's starting
        // place before the second round.
        showerBrush->setPosition(showerBodyPos->position());
        faceMaskControl().hide();
        setFlag(refs().casualCam, "body");
        // Started before the two lines below, yet its first act is a one-second wait. So the face
        // painter is gone and the body's paint is back on by the time bodyPainter appears.
        start(BodyWait());
        facePainter->hide();
        bodyPaint().enable();
    }

    Routine BodyWait() {
        co_await seconds(1);
        refs().faceUpper->show();
        refs().faceLower->show();
        bodyPainter->show();
        StartBodyShower();
    }

    void StartBodyShower() {
        instruct("Swipe on baby's body to wash it. ");
        refs().casualButton->hide();
        shower->show();
        bodyMaskControl().show();
        // From here the round lasts as long as the player needs; only the watcher's event leads to
        // BodyCleaned.
        listen(bodyWatcher()._successEvent, &Level37_Shower::BodyCleaned);
    }

    void BodyCleaned() {
        sounds().taskDonePlay();
        refs().starParticlesBody->show();
        bodyPainter->hide();
        if (instructionLine()) setFlag(refs().casualCam, "bodyOut");
        start(LevelSuccess());
    }

    Routine LevelSuccess() {
        // The mask, the shower and its running sound all go before the last second, so the level
        // closes on the stars alone.
        bodyMaskControl().hide();
        shower->hide();
        sounds().showerRunningStop();
        co_await seconds(1);
        succeed();
    }
};
REGISTER_COMPONENT(Level37_Shower)

}  // namespace bloom
