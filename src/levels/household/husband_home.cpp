#include "engine/base/log.h"
#include "levels/kit/level_script.h"

namespace bloom {

// It is time, and David hurries home. She gets up from the bed, the doorbell rings, and she finds him in the lounge;
// then the two of them set off for the hospital together.
class HusbandHomeLevel : public LevelScript {
public:
    Ref<Object> checkPoint, levelCam, cam5;
    Ref<Object> initPos, husbandSitPos, momStandingPos, husbandStandPos, husbandFinalPos, wifeFinalPos, bedPos;
    SCENE_FIELDS(checkPoint, levelCam, cam5, initPos, husbandSitPos, momStandingPos, husbandStandPos, husbandFinalPos,
                 wifeFinalPos, bedPos)

private:
    // Where the bed stood before this level moved it, so that it goes back there.
    void onCreate() override {
        queenBed = props().bedQueen;
        tempBedPos = queenBed->position();
        const vec3 moved = bedPos->position();
        log::debug("pos1({}, {}, {})pos2({}, {}, {})", tempBedPos.x, tempBedPos.y, tempBedPos.z, moved.x, moved.y,
                   moved.z);
    }

    void onStart() override {
        controls().hide();
        // He is already home, waiting on the couch.
        showAt(husband(), husbandSitPos);
        setFlag(husband(), "sitting");
        start(WaitWake());
        start(initiate());
        refs().momParent->get<Animator>().enable();
        setFlag(refs().momParent, "getUp");
        poseUnderParent();
        setFlag(posedMother(), "getUp");
        refs().FeetToggling();
    }

    // The player's view waits behind her while the opening camera watches her get up.
    Routine initiate() {
        queenBed->setPosition(bedPos->position());
        followCamera().show();
        rig().setPosition(initPos->position());
        followCamera().setRotation(initPos->rotation());
        co_await nextFrame();
        followCamera().hide();
    }

    Routine WaitWake() {
        co_await nextFrame();
        co_await seconds(1);
        setFlag(posedMother(), "getUp", false);
        co_await seconds(4);
        instruct("Your husband is waiting for you in the lounge. Go and leave for hospital along him.");
        cutBack(cam5);
        co_await seconds(1.5F);
        sounds().doorBellPlay();
        checkPoint->show();
        queenBed->setPosition(tempBedPos);
        listen(checkPoint->get<checkPointScript>()._checkEvent, &HusbandHomeLevel::CheckReached);
        co_await seconds(1);
        sounds().doorBellPlay();
    }

    void CheckReached() {
        props().fadeIn->show();
        start(StartHusbandWifeAnim());
    }

    Routine StartHusbandWifeAnim() {
        co_await seconds(1.5F);
        // She walks out at her own size, no longer tied to the bed.
        posedMother().setParent(&world().top());
        posedMother().setLocalScale(vec3(1));
        for (Object* shoe : {refs().motherRLegT.get(), refs().motherLLegT.get()})
            shoe->setLocalScale(vec3(1));  // shoes on
        showAt(posedMother(), momStandingPos);
        showAt(husband(), husbandStandPos);
        rig().hide();
        cutTo(levelCam);
        setFlag(husband(), "sitting", false);
        co_await seconds(1);
        props().fadeIn->hide();
        props().fadeOut->show();
        sendTo(posedMother(), wifeFinalPos);
        sendTo(husband(), husbandFinalPos);
        co_await seconds(4);
        props().fadeIn->show();
        start(WaitSuccess());
    }

    Routine WaitSuccess() {
        co_await seconds(1.5F);
        succeed();
    }

    Ref<Object> queenBed;
    vec3 tempBedPos{0};
};
REGISTER_COMPONENT(HusbandHomeLevel)

}  // namespace bloom
