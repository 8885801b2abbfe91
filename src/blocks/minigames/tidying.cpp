#include "blocks/minigames/tidying.h"

#include "blocks/minigames/glide.h"
#include "core/services/sound_bank.h"

namespace bloom {

REGISTER_COMPONENT(OrganizeMove)

void OrganizeMove::onTapped() {
    if (const auto sounds = world().instance<mainMenuAudio>())
        tableOrganize ? sounds->BookClickedSound() : sounds->UtensilsDropSound();
    if (panelIsUp() || done) return;
    done = true;
    start(goingHome());
}

Routine OrganizeMove::goingHome() {
    co_await RepositionIt(object(), {originalPos->pose(), speed, vec3(0, hop, 0), {}});
    _LOO->CheckDone();
    co_await bounce(object());
}

}  // namespace bloom
