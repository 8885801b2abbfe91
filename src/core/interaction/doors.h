// Doors and cupboards that open at a press, with no level script involved.
#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound_clip.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

class doorOpenClose : public Component {
public:
    bool locked = false, open = false;
    Clip openAnimation, closeAnimation;
    SoundClip firstSound, secondSound;
    OptionalRef<Object> lockedText, lockedSprite;
    SCENE_FIELDS(locked, open, openAnimation, closeAnimation, firstSound, secondSound, lockedText, lockedSprite)

    void doorFunc();

private:
    void onLoad() override;
    Routine sayLocked();
    Routine rest();

    RunningRoutine lockedMessage;
};

// Mind the names: a press plays `openCupboard` while `opened` is set, and `closeCupboard` while it is not.
class CupboardController : public Component {
public:
    Clip openCupboard, closeCupboard;
    bool opened = false;
    SCENE_FIELDS(openCupboard, closeCupboard, opened)

    void CupboardAction();

private:
    void onLoad() override;
};

}  // namespace bloom
