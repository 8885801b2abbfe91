/*
 * Runs two table scenes of the same shape, powder and then lotion, and ends with a carry to the
 * cot. Picking a bottle switches to the table view and starts a timed routine, which switches back
 * and arms the next object. Time alone ends each application; no movement of the player is
 * measured. The next bottle or the baby is armed only at the end, and that keeps the order.
 */
#include "levels/kit/level_script.h"

namespace bloom {

// Powder on her neck and lotion on her tummy at the changing table, then into her cot, where she laughs.
class Level32_Grooming : public LevelScript {
public:
    Ref<IKControl> _tableIK;
    Ref<Object> initPos, babyTablePos, babyCotPos, babyIKLeft, babyIKRight, lotionTable, powderTable;
    Ref<Object> powderRightIK, lotionRightIK, lotionLeftIK, powderHand, lotionHand, tableCam, powderParticles;
    Ref<Object> cotPlaceObj, babyHand, powderSound;
    SCENE_FIELDS(_tableIK, initPos, babyTablePos, babyCotPos, babyIKLeft, babyIKRight, lotionTable, powderTable,
                 powderRightIK, lotionRightIK, lotionLeftIK, powderHand, lotionHand, tableCam, powderParticles,
                 cotPlaceObj, babyHand, powderSound)

private:
    Object& babyModel() const { return refs().babyRoom; }
    Object& fpsController() const { return controls(); }

    // The side views at the table: her own camera and her hands' goals, with the controls put away meanwhile.
    void toTheTable(Object& right, Object* left) const {
        tableCam->show();
        followCamera().hide();
        _tableIK->rightHandObj = right;
        // A null left goal means one-handed work, and LeftHandObj then keeps whatever it held. The
        // powder passes nullptr, the lotion passes its own left goal.
        if (left) _tableIK->LeftHandObj = *left;
        _tableIK->ikActive = true;
    }

    void backFromTheTable() const {
        // Undoes toTheTable and also shows the controls, which the two routines hide themselves. A
        // new scene at the table has to hide them in the same way.
        fpsController().show();
        tableCam->hide();
        followCamera().show();
        _tableIK->release();
    }

    void onStart() override {
        playFromSpot(initPos);
        showAt(babyModel(), babyTablePos);
        armEngage(powderTable, &Level32_Grooming::powderPicked);
        instruct("Pick baby powder to apply it to baby's neck");
    }

    void powderPicked() {
        instruct("Applying Powder...");
        sounds().pickUpSoundPlay();
        disarmEngage(powderTable);
        toTheTable(powderRightIK, nullptr);
        powderHand->show();
        // The bottle on the table and the one in hand are never meant to be seen together;
        // applyingPowder swaps them back.
        powderTable->hide();
        powderRightIK->show();  // the puffs of powder and their sound come with it
        start(applyingPowder());
    }

    Routine applyingPowder() {
        fpsController().hide();
        co_await seconds(6);
        // The sound is a scene object here, so it is ended by hiding it rather than by a stop().
        powderSound->hide();
        instruct("Now pick lotion to apply to baby's body.");
        powderParticles->hide();
        backFromTheTable();
        powderHand->hide();
        powderTable->show();
        powderRightIK->hide();
        armEngage(lotionTable, &Level32_Grooming::lotionPicked);
    }

    void lotionPicked() {
        disarmEngage(lotionTable);
        // The &* turns the Ref into the plain pointer that toTheTable expects, so lotionLeftIK
        // must be set in the scene.
        toTheTable(lotionRightIK, &*lotionLeftIK);
        lotionHand->show();
        lotionTable->hide();
        lotionRightIK->show();
        lotionLeftIK->show();
        start(applyingLotion());
    }

    Routine applyingLotion() {
        instruct("Applying Lotion...");
        fpsController().hide();
        // The lotion has more than twice the powder's six seconds, and again the length is fixed
        // here, not taken from an animation.
        co_await seconds(13);
        instruct("Pick Baby.");
        backFromTheTable();
        lotionHand->hide();
        lotionTable->show();
        lotionRightIK->hide();
        lotionLeftIK->hide();
        start(pickWait());
    }

    Routine pickWait() {
        // Leaves a second between the return of the normal view and the baby becoming something to
        // pick up.
        co_await seconds(1);
        armEngage(babyModel(), &Level32_Grooming::babyPicked);
    }

    void babyPicked() {
        instruct("Put her in cot. ");
        disarmEngage(babyModel());
        carry(babyHand, babyIKRight, &*babyIKLeft);
        babyModel().hide();
        cotPlaceObj->show();
        armEngage(cotPlaceObj, &Level32_Grooming::placedinCot);
    }

    Routine placedinCot() {
        // This step is itself a routine, so it can be armed directly and needs no separate
        // start(). The spot is disarmed before the four-second wait, so it can't be used again
        // while she laughs.
        disarmEngage(cotPlaceObj);
        freeHands();
        babyHand->hide();
        showAt(babyModel(), babyCotPos);
        setFlag(babyModel(), "laugh");
        refs().babyLaugh->play();
        co_await seconds(4);
        refs().babyLaugh->stop();
        succeed();
    }
};
REGISTER_COMPONENT(Level32_Grooming)

}  // namespace bloom
