#pragma once

#include "blocks/characters/followers.h"
#include "blocks/cutscenes/animation_events.h"
#include "blocks/dialogue/chat.h"
#include "levels/kit/level_script.h"

namespace bloom {

// How every hospital visit begins: a camera sweeps in, she walks up to a desk, and the receptionist talks with her.
class ReceptionVisit : public LevelScript {
public:
    Ref<Object> level1AnimCam, momCam, firstCheckPoint, momPosInit, momPosCounter, narration1Module;
    Ref<Object> slipObjRecepHand;
    Ref<Animator> receptionistAnimator;
    OptionalRef<Object> husbandPos, reachPoint;  // if he comes along; reachPoint carries his arrival trigger
    std::string firstInstruction;
    SCENE_FIELDS(level1AnimCam, momCam, firstCheckPoint, momPosInit, momPosCounter, narration1Module, slipObjRecepHand,
                 receptionistAnimator, husbandPos, reachPoint, firstInstruction)

protected:
    ReceptionVisit(const char* talkFlag, float pauseBeforeTalk)
        : talkFlag(talkFlag), pauseBeforeTalk(pauseBeforeTalk) {}

    void onStart() override;
    virtual void levelCamFunc();
    virtual void checkPoint1Called();
    virtual void afterTalk() = 0;

    // The camera goes back behind her while the receptionist writes a slip and holds it out.
    virtual Routine GivingSlip();
    Routine completedd();  // a second, and the level is done

    // Taken from the scene as the level starts.
    Ref<camAnimFunc> _caf;        // the end of the intro's clip
    Ref<ChatController> _nh;      // the scene's chat
    Ref<checkPointScript> _cps1;  // at the desk
    Ref<Object> momModel, thirdPerson, thirdPersonCam, fpsController;
    Ref<Animator> momAnimator;
    OptionalRef<Object> husbandModel;
    OptionalRef<bloom::HusbandReached> _HR;  // his arrival at reachPoint

private:
    Routine HusbandWalk();
    void HusbandReached();  // he has come to his place by the desk
    Routine waiting();

    const char* talkFlag;
    float pauseBeforeTalk;
};

}  // namespace bloom
