#include "blocks/minigames/hint_hand.h"
#include "blocks/minigames/slot_sorting.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The dishwasher opens, the dirty things go into its rack, and it washes them while she watches.
class UtensilsLevel : public LevelScript {
public:
    Ref<Animator> DishwashAnimCtrl;        // triggers "open" and "close"
    std::vector<Ref<Object>> DragObjects;  // the second is where the hint starts
    Ref<Object> DishWashTray;
    Ref<Object> CamPos;  // the rig; its first child carries the camera
    Ref<Object> Cam2Pos, camUtensilsTransform;
    Ref<Object> dishwasherParticles, dishRack, cleanStarParticles;
    std::vector<Ref<Object>> stains;
    Ref<ClipPlayer> dishWasherAnim, rack;
    Clip dishwashClip, rackAnim;  // its run, and the sparkle over the clean dishes
    SCENE_FIELDS(DishwashAnimCtrl, DragObjects, DishWashTray, CamPos, Cam2Pos, camUtensilsTransform,
                 dishwasherParticles, dishRack, cleanStarParticles, stains, dishWasherAnim, rack, dishwashClip,
                 rackAnim)

private:
    void onStart() override {
        environmentCam = CamPos->child(0);
        instruct("Put the dirty utensils into the dishwasher tray. ");
        MainCabinet = casual().mainCabinet;
        if (MainCabinet) MainCabinet->hide();
        UtensilsSort = get<SortChecker>();
        setPiecesLoose(false);
        start(WaitStart());
    }

    CasualReferences& casual() const { return world().instance<CasualReferences>(); }

    Routine WaitStart() {
        co_await seconds(1);
        DishwashAnimCtrl->trigger("open");
        listen(UtensilsSort->DoneEvent, &UtensilsLevel::AfterSorting);
        co_await seconds(2);
        setPiecesLoose(true);  // the rack is out now, and the slots ride on it
        // The hand itself is the holder's child, which the checker hides at every check.
        auto& hint = casual().ExampleClassObject->get<ExampleClass>();
        hint.startPos = DragObjects.at(1);
        hint.targetPos = UtensilsSort->emptyRows.at(1).emptyObjects.at(0);
        hint.Cam = environmentCam;
        casual().ExampleClassObject->show();
        casual().helpImage->show();
    }

    void setPiecesLoose(bool loose) {
        for (const Ref<Object>& thing : DragObjects) thing->get<DragObject>().setEnabled(loose);
    }

    // The checker reports again at every later check that finds the rack full; the door closes once.
    void AfterSorting() {
        if (std::exchange(sorted, true)) return;
        for (const Ref<Object>& thing : DragObjects) {
            thing->setParent(DishWashTray.get());
            thing->setLayer(defaultLayer);
        }
        for (const Ref<Object>& stain : stains) stain->setLayer(defaultLayer);
        start(NextAnim());
    }

    Routine NextAnim() {
        co_await seconds(0.1F);
        DishwashAnimCtrl->trigger("close");
        co_await seconds(2);
        startTime = float(world().time());
        co_await RepositionIt(CamPos->position(), Cam2Pos->position(), CamPos->rotation(), Cam2Pos->rotation());
        start(RunFan());
    }

    Routine RunFan() {
        instruct("Cleaning Utensils...");
        co_await seconds(1);
        dishwasherParticles->show();
        dishWasherAnim->play(dishwashClip);
        co_await seconds(3);
        instruct("Dishes Cleaned");
        startTime = float(world().time());
        speed *= 1.5F;
        start(RepositionIt(CamPos->position(), camUtensilsTransform->position(), CamPos->rotation(),
                           camUtensilsTransform->rotation()));
        dishRack->show();
        co_await seconds(1);
        cleanStarParticles->show();
        rack->play(rackAnim);
        co_await seconds(1.5F);
        rack->disable();
        succeed();
    }

    // By the clock at `speed`, so that a longer way takes longer; the last moving frame stands at the end.
    Routine RepositionIt(vec3 startPosition, vec3 endPosition, quat startRotation, quat endRotation) {
        journeyLength = glm::distance(startPosition, endPosition);
        while (fractionOfJourney <= 1) {  // false for the NaN of a glide that goes nowhere
            fractionOfJourney = (float(world().time()) - startTime) * speed / journeyLength;
            if (journeyLength != 0) {
                CamPos->setPosition(mixClamped(startPosition, endPosition, fractionOfJourney));
                CamPos->setRotation(mixClamped(startRotation, endRotation, fractionOfJourney));
            }
            co_await nextFrame();
        }
        fractionOfJourney = 0;
    }

    static constexpr int defaultLayer = 0;
    Ref<Object> environmentCam;
    Ref<SortChecker> UtensilsSort;
    OptionalRef<Object> MainCabinet;
    float startTime = 0, journeyLength = 0, fractionOfJourney = 0;
    float speed = 1;  // of the camera's glides, in metres a second; the way back is half as fast again
    bool sorted = false;
};
REGISTER_COMPONENT(UtensilsLevel)

}  // namespace bloom
