// She rings David from the lounge, then goes to lie down. The levels differ in their files: the talk and the bed.
#pragma once

#include "levels/kit/phone_call.h"

namespace bloom {

class CallingHusband : public PhoneCall {
public:
    Ref<Object> checkPoint2, shoes, roomCam, bedPos;
    Ref<Animator> momPosCtrl;  // the bed's poses, on MomParent
    SCENE_FIELDS_AFTER(PhoneCall, checkPoint2, shoes, roomCam, bedPos, momPosCtrl)

    void afterCall() override;

protected:
    CallingHusband() {
        ringsFirst = true;
        turnsCamera = false;
    }
    void onCreate() override;

private:
    void layingAnimfunc();
    Routine layAnim();
};

}  // namespace bloom
