#include "blocks/minigames/slot_sorting.h"
#include "playtest/dragging.h"
#include "playtest/strategy.h"

namespace bloom {

// Takes a loose thing, and drops it on a slot that shows up for it.
class SortingIntoSlots : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        const auto shownSlot = [this]() -> Object* {
            const auto slots = world.findAll<CheckObjectStatus>();
            return slots.empty() ? nullptr : &slots.front()->object();
        };
        for (const Ref<DragObject> piece : world.findAll<DragObject>())
            if (piece && carry(session, piece->object(), shownSlot)) return true;
        return false;
    }
};
REGISTER_STRATEGY(SortingIntoSlots, puzzle)

}  // namespace bloom
