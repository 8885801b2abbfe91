/*
 * Drives a fetch-and-carry errand as a chain of event handlers, with timed routines wherever
 * something must be seen to finish before the next step opens. Control starts with a conversation,
 * whose event hands the controls back to the player and arms the apple. From there each handler
 * disarms its own target before the next one is armed. The apple and the plate exist as several
 * objects, in the kitchen, in the hand and on the plate, and the steps show one and hide another
 * to make them seem to move.
 */
#include "core/services/narration.h"
#include "engine/base/log.h"
#include "engine/ui/rect.h"
#include "levels/kit/level_script.h"

namespace bloom {

// Played as David: she is resting on the bed, asks for an apple, and he cuts one in the kitchen and brings it to her.
class HusbandWorkLevel : public LevelScript {
public:
    Ref<Object> initPos, momsittingPos, plateBedPos, levelNarration;
    Ref<narrationHandler> _NH;
    Ref<Object> narrationBoxTopPos, husbandIKCtrl;
    Ref<Object> apple, cutCam, KnifeIK, applePieces, plate, applePiecesPlate, applePiecesHand, platePlaceObj, plateHand;
    SCENE_FIELDS(initPos, momsittingPos, plateBedPos, levelNarration, _NH, narrationBoxTopPos, husbandIKCtrl, apple,
                 cutCam, KnifeIK, applePieces, plate, applePiecesPlate, applePiecesHand, platePlaceObj, plateHand)

private:
    Object& husbandPCam() const { return refs().husbandArms; }

    void onStart() override {
        showAt(posedMother(), momsittingPos);
        setFlag(posedMother(), "sittingBed");
        playAsHusband(initPos);
        // The controls stay hidden through the whole talk; ConversationEnd brings them back.
        controls().hide();
        refs().miniMap->hide();
        start(TalkNow());
    }

    // The box goes up out of the way, so that they can see each other while they talk.
    Routine TalkNow() {
        Object& box = refs().narrationBox;
        // Anchor and local position are both taken from the marker, since the position alone would
        // be measured from the box's old anchor.
        box.get<Rect>().anchor = narrationBoxTopPos->get<Rect>().anchor;
        box.setLocalPosition(narrationBoxTopPos->localPosition());
        co_await seconds(1.5F);
        levelNarration->show();
        listen(_NH->_newEvent, &HusbandWorkLevel::ConversationEnd);
    }

    void ConversationEnd() {
        instruct("Go to the kitchen and cut the apple placed on cutting board.");
        controls().show();
        husbandPCam().show();
        armEngage(apple, &HusbandWorkLevel::CutApple);
    }

    void CutApple() {
        instruct("Cutting Apple....");
        disarmEngage(apple);
        log::info("CutAppleCalled");
        husbandPCam().hide();
        cutTo(cutCam);
        KnifeIK->get<Animator>().enable();
        start(CuttingApple());
    }

    Routine CuttingApple() {
        // The cutting lasts a fixed ten seconds and does not ask the knife's animator whether it
        // has finished, so a longer animation needs a longer wait here.
        co_await seconds(10);
        husbandPCam().show();
        cutCam->hide();
        controls().show();
        // The whole apple gives way to the pieces only now, after the view has left the cutting
        // camera.
        apple->hide();
        applePieces->show();
        start(PiecesCut());
    }

    Routine PiecesCut() {
        instruct("Pick apple from cutting board and put it in the plate. ");
        co_await seconds(0.5F);
        armPick(applePieces, &HusbandWorkLevel::PiecesPicked);
    }

    void PiecesPicked() {
        disarmPick(applePieces);
        // The plate is first a place to put the pieces, and only later, in WaitPlacing, a thing to
        // pick up.
        armEngage(plate, &HusbandWorkLevel::ApplePlatePlaced);
    }

    void ApplePlatePlaced() {
        instruct("Pick the plate of fruits.");
        husbandIKCtrl->get<IKControl>().ikActive = false;
        applePiecesHand->hide();
        // The plate must stop being a place target before WaitPlacing arms the same object for
        // picking.
        disarmEngage(plate);
        applePiecesPlate->show();
        start(WaitPlacing());
    }

    // The place target's glow went out with it: as something to pick up, the plate lights up afresh.
    Routine WaitPlacing() {
        co_await seconds(1);
        armPick(plate, &HusbandWorkLevel::GoRoom);
    }

    void GoRoom() {
        instruct("Take the plate to your wife. ");
        disarmPick(plate);
        armEngage(platePlaceObj, &HusbandWorkLevel::PlatePlaced);
    }

    void PlatePlaced() {
        disarmEngage(platePlaceObj);
        // The plate is moved before it is shown, so that it appears beside the bed and not where
        // he picked it up.
        plate->placeAt(plateBedPos);
        plateHand->hide();
        plate->show();
        husbandIKCtrl->get<IKControl>().ikActive = false;
        start(Succeed());
    }

    Routine Succeed() {
        co_await seconds(2);
        succeed();
    }
};
REGISTER_COMPONENT(HusbandWorkLevel)

}  // namespace bloom
