/*
 * Takes the player through three picks in a fixed order: the vitamin D, the prenatal vitamins and
 * the glass of water. Each bottle's pick starts a timed routine that shows a tablet, puts the
 * bottle back, and then lights the next object and listens for it. The third pick leaves the
 * player's rig for a close-up of the posed model drinking, after which drinkingWater restores the
 * view and ends the level.
 */
#include "core/interaction/glow.h"
#include "engine/render/particles.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Her vitamins: a tablet from each bottle, and a glass of water to wash them down.
class level7Script : public LevelScript {
public:
    Ref<Object> initPos, momPos1;
    Ref<pickableObject> _po1, _po2, _po3;  // the vitamin D, the prenatal vitamins and the glass
    std::vector<std::string> instructions;
    Ref<Object> vitaminD, prenatalVitamins, vitaminHand, prenatalHand, preTablet, vitTablet, waterGlass, glassHand;
    Ref<Object> roomCam, vitTabHand, preTabHand, lidTable, waterMesh;
    Ref<ClipPlayer> creamLeftIK, creamRightIK;  // where her hands go while a tablet is shaken out
    Ref<ClipPlayer> vitTabAnim, preTabAnim;
    Clip creamLeftClip, creamRightClip, vitTabClip, preTabClip;
    Ref<mainMenuAudio> mmAudio;
    Ref<AudioSource> drinkAudio;
    Ref<Particles> tabletPour;  // tablets shaken out, in the colours of the one she takes
    SCENE_FIELDS(initPos, momPos1, _po1, _po2, _po3, instructions, vitaminD, prenatalVitamins, vitaminHand,
                 prenatalHand, preTablet, vitTablet, waterGlass, glassHand, roomCam, vitTabHand, preTabHand, lidTable,
                 waterMesh, creamLeftIK, creamRightIK, vitTabAnim, preTabAnim, creamLeftClip, creamRightClip,
                 vitTabClip, preTabClip, mmAudio, drinkAudio, tabletPour)

private:
    Ref<Object> momModel, thirdPerson, thirdPersonCam, fpsController;
    Ref<IKControl> _IK;
    // Keeps what pourLike returned for the current bottle; the call for the second bottle replaces
    // the first one's.
    SharedMaterial tabletMat;

    void onCreate() override {
        momModel = refs().momBlend;
        thirdPersonCam = refs().thirdPersonCam;
        thirdPerson = refs().thirdPerson;
        fpsController = refs().fpsNonDrag;
        _IK = refs()._IK;
    }

    void onStart() override {
        fpsController->hide();
        thirdPerson->placeAt(initPos);
        light(vitaminD, "pickable");
        vitTabAnim->clip = vitTabClip;
        preTabAnim->clip = preTabClip;
        fpsController->show();
        momModel->hide();
        thirdPerson->show();
        thirdPersonCam->show();
        instruct(instructions.at(0));
        listen(_po1->_objEvent, &level7Script::firstPicked);
        // Prepared before the first pick, so the poured tablets already match the vitamin when the
        // bottle is shaken.
        tabletMat = pourLike(vitTabHand, tabletPour->object());
    }

    void firstPicked() {
        mmAudio->pickUpSoundPlay();
        lidTable->show();
        // The left hand follows the object that the clip moves, so the target is set before the
        // clip starts.
        _IK->LeftHandObj = creamLeftIK->object();
        creamLeftIK->play(creamLeftClip);
        creamRightIK->play(creamRightClip);
        start(waitForTab());
    }

    Routine waitForTab() {
        co_await seconds(0.5F);
        // The tablet appears half a second into the hand movement, and the bottle goes back two
        // seconds later, 2.5 seconds after the pick.
        vitTablet->show();
        co_await seconds(2);
        lidTable->hide();
        _IK->LeftHandObj = nullptr;
        _IK->rightHandObj = nullptr;  // the bottle is back, so nothing is left for her hand to hold up
        // Takes away the "pickable" tag that onStart gave the bottle, since it goes back on
        // display and has served its turn.
        vitaminD->tag = "Untagged";
        light(prenatalVitamins, "pickable");
        vitaminD->show();
        vitaminD->get<GlowingMaterial_Setting>().Remove_Glowing();
        vitaminHand->hide();
        // The second bottle gets its listener here, after the first is finished, so the two
        // shaking routines follow one another.
        listen(_po2->_objEvent, &level7Script::secondObjectPick);
        instruct(instructions.at(1));
        tabletMat = pourLike(preTabHand, tabletPour->object());
    }

    void secondObjectPick() {
        mmAudio->pickUpSoundPlay();
        lidTable->show();
        _IK->LeftHandObj = creamLeftIK->object();
        creamLeftIK->play(creamLeftClip);
        start(waitForTab2());
    }

    Routine waitForTab2() {
        co_await seconds(0.5F);
        preTablet->show();
        co_await seconds(2);
        lidTable->hide();
        _IK->LeftHandObj = nullptr;
        _IK->rightHandObj = nullptr;
        prenatalVitamins->tag = "Untagged";
        light(waterGlass, "pickable");
        prenatalVitamins->show();
        prenatalVitamins->get<GlowingMaterial_Setting>().Remove_Glowing();
        prenatalHand->hide();
        instruct(instructions.at(2));
        // As with the second bottle, the glass becomes the next step when this routine is done.
        listen(_po3->_objEvent, &level7Script::thirdObjectPicked);
    }

    // The rig stays where she stood; the close-up has a camera and a mother of its own.
    void thirdObjectPicked() {
        mmAudio->pickUpSoundPlay();
        momModel->placeAt(momPos1);
        fpsController->hide();
        momModel->show();
        roomCam->show();
        glassHand->show();
        thirdPersonCam->hide();
        setFlag(momModel, "drink");
        start(drinkingWater());
    }

    Routine drinkingWater() {
        // The water is hidden along with the glass, so when the glass is shown again below it
        // comes back without it.
        waterMesh->hide();
        waterGlass->get<GlowingMaterial_Setting>().Remove_Glowing();
        waterGlass->hide();
        // The close-up lasts seven seconds: one before the sound, three with it and three after.
        // The player's view then returns for three more before the level succeeds.
        co_await seconds(1);
        drinkAudio->play();
        co_await seconds(3);
        drinkAudio->stop();
        co_await seconds(3);
        momModel->hide();
        roomCam->hide();
        thirdPersonCam->show();
        waterGlass->show();  // empty now, on the table and no longer in her hand
        _po3->handChildObject->hide();
        waterGlass->tag = "Untagged";
        waterGlass->get<GlowingMaterial_Setting>().Remove_Glowing();
        glassHand->hide();
        fpsController->show();
        // The flag is cleared after the model is hidden, so any change of pose happens out of
        // sight.
        setFlag(momModel, "drink", false);
        _IK->ikActive = false;
        // Both tablets stay in her hand through the drinking and go once the water has washed them
        // down.
        preTabHand->hide();
        vitTabHand->hide();
        drank();
        co_await seconds(3);
        succeed();
    }
};
REGISTER_COMPONENT(level7Script)

}  // namespace bloom
