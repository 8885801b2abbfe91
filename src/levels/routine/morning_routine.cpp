/*
 * Plays a morning in three stages: a getting-up scene, a shower and tooth brushing. Timed routines
 * carry each stage, and between them the player walks to a checkpoint whose event starts the next
 * one. The stages share the rig, its camera and the on-screen controls, which each one hides and
 * shows by hand, so a step that hides something relies on a later one to bring it back. The level
 * ends through endingLevel.
 */
#include "blocks/cutscenes/animation_events.h"
#include "core/flow/level_conductor.h"
#include "engine/base/log.h"
#include "engine/physics/collider.h"
#include "levels/kit/level_script.h"

namespace bloom {

// The next morning: she gets up, takes a shower and brushes her teeth.
class level5Script : public LevelScript {
public:
    Ref<Object> thirdpersonCam, thirdPerson, checkPoint1, checkPoint2, levelCam, fpsController, basinCam;
    Ref<Object> allAvatars;  // whose shower pose ends after the shower
    Ref<Object> arms;        // steps back a little while she showers
    Ref<Object> shoes, fadeScreen, showerPerson, allAvatarsShower;
    Ref<Object> bathTub;  // off the shower's floor while she showers beside it
    Ref<Object> initPos, washroomPosition, showerPos, toothBrushPos, bedPos;
    Ref<camAnimFunc> _caf2;
    Ref<checkPointScript> _cps1, _cps2;
    Ref<GamePlayManager> _gmp;
    std::string firstInstruction, fourthInstruction;
    Ref<Object> showerParticles, toothBrush, toothPaste;
    Ref<AudioSource> showerSound, toothBrushing;
    SCENE_FIELDS(thirdpersonCam, thirdPerson, checkPoint1, checkPoint2, levelCam, fpsController, basinCam, allAvatars,
                 arms, shoes, fadeScreen, showerPerson, allAvatarsShower, bathTub, initPos, washroomPosition, showerPos,
                 toothBrushPos, bedPos, _caf2, _cps1, _cps2, _gmp, firstInstruction, fourthInstruction, showerParticles,
                 toothBrush, toothPaste, showerSound, toothBrushing)
    SCENE_OPERATIONS(levelSuccess)

    void levelSuccess() { start(endingLevel()); }

private:
    Ref<Object> momBlend, momParent;

    void onCreate() override {
        // The bed is moved while the level is created, ahead of the getting-up scene that onStart
        // sets going.
        props().bedQueen->setPosition(bedPos->position());
        momBlend = refs().momBlend;
        momParent = refs().momParent;
    }

    void onStart() override {
        bathTub->get<BoxCollider>().disable();
        fpsController->hide();
        thirdpersonCam->hide();
        levelCam->show();
        thirdPerson->placeAt(initPos);
        thirdpersonCam->placeAt(initPos);
        // Both listeners are in place before waitCamera starts; the second checkpoint gets its
        // listener only after the shower.
        listen(_caf2->_camEvent, &level5Script::camAnimationEnd);
        listen(_cps1->_checkEvent, &level5Script::checkPointFunc);
        momBlend = refs().momBlend;
        momParent = refs().momParent;
        momParent->get<Animator>().enable();
        setFlag(momParent, "getUp");
        poseUnderParent();
        setFlag(momBlend, "getUp");
        refs().FeetToggling();
        start(waitCamera());
    }

    // Lets the scene run for five seconds (1 + 4) and then ends it by the clock, whether or not
    // the camera's own event has come.
    Routine waitCamera() {
        shoes->show();
        co_await seconds(1);
        setFlag(momBlend, "getUp", false);
        co_await seconds(4);
        fadeScreen->show();
        camAnimationEnd();
    }

    // Reached from the camera event and from the end of waitCamera. Its steps set things on or off
    // outright instead of toggling them, so a second call asks for the same state.
    void camAnimationEnd() {
        shoes->hide();
        fpsController->show();
        momBlend->hide();
        thirdPerson->show();
        thirdpersonCam->show();
        levelCam->hide();
        instruct(firstInstruction);
        checkPoint1->show();
    }

    void checkPointFunc() { start(waitBath()); }

    Routine waitBath() {
        showerParticles->show();
        showerSound->play();
        fpsController->hide();
        thirdPerson->hide();
        thirdpersonCam->hide();
        // Moved while hidden, so the jump is not seen and the view comes back at the shower when
        // the fifteen seconds are over.
        thirdpersonCam->placeAt(showerPos);
        showerPerson->show();
        arms->setLocalPosition({0, 0, -0.21F});
        setFlag(allAvatarsShower, "shower");
        co_await seconds(15);
        showerSound->stop();
        thirdpersonCam->show();
        thirdPerson->show();
        showerPerson->hide();
        // Undoes the 0.21 step back along z from the start of the shower.
        arms->setLocalPosition({0, 0, 0});
        fpsController->show();
        setFlag(allAvatars, "shower", false);
        checkPoint2->show();
        // Listening starts only now, so stepping into the second checkpoint can't begin the
        // brushing before the shower is done.
        listen(_cps2->_checkEvent, &level5Script::brushing);
        instruct(fourthInstruction);
        showerParticles->hide();
    }

    // The rig stays where she left it; the player's camera and controls stay off to the end.
    void brushing() {
        toothPaste->show();
        toothBrush->show();
        showAt(momBlend, washroomPosition);
        thirdpersonCam->hide();
        fpsController->hide();
        basinCam->show();
        setFlag(momBlend, "brushing");
        start(waitBrush());
    }

    // Called 1.5 seconds into the brushing, so the brush stays where it was until then and moves
    // to its brushing place a second before the sound starts.
    void reposition() {
        log::info("repositioned");
        toothBrush->placeAt(toothBrushPos);
    }

    // From the start of the brushing to success takes 8.5 seconds: 1.5 + 1 + 5 here and one more
    // in endingLevel.
    Routine waitBrush() {
        co_await seconds(1.5F);
        reposition();
        co_await seconds(1);
        toothBrushing->play();
        co_await seconds(5);
        toothBrushing->stop();
        start(endingLevel());
    }

    // Shared by the brushing and by levelSuccess, which can be called from the scene, so it must
    // not rely on the brushing having run. The flag is cleared before success is reported.
    Routine endingLevel() {
        co_await seconds(1);
        setFlag(momBlend, "brushing", false);
        _gmp->Success();
    }
};
REGISTER_COMPONENT(level5Script)

}  // namespace bloom
