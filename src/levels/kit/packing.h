// Packing on the bed: she, or David, uses the bag or case in the bedroom, the packing puzzle takes over the view, and
// once the puzzle's checker finds every slot filled the case is shut before the level succeeds.
#pragma once

#include "blocks/minigames/slot_sorting.h"
#include "levels/kit/level_script.h"

namespace engine {
class MeshCollider;
}

namespace bloom {

class Packing : public LevelScript {
public:
    Ref<Object> briefcaseDummy;  // the bag or case in the bedroom, used to begin
    Ref<Object> packingLevel;    // the puzzle, with its own camera
    Ref<Object> initPos;
    Ref<SortChecker> sortChecker;
    SCENE_FIELDS(briefcaseDummy, packingLevel, initPos, sortChecker)

protected:
    virtual void begin();             // gives the player her at `initPos`, and says what to do
    virtual void ArrangeItems() = 0;  // the bed out of the way, and the puzzle takes over the view
    void openPuzzle();                // from the case in the room to the puzzle
    void controlsOff() const;
    virtual Routine Succeed() = 0;  // the case shuts, then success
    void PackingDone() { start(Succeed()); }
    // The checker reports each check that finds the case full; the level ends on the first.
    void reportSuccess();
    void bedBoxColliderOff() const;

    Object& husbandCam() const { return husbandArmsCam ? refs().husbandArms : refs().thirdPersonCam; }
    Object& fpsCanvas() const { return controls(); }
    Object& minimap() const { return refs().miniMap; }
    MeshCollider& queenBed() const;  // the bed's mesh: it would catch the drag and the look ray

    bool husbandArmsCam = false;

private:
    void onStart() override;

    bool reported = false;
};

}  // namespace bloom
