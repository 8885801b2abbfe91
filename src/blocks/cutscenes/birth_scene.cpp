/*
 * Plays the birth as a timed sequence with no input from the player. Copies of the people are made
 * in onCreate, so that they exist when onStart sets the first shot and starts cutCo. That routine
 * then runs the cameras, doors, messages and light on fixed waits, about 24.5 seconds in all, and
 * ends by reporting success to the level's manager. The shots share one fade panel, which fadeTo
 * restarts at each change of camera.
 */
#include "core/flow/level_conductor.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"

namespace bloom {

// She is wheeled into the theatre, the doors close on her waiting husband, and then there are three of them.
// The player only watches.
class chapter5SceneScript : public Component {
public:
    Ref<Object> stretcherProps, corridorNurse, theatreLight, husbandWatchPos;
    Ref<Object> stretcherCam, OTCam, babyCam, fadePanelNew, fadeOutPanel, fpsNonDrag;
    Ref<Animator> babyGirl;
    Ref<ClipPlayer> stretcherAnim, leftDoorOT, rightDoorOT;
    Clip leftDoorOpenClip, rightDoorOpenClip, leftDoorCloseClip, rightDoorCloseClip, stretcherClip;
    Ref<GamePlayManager> gmp;
    // People who are made afresh each time, below this, where the markers are (they keep their own turn): her in the
    // theatre, its nurse, the lady doctor, and the nurse of the corridor. A scene may have them ready instead.
    Template OTmom, tNurse, TLD, corridorNurseTemplate;
    OptionalRef<Object> momOTpos, nurseTpos, ldPos, nurseCPos;
    SCENE_FIELDS(stretcherProps, corridorNurse, theatreLight, husbandWatchPos, stretcherCam, OTCam, babyCam,
                 fadePanelNew, fadeOutPanel, fpsNonDrag, babyGirl, stretcherAnim, leftDoorOT, rightDoorOT,
                 leftDoorOpenClip, rightDoorOpenClip, leftDoorCloseClip, rightDoorCloseClip, stretcherClip, gmp, OTmom,
                 tNurse, TLD, corridorNurseTemplate, momOTpos, nurseTpos, ldPos, nurseCPos)

    OptionalRef<Object> momOT, theatreNurse, ladyDoctor;  // the copies

private:
    void onCreate() override {
        // An empty template gives null, and the member it was meant for stays unset. Without a
        // marker the copy is left where it was made.
        const auto copy = [this](const Template& from, const OptionalRef<Object>& at) -> Object* {
            if (!from) return nullptr;
            Object& made = world().instantiate(from, &object());
            if (at) made.setPosition(at->position());
            return &made;
        };
        momOT = copy(OTmom, momOTpos);
        theatreNurse = copy(tNurse, nurseTpos);
        ladyDoctor = copy(TLD, ldPos);
        // Replaced only if a copy was made; otherwise the nurse already in the scene keeps the
        // part.
        if (Object* nurse = copy(corridorNurseTemplate, nurseCPos)) corridorNurse = *nurse;
    }

    void onStart() override {
        refs().miniMap->hide();
        stretcherProps->show();
        stretcherAnim->clip = stretcherClip;
        // Fetched before cutCo starts, which enables this player after its first wait.
        _stretcherCamAnim = stretcherCam->get<ClipPlayer>();
        fpsNonDrag->hide();
        fadeTo(stretcherCam);
        leftDoorOT->play(leftDoorOpenClip);
        rightDoorOT->play(rightDoorOpenClip);
        start(cutCo());
        // Raised long before babyCam comes on, about 18 seconds later, so she is already asleep
        // when she is first seen.
        babyGirl->raiseFlag("sleep");
    }

    Routine cutCo() {
        corridorNurse->show();
        co_await seconds(1);
        announce("Taking mother to Operation Theatre.");
        // The camera's clip gets a lead of three seconds over the stretcher's.
        _stretcherCamAnim->enable();
        co_await seconds(3);
        stretcherAnim->playDefault();
        co_await seconds(6.5F);

        // About 10.5 seconds in. From here on corridorNurse must not be used, whether she was a
        // copy or part of the scene.
        corridorNurse->destroy();
        fadeTo(OTCam);
        refs().husbandCharacter->placeAt(husbandWatchPos);
        refs().husbandCharacter->show();
        // The old camera goes off only after fadeTo has shown the new one, so there is no gap
        // between them.
        stretcherCam->hide();
        if (world().instance<InstructionsController>()) refs().mainAudio->_mainMenu->volume = 0.15F;
        co_await seconds(3.5F);
        announce("Operation in Progress...");
        leftDoorOT->play(leftDoorCloseClip);
        rightDoorOT->play(rightDoorCloseClip);
        co_await seconds(2);
        theatreLight->show();
        co_await seconds(2);

        fadeTo(babyCam);
        OTCam->hide();
        announce("Congratulations you are blessed with a baby girl.");
        co_await seconds(5);
        fadeOutPanel->show();
        co_await seconds(1.5F);
        // Comes last, 1.5 seconds after the fade-out panel appears, so that the fade has time to
        // play.
        gmp->Success();
    }

    void fadeTo(Object& camera) const {
        fadePanelNew->hide();  // so that it plays again
        fadePanelNew->show();
        camera.show();
    }

    // Does nothing in a world without an InstructionsController, so the sequence runs there
    // without its messages.
    void announce(const std::string& text) const {
        if (const auto line = world().instance<InstructionsController>()) line->ShowInstruction(text);
    }

    ReferenceManager& refs() const { return world().instance<ReferenceManager>(); }

    Ref<ClipPlayer> _stretcherCamAnim;
};
REGISTER_COMPONENT(chapter5SceneScript)

}  // namespace bloom
