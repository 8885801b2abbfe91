/*
 * Answers a tap on one thing of a pair: it either glides to one of two places or is refused with a
 * cross and a shake. The level's carryTag links the taps: the first accepted thing sets it, and
 * until it is emptied only things with that tag are accepted. This code never empties it.
 */
#include "blocks/minigames/pair_sorting.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "engine/platform/device.h"

namespace bloom {

REGISTER_COMPONENT(PairSortMove)

Object& PairSortMove::greenHighlight() const { return object().below("Highlight"); }

void PairSortMove::onStart() {
    localScale = object().localScale();
    userInput = Inputcontroller::Mobile;
}

void PairSortMove::onTapped() {
    // Plays before the checks, so refused taps click too.
    if (clickSource) clickSource->play();
    PairSorting& level = _LSP;
    if (!level.operateable) return;
    if (!level.carryTag.empty() && level.carryTag != object().tag) {
        world().service<Device>().vibrate();
        start(warning());
        return;
    }
    level.carryTag = object().tag;
    // The glide measures its progress from this time, so it is set before the routine starts.
    startTime = world().time();
    greenHighlight().show();
    const bool first = object().name.find("_R") != std::string::npos;
    start(RepositionIt((first ? dest1 : dest2)->pose()));
    // During this call tempList does not yet hold the tapped thing.
    level.CheckSort();
    level.tempList.emplace_back(object());
    // Without its collider a chosen thing cannot be tapped again and counted as its own partner.
    get<BoxCollider>().disable();
}

// It rests where it arrives, raised over its place.
Routine PairSortMove::RepositionIt(Pose to) {
    log::debug("objectLerping");
    const Pose from = object().pose();
    // A curve value of 0.5 with Max_Amplitude 1 ends 0.5 m above the place. The journey's length
    // is measured to the place itself, without the raise.
    const vec3 raised = to.position + vec3(0, newCurve.evaluate(val) * Max_Amplitude, 0);
    journeyLength = glm::distance(from.position, to.position);
    for (fractionOfJourney = 0; fractionOfJourney <= 1;) {
        distCovered = float(world().time() - startTime) * speed;
        fractionOfJourney = distCovered / journeyLength;
        // With no distance to cover, pose and scale stay as they are, and the loop ends after one
        // frame.
        if (journeyLength != 0) {
            object().setPose({mixClamped(from.position, raised, fractionOfJourney),
                              mixClamped(from.rotation, to.rotation, fractionOfJourney)});
            object().setLocalScale(mixClamped(localScale, destinedScale, fractionOfJourney));
        }
        co_await nextFrame();
    }
    fractionOfJourney = 0;
}

// Not the kind that is being paired: a cross over it and a shiver.
Routine PairSortMove::warning() {
    Object& cross = object().below("Warning");
    cross.show();
    vibrateNow = true;
    co_await seconds(0.25F);
    vibrateNow = false;
    cross.hide();
}

void PairSortMove::onUpdate() {
    // At 50 radians a second this is about 8 swings a second, so the quarter second of a warning
    // holds two.
    if (vibrateNow)
        object().setPosition(object().position() + vec3(0, std::sin(float(world().time()) * speedVibrate) * amount, 0));
}

}  // namespace bloom
