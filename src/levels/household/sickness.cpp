#include "blocks/minigames/flush.h"
#include "core/interaction/glow.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Morning sickness: she turns dizzy in the lounge, hurries to the toilet and is sick there, and then flushes.
class Level_Vomiting : public LevelScript {
public:
    Ref<Object> waterMain, waterObject, checkPoint, vomitCam, roomCam;
    Ref<Object> initPos, momPosition, momInitPos, camStart, camEnd;
    float speed = 0.2F;  // of the glide along the commode, in metres a second
    SCENE_FIELDS(waterMain, waterObject, checkPoint, vomitCam, roomCam, initPos, momPosition, momInitPos, camStart,
                 camEnd, speed)

    float startTime = 0, journeyLength = 0, fractionOfJourney = 0, distCovered = 0;

private:
    FlushController& flush() const { return props()._flushController->get<FlushController>(); }
    Object& unconsciousParticles() const { return props().unconsciousParticle; }

    void onStart() override {
        flushBtn = props().commodeButton;
        flushBtn->show();
        flush().waterLevel = waterObject;
        controls().hide();
        refs().miniMap->hide();
        props().toiletMain->hide();
        start(WaitPerson());
    }

    Routine WaitPerson() {
        roomCam->show();
        showAt(posedMother(), momInitPos);
        co_await seconds(2);
        // Nobody has named her yet on a fresh save: she has the name that the naming panel offers then.
        instruct(prefs().getString("player", "AMANDA") + " is  feeling nausea and diziness.");
        props().dizzyParticles->show();
        unconsciousParticles().show();
        co_await seconds(5);
        unconsciousParticles().hide();
        props().fadeIn->show();
        co_await seconds(2);
        instruct("Go to the toilet and vomit in the commode.");
        props().fadeIn->hide();
        props().fadeOut->show();
        standAt(initPos);
        followCamera().setRotation(initPos->rotation());
        roomCam->hide();
        resumePlay();
        props().dizzyParticles->hide();
        props().emojiVomit->show();
        walkTo(checkPoint, &Level_Vomiting::CheckReached);
    }

    void CheckReached() {
        props().emojiVomit->hide();
        showAt(posedMother(), momPosition);
        followCamera().hide();
        vomitCam->show();
        controls().hide();
        start(WaitVomit());  // the walk is ticked off when the flush is announced
    }

    Routine WaitVomit() {
        setFlag(posedMother(), "vomit");
        co_await seconds(1);
        sounds().VomitSoundPlay();
        co_await seconds(1);
        setFlag(posedMother(), "vomit", false);
        co_await seconds(3);
        start(RepositionIt(camStart->position(), camEnd->position(), camStart->rotation(), camEnd->rotation()));
        waterMain->show();
    }

    // Along the commode at `speed`, so a longer way takes longer. She steps out of the picture on the way.
    Routine RepositionIt(vec3 startPosition, vec3 endPosition, quat startRotation, quat endRotation) {
        startTime = float(world().time());
        journeyLength = glm::distance(startPosition, endPosition);
        while (fractionOfJourney <= 1) {  // false for the NaN of a glide that goes nowhere
            log::debug("fraction Journey {}", fractionOfJourney);
            distCovered = (float(world().time()) - startTime) * speed;
            fractionOfJourney = distCovered / journeyLength;
            if (journeyLength != 0) {
                vomitCam->setPosition(mixClamped(startPosition, endPosition, fractionOfJourney));
                vomitCam->setRotation(mixClamped(startRotation, endRotation, fractionOfJourney));
            }
            if (fractionOfJourney >= 0.65F) posedMother().hide();
            co_await nextFrame();
        }
        fractionOfJourney = 0;
        DoCleaning();
    }

    void DoCleaning() {
        posedMother().hide();
        listen(flush()._doneEvent, &Level_Vomiting::Flushed);
        instruct("Hold the flushing button to flush it.");
        props().flushBar->show();
        props().flushButton->show();
    }

    void Flushed() {
        flush().flushButton->get<GlowingMaterial_Setting>().Remove_Glowing();
        waterMain->hide();
        props().flushButton->hide();
        start(Succeeded());
        finishInstructions();
    }

    Routine Succeeded() {
        co_await seconds(2);
        succeed();
    }

    Ref<Object> flushBtn;  // the commode's own button
};
REGISTER_COMPONENT(Level_Vomiting)

}  // namespace bloom
