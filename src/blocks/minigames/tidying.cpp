/*
 * Brings a tapped thing home once, then reports to its level. The tap notes the start time before
 * the routine starts, since each frame's place follows from the time gone since then. The object
 * is put on "Default" before the report.
 */
#include "blocks/minigames/tidying.h"

#include "core/services/sound_bank.h"
#include "engine/base/log.h"

namespace bloom {

REGISTER_COMPONENT(OrganizeMove)

void OrganizeMove::onTapped() {
    if (const auto sounds = world().instance<mainMenuAudio>())
        tableOrganize ? sounds->BookClickedSound() : sounds->UtensilsDropSound();
    if (panelIsUp() || done) return;
    done = true;
    startTime = world().time();
    start(RepositionIt(originalPos->pose()));
}

// Straight home, with a hop over whatever stands between.
Routine OrganizeMove::RepositionIt(Pose to) {
    object().setLayer(world().layer("interactables"));
    const Pose from = object().pose();
    journeyLength = glm::distance(from.position, to.position);
    for (fractionOfJourney = 0; fractionOfJourney <= 1;) {
        distCovered = float(world().time() - startTime) * speed;
        // With no way to go this divides by zero, and the NaN or infinity fails the loop's test,
        // so the routine ends after one frame.
        fractionOfJourney = distCovered / journeyLength;
        if (journeyLength != 0) {
            log::debug("Entered Co");
            const float along = clamp01(fractionOfJourney);
            // The factor 4 makes the peak equal to hop: half-way 4 * 0.5 * 0.5 is 1, a quarter of
            // the way 0.75.
            object().setPose({mixClamped(from.position, to.position, along) + vec3(0, hop * 4 * along * (1 - along), 0),
                              mixClamped(from.rotation, to.rotation, along)});
        }
        co_await nextFrame();
    }
    fractionOfJourney = 0;
    object().setLayer(world().layer("Default"));
    _LOO->CheckDone();
}

}  // namespace bloom
