// Pair sorting: two things of a kind are tapped one after the other, and go off together.
#pragma once

#include "blocks/minigames/tap_piece.h"
#include "engine/audio/audio_source.h"

namespace bloom {

// What the level keeps of the pair being formed, which its things read and write.
class PairSorting {
public:
    virtual ~PairSorting() = default;
    virtual void CheckSort() = 0;  // after a thing has been accepted into the pair

    std::string carryTag;  // the kind being paired; empty between pairs
    bool operateable = true;
    std::vector<Ref<Object>> tempList;  // the things of the pair being formed
};

// Below it are a "Warning", shown at a wrong tap, and a "Highlight", shown once it is chosen. The one of a pair whose
// name has "_R" in it goes to the first place, the other to the second.
class PairSortMove : public TapPiece {
public:
    Ref<PairSorting> _LSP;
    Ref<Object> dest1, dest2;
    OptionalRef<AudioSource> clickSource;
    float speed = 3;
    float speedVibrate = 50;  // radians a second, of the shake at a wrong tap
    float amount = 0.0001F;   // metres added each frame of the shake
    // It arrives raised by newCurve at val, times Max_Amplitude, and at destinedScale.
    Curve newCurve;
    float val = 0, Max_Amplitude = 1;
    vec3 destinedScale{1};
    SCENE_FIELDS(_LSP, dest1, dest2, clickSource, speed, speedVibrate, amount, newCurve, val, Max_Amplitude,
                 destinedScale)

    bool vibrateNow = false;
    vec3 localScale{1};  // when it was first shown
    double startTime = 0;
    float journeyLength = 0, fractionOfJourney = 0, distCovered = 0;

    Object& greenHighlight() const;

private:
    void onStart() override;
    void onUpdate() override;
    void onTapped() override;
    Routine RepositionIt(Pose to);
    Routine warning();
};

}  // namespace bloom
