/*
 * Plays out a recipe as a chain of handlers and timed routines, where a step arms the next object
 * together with the handler that answers it, so the order of play lives in those arm calls. The
 * vegetables are each engaged twice, once to land on the board and once to be chopped, and the
 * shelf bowl is engaged twice before it is picked. The chopped food and the bowl are not carried
 * as one object: board, hand, shelf and table versions are shown and hidden in turn. A missed arm
 * call would leave the player with nothing to do.
 */
#include "core/interaction/glow.h"
#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// A salad from scratch: she chops a carrot and a beet root, fills the bowl, takes it to the table and eats.
class SaladMaking : public LevelScript {
public:
    Ref<Object> carrotBoardPlace, beetBoardPlace, initPos, carrot, beetRoot, carrotPiecesBoard, beetPiecesBoard;
    // The bowl appears here as shelfBowl, dummyBowl and diningBowl, while the one she carries
    // comes from props().
    Ref<Object> cuttingArm, shelfBowl, carrotPiecesBowl, beetPiecesBowl, dummyBowl, diningBowl, saladEatArm, checkPoint;
    SCENE_FIELDS(carrotBoardPlace, beetBoardPlace, initPos, carrot, beetRoot, carrotPiecesBoard, beetPiecesBoard,
                 cuttingArm, shelfBowl, carrotPiecesBowl, beetPiecesBowl, dummyBowl, diningBowl, saladEatArm,
                 checkPoint)

private:
    void onStart() override {
        playFromSpot(initPos);
        // What appears in the hands is tied to each pickable before any of them is armed. Both
        // piles of pieces share one pair of grips; the bowl has its own.
        holdOnPick(carrotPiecesBoard, props().carrotPiecesHand, props().saladIKRight, props().saladIKLeft);
        holdOnPick(beetPiecesBoard, props().beetPiecesHand, props().saladIKRight, props().saladIKLeft);
        holdOnPick(shelfBowl, props().saladBowlHand, props().bowlIKR, props().bowlIKL);
        armEngage(carrot, &SaladMaking::CarrotPlaced);
        instruct("Go to the kitchen and make salad for yourself.");
    }

    // The carrot onto the board, and a moment later the knife.
    void CarrotPlaced() {
        // The same carrot is armed again a second later with a different handler, so the placing
        // step has to be withdrawn first.
        disarmEngage(carrot);
        carrot->placeAt(carrotBoardPlace);
        instruct("Chop the carrot into pieces. ");
        start(WaitStartCut());
    }

    Routine WaitStartCut() {
        co_await seconds(1);
        armEngage(carrot, &SaladMaking::StartCarrotCut);
    }

    // The vegetable stays armed while it is chopped, but its glow would be out of place in the close-up.
    void StartCarrotCut() {
        carrot->get<GlowingMaterial_Setting>().Remove_Glowing();
        cutTo(cuttingArm);
        start(WaitCutting());
        instruct("Chopping carrot..... ");
    }

    Routine WaitCutting() {
        co_await seconds(4);
        // Whole carrot and pieces change places while the close-up is still on, before cutBack
        // returns the usual view. The pieces can be picked half a second after that, 4.5 seconds
        // after the chopping began.
        carrot->hide();
        carrotPiecesBoard->show();
        cutBack(cuttingArm);
        co_await seconds(0.5F);
        armPick(carrotPiecesBoard, &SaladMaking::CarrotsPicked);
        instruct("Pick chopped carrot from cutting board. ");
    }

    void CarrotsPicked() {
        log::info("CarrotsPicked");
        armEngage(shelfBowl, &SaladMaking::CarrotsPlacedBowl);
        instruct("Put chopped carrot into the bowl. ");
    }

    void CarrotsPlacedBowl() {
        // The bowl must not accept anything while her hands are empty; BeetPicked arms it again
        // with BeetPlacedBowl.
        disarmEngage(shelfBowl);
        freeHands();
        carrotPiecesBowl->show();
        props().carrotPiecesHand->hide();
        armEngage(beetRoot, &SaladMaking::BeetPlaced);
        instruct("Pick the beet root from vegetable basket. ");
    }

    void BeetPlaced() {
        disarmEngage(beetRoot);
        beetRoot->placeAt(beetBoardPlace);
        start(WaitStartCutBeet());
    }

    Routine WaitStartCutBeet() {
        co_await seconds(1);
        armEngage(beetRoot, &SaladMaking::StartBeetCut);
        // Unlike the carrot's, this instruction waits until the beet root can really be chopped.
        instruct("Chop the beet root into fine pieces. ");
    }

    void StartBeetCut() {
        beetRoot->get<GlowingMaterial_Setting>().Remove_Glowing();
        cutTo(cuttingArm);
        instruct("Chopping beet root. ");
        start(WaitCuttingBeet());
    }

    Routine WaitCuttingBeet() {
        co_await seconds(4);
        beetRoot->hide();
        beetPiecesBoard->show();
        cutBack(cuttingArm);
        co_await seconds(0.5F);
        instruct("Pick the chopped beet root pieces. ");
        armPick(beetPiecesBoard, &SaladMaking::BeetPicked);
    }

    void BeetPicked() {
        instruct("Put the chopped beet root pieces into bowl. ");
        armEngage(shelfBowl, &SaladMaking::BeetPlacedBowl);
    }

    void BeetPlacedBowl() {
        disarmEngage(shelfBowl);
        freeHands();
        beetPiecesBowl->show();
        props().beetPiecesHand->hide();
        start(WaitBowl());
    }

    Routine WaitBowl() {
        co_await seconds(0.5F);
        // The bowl turns from a target into a thing to pick only once both vegetables are in it.
        armPick(shelfBowl, &SaladMaking::BowlPicked);
        instruct("Pick the salad bowl from shelf. ");
    }

    void BowlPicked() {
        dummyBowl->show();
        // dummyBowl is the spot to engage; diningBowl is the bowl that stays on the table
        // afterwards.
        armEngage(dummyBowl, &SaladMaking::BowlPlaced);
        instruct("Put the salad bowl on dining table. ");
    }

    void BowlPlaced() {
        freeHands();
        props().saladBowlHand->hide();
        diningBowl->show();
        disarmEngage(dummyBowl);
        walkTo(checkPoint, &SaladMaking::EatNow);
        instruct("Now sit to eat your salad. ");
    }

    void EatNow() {
        saladEatArm->show();
        // EatingSalad has to undo this: the camera returns after 1 + 5 = 6 seconds, the rig and
        // the controls one second later.
        rig().hide();
        followCamera().hide();
        controls().hide();
        refs().miniMap->hide();
        start(EatingSalad());
    }

    // The minimap stays away after the meal: the level is over.
    Routine EatingSalad() {
        AudioSource& eatingtSource = props().eatingtSource;
        co_await seconds(1);
        eatingtSource.play();
        co_await seconds(5);
        eatingtSource.stop();
        followCamera().show();
        saladEatArm->hide();
        posedMother().hide();  // the close-up seated her: she goes with it
        ate();
        co_await seconds(1);
        rig().show();
        followCamera().show();
        controls().show();
        succeed();
    }
};
REGISTER_COMPONENT(SaladMaking)

}  // namespace bloom
