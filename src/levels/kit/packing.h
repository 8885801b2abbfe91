// Packing on the bed: she, or David, uses the bag or case in the bedroom, the packing puzzle takes over the view, and
// as the last thing settles in its slot the case is shut, in view, before the level succeeds.
#pragma once

#include "blocks/minigames/slot_sorting.h"
#include "levels/kit/level_script.h"

namespace bloom {

class Packing : public LevelScript {
public:
    Ref<Object> briefcaseDummy;  // the bag or case in the bedroom, used to begin
    Ref<Object> packingLevel;    // the puzzle, with its own camera
    Ref<Object> initPos;
    Ref<SortChecker> sortChecker;
    SCENE_FIELDS(briefcaseDummy, packingLevel, initPos, sortChecker)

protected:
    virtual void begin();           // gives the player her at `initPos`, and says what to do
    virtual void unpacking() {}     // what a level adds as the puzzle opens
    virtual Routine Succeed() = 0;  // the case shuts at once; success once the player has seen it shut
    virtual Object& playerCamera() const { return followCamera(); }

private:
    void onStart() override;
    void onUpdate() override;
    void ArrangeItems();
    void PackingDone();
    bool everythingIn() const;
    void bedAside() const;

    bool packed = false;
};

}  // namespace bloom
