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
    std::vector<Ref<Object>> stains;  // washed off while it runs
    Ref<ClipPlayer> dishWasherAnim, rack;
    SCENE_FIELDS(DishwashAnimCtrl, DragObjects, DishWashTray, CamPos, Cam2Pos, camUtensilsTransform,
                 dishwasherParticles, dishRack, cleanStarParticles, stains, dishWasherAnim, rack)

private:
    static constexpr float firstGlideSpeed = 1;  // metres a second; the way back is half as fast again

    void onStart() override {
        environmentCam = CamPos->child(0);
        instruct("Put the dirty utensils into the dishwasher tray. ");
        if (const auto cabinet = casual().mainCabinet) cabinet->hide();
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
        for (const Ref<Object>& thing : DragObjects) thing->setParent(DishWashTray.get());
        start(NextAnim());
    }

    Routine NextAnim() {
        co_await seconds(0.1F);
        DishwashAnimCtrl->trigger("close");
        co_await seconds(2);
        co_await glideCamera(Cam2Pos, firstGlideSpeed);
        start(RunFan());
    }

    Routine RunFan() {
        instruct("Cleaning Utensils...");
        co_await seconds(1);
        dishwasherParticles->show();
        dishWasherAnim->playDefault();
        co_await seconds(3);
        for (const Ref<Object>& stain : stains) stain->hide();
        instruct("Dishes Cleaned");
        start(glideCamera(camUtensilsTransform, firstGlideSpeed * 1.5F));
        dishRack->show();
        co_await seconds(1);
        cleanStarParticles->show();
        rack->playDefault();
        co_await seconds(1.5F);
        rack->disable();
        succeed();
    }

    Routine glideCamera(Ref<Object> marker, float speed) {
        const Pose from = CamPos->pose(), to = marker->pose();
        const float journeyLength = glm::distance(from.position, to.position);
        for (float covered = 0; covered < journeyLength; covered += deltaTime() * speed) {
            const float fraction = covered / journeyLength;
            CamPos->setPose(
                {mixClamped(from.position, to.position, fraction), mixClamped(from.rotation, to.rotation, fraction)});
            co_await nextFrame();
        }
        CamPos->setPose(to);
    }

    Ref<Object> environmentCam;
    Ref<SortChecker> UtensilsSort;
    bool sorted = false;
};
REGISTER_COMPONENT(UtensilsLevel)

}  // namespace bloom
