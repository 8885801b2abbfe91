// David walks to a room, and the puzzle scene takes over there.
#include "core/overlay/overlay.h"
#include "levels/kit/puzzle_entry.h"

namespace bloom {

// To the study, to arrange the books.
class Level_BookStart : public PuzzleEntry {
    void begin() override { instruct("Go to the study room and arrange books."); }
    void reached() override { world().instance<PersistentCanvas>()->noEventMain = true; }
};
REGISTER_COMPONENT(Level_BookStart)

// To the kitchen, where the shopping waits.
class EggLevelStart : public PuzzleEntry {
    void begin() override {
        if (!world().instance<InstructionsController>()) return;
        instruct("Few things in the kitchen needs attention.");
        world().instance<PersistentCanvas>()->noEventMain = true;
    }
};
REGISTER_COMPONENT(EggLevelStart)

}  // namespace bloom
