#include "blocks/minigames/pair_sorting.h"
#include "blocks/minigames/tidying.h"
#include "engine/physics/collider.h"
#include "playtest/dragging.h"
#include "playtest/strategy.h"

namespace bloom {

// Taps each thing that is out of place, and lets it settle.
class Tidying : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const Ref<OrganizeMove> thing : world.findAll<OrganizeMove>()) {
            if (thing->done) continue;
            const auto finger = pointToTouch(session, thing->object());
            if (!finger) continue;
            session.tap(*finger);
            session.run(0.5F);
            return true;
        }
        return false;
    }
};
REGISTER_STRATEGY(Tidying, puzzle)

// Taps the twin of the thing that is lit, or any thing to start a pair.
class PairingUp : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        std::vector<PairSortMove*> loose;
        std::string chosenKind;
        for (PairSortMove* thing : world.findAll<PairSortMove>()) {
            if (thing->get<BoxCollider>().enabled())
                loose.push_back(thing);
            else if (thing->greenHighlight().activeInHierarchy())
                chosenKind = thing->object().tag;
        }
        for (PairSortMove* thing : loose) {
            if (!chosenKind.empty() && thing->object().tag != chosenKind) continue;
            const auto finger = pointToTouch(session, thing->object());
            if (!finger) continue;
            session.tap(*finger);
            session.run(0.6F);
            return true;
        }
        return false;
    }
};
REGISTER_STRATEGY(PairingUp, puzzle)

}  // namespace bloom
