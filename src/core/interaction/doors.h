// Doors and cupboards that open at a press, with no level script involved.
#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/sound_clip.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

class raycastModule;

class doorOpenClose : public Component {
public:
    bool locked = false, open = false;
    Clip openAnimation, closeAnimation;
    SoundClip firstSound, secondSound;
    OptionalRef<Object> lockedText, lockedSprite;
    SCENE_FIELDS(locked, open, openAnimation, closeAnimation, firstSound, secondSound, lockedText, lockedSprite)

    Ref<raycastModule> _rayCast;  // the look ray in use, taken afresh at each press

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

    Ref<raycastModule> _rayCast;

    void CupboardAction();

private:
    void onLoad() override;
};

// Kept on some door leaves by the scenes; they only hold their values.
class doorLerp : public Component {
public:
    float yAngle = 250, time = 100;
    vec3 a{0}, b{0, 90, 0};
    float currentAngle = 0, targetAngle = 0;
    SCENE_FIELDS(yAngle, time, a, b, currentAngle, targetAngle)
};

class CloseDoor : public Component {};

}  // namespace bloom
