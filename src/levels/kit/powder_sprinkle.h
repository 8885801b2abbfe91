// A sprinkle of baby powder over her tummy: one press, and her mother's hand shakes the powder over her and puts it
// back. What follows the sprinkle is each level's own.
#pragma once

#include "levels/kit/baby_close_up.h"

namespace bloom {

class PowderSprinkle : public BabyCloseUp {
public:
    Ref<Object> casualTablePos, powderArmPos, babyCasual, generalArms, powderCasualHand, powderTable, powderIK;
    Picture powderSprite;
    Ref<IKControl> generalHandIK;
    SCENE_FIELDS(casualTablePos, powderArmPos, babyCasual, generalArms, powderCasualHand, powderTable, powderIK,
                 powderSprite, generalHandIK)

    // Nothing in the levels calls this; it runs what follows the sprinkle once more.
    virtual void PowderApplied() = 0;
    SCENE_OPERATIONS(PowderApplied)

protected:
    void onStart() override;
    virtual std::string pressedLine() const = 0;
    virtual void sprinkled() = 0;  // 6.5 s after the press
    Routine putBack();             // 3 s

private:
    void PickedPowder();
    Routine ApplyingPowder();
};

}  // namespace bloom
