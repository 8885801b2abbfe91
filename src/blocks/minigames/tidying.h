// Tidying: each misplaced thing that is tapped glides back to where it belongs.
#pragma once

#include "blocks/minigames/tap_piece.h"

namespace bloom {

// The level that a tidied thing reports to when it has arrived.
class Organizing {
public:
    virtual ~Organizing() = default;
    virtual void CheckDone() = 0;
};

class OrganizeMove : public TapPiece {
public:
    Ref<Organizing> _LOO;
    Ref<Object> originalPos;     // its home
    float speed = 0.1F;          // metres a second
    float hop = 0.12F;           // how high it lifts on the way, so that it clears what stands about
    bool tableOrganize = false;  // a desk's things click like books; the others clatter
    LayerMask interactableLayer;
    SCENE_FIELDS(_LOO, originalPos, speed, hop, tableOrganize, interactableLayer)

    bool done = false;  // from the tap on, not from the arrival
    double startTime = 0;
    float journeyLength = 0, fractionOfJourney = 0, distCovered = 0;

private:
    void onTapped() override;
    Routine RepositionIt(Pose to);
};

}  // namespace bloom
