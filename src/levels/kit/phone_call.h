// She picks up the phone and talks to David in a close-up; the phone then goes back in its cradle, out of play.
// Whether it rings first, and what she does after the call, differ.
#pragma once

#include "levels/kit/level_script.h"

namespace bloom {

class PhoneCall : public LevelScript {
public:
    Ref<Object> phone, blendCam, handPhone, levelNarration, pos2, initPos;
    SCENE_FIELDS(phone, blendCam, handPhone, levelNarration, pos2, initPos)

    virtual void afterCall() = 0;  // the talk is over

protected:
    void onStart() override;
    void hangUp();  // the view is back behind her
    Routine endingLevel();
    Object& fpsController() const { return controls(); }
    Object& thirdpersonCam() const { return followCamera(); }
    Object& blendModel() const { return posedMother(); }

    bool ringsFirst = false;  // a ring before the talk starts
    bool turnsCamera = true;  // the view starts turned as the start marker is

private:
    void afterObjectPick();
    Routine narrationWait();
};

}  // namespace bloom
