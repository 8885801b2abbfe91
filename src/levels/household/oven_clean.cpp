/*
 * Measures how much has been scrubbed and ends the level once enough is done. Two strands run side
 * by side: a walk to the checkpoint, which opens the close-up, and a per-frame update, which
 * copies the painted value to the progress bar. When the bar is full enough, the update calls
 * CleaningDone, which starts Success to swap the materials, wait and report. The checkProgress
 * flag switches the update on and off, while done guards the ending.
 */
#include <algorithm>

#include "blocks/minigames/cleaning_progress.h"
#include "core/services/widgets.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levels/kit/level_script.h"

namespace bloom {

// She walks to the oven and scrubs it clean in a close-up, until the cleaning bar reaches 90 %.
class Level_OvenClean : public LevelScript {
public:
    Ref<Object> initPos, checkPoint, objectToActive, dirtyObject, stars;
    std::vector<Ref<Object>> objectToDeactivate;
    SharedMaterial cleanMat;
    std::string instructionString;
    Ref<TextureChange> currentValue;
    SCENE_FIELDS(initPos, checkPoint, objectToActive, dirtyObject, stars, objectToDeactivate, cleanMat,
                 instructionString, currentValue)
    SCENE_OPERATIONS(CleaningDone)

    // The bar has done it; a second call changes nothing.
    void CleaningDone() {
        // The scene can call this as well as onUpdate, so the flag keeps Success from being
        // started twice.
        if (std::exchange(done, true)) return;
        start(Success());
    }

private:
    void onStart() override {
        object().setLocalPose({});
        checkProgress = true;
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        resumePlay();
        instruct(instructionString);
        start(WaitCheck());
        for (const Ref<Object>& dummy : props().cleaningDummy) dummy->hide();
        start(TurnOff());
    }

    Routine TurnOff() {
        co_await seconds(1);
        props().fridgeItems->hide();
    }

    Routine WaitCheck() {
        co_await seconds(1);
        walkTo(checkPoint, &Level_OvenClean::StartCleaning);
    }

    void StartCleaning() {
        refs().miniMap->hide();
        props().cleanBar->show();
        // The level may run without an instructions controller, so the line is closed only if
        // there is one.
        if (const auto line = world().instance<InstructionsController>()) line->DisappearIt();
        controls().hide();
        followCamera().hide();
        objectToActive->show();
        for (const Ref<Object>& thing : objectToDeactivate) thing->hide();
    }

    // The bar shows the largest value painted so far; it never passes 100 %.
    void onUpdate() override {
        if (!checkProgress) return;
        const float k = currentValue->visibleValue;
        float& fill = props().cleanProgressBar->fillAmount;
        if (fill < 0.9F) {
            // Readings of 0.5, 0.4 and 0.6 leave the bar at 50 %, 50 % and 60 %, as a drop is
            // ignored. An equal reading is written again, which does no harm.
            if (currentMax <= k) {
                fill = std::min(k, 1.0F);
                props().cleanProgressText->text = percentText(fill);
                currentMax = k;
            }
        } else {
            // This branch runs one update after the bar was filled: a reading of 0.93 is first
            // shown as 93 %, and the next update hides the bar and finishes.
            checkProgress = false;
            props().cleanBar->hide();
            CleaningDone();
        }
    }

    Routine Success() {
        // Only the first material of each renderer under the dirty object is replaced; any further
        // ones keep their look.
        for (MeshRenderer* renderer : dirtyObject->allBelow<MeshRenderer>()) renderer->materials.at(0) = cleanMat;
        stars->show();
        co_await seconds(3);
        succeed();
    }

    bool checkProgress = false, done = false;
    float currentMax = 0;
};
REGISTER_COMPONENT(Level_OvenClean)

}  // namespace bloom
