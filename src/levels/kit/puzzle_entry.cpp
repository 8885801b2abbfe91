#include "levels/kit/puzzle_entry.h"

#include "core/flow/level_conductor.h"

namespace bloom {

void PuzzleEntry::onStart() {
    playAsHusband(initPos);
    husbandPCam().show();
    begin();
    walkTo(checkPoint, &PuzzleEntry::StartEggLevel);
    start(LoadScene());
}

void PuzzleEntry::StartEggLevel() {
    reached();
    loadSceneNow = true;
}

Routine PuzzleEntry::LoadScene() {
    co_await nextFrame();
    if (conductor().levelEnded()) co_return;  // skipped already
    world().holdScene("CasualLevels");
    // Any other load (home, a skip, a declined refill) discards the held scene, and then this one stays away.
    while (world().holdsScene()) {
        if (loadSceneNow) world().allowHeldScene();
        co_await nextFrame();
    }
}

}  // namespace bloom
