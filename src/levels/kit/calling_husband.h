// She rings David from the lounge, then goes to lie down. The levels differ in their files: the talk and the bed.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class CallingHusband : public LevelScript {
public:
    Ref<Object> phone, blendCam, handPhone, levelNarration, checkPoint2, shoes, roomCam;
    Ref<Object> pos2, initPos, bedPos;
    Ref<Animator> momPosCtrl;  // the bed's poses, on MomParent
    SCENE_FIELDS(phone, blendCam, handPhone, levelNarration, checkPoint2, shoes, roomCam, pos2, initPos, bedPos,
                 momPosCtrl)

    void afterCall();  // the talk is over

protected:
    void onCreate() override;
    void onStart() override;

private:
    void afterObjectPick();
    Routine narrationWait();
    void layingAnimfunc();
    Routine layAnim();
};

}  // namespace bloom
