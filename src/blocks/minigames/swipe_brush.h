// The two ways a brush follows a rubbing finger. Neither knows of progress or success.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"

namespace bloom {

using namespace engine;

// For the baby's close-ups: the brush glides at one height, with the rubbing hands, their sound and bubbles.
// A Brush on the same object paints from wherever this puts `brush`. Between strokes the brush, and the hand that goes
// with it, lifts a hand's breadth off her, and goes back to `restSpot` once the finger is off the area in use, so that
// a hand never lies on her face while nobody rubs.
class eraser : public Component {
public:
    static constexpr float lift = 0.1F;  // metres above the gliding height between strokes

    Ref<Camera> camera;
    OptionalRef<Object> hitObjTransform;  // gives the height, once, on the first frame
    OptionalRef<Object> brush;
    OptionalRef<Object> restSpot;
    LayerMask moveDetect;
    Ref<Object> detectionCube, lowerObj;
    OptionalRef<Object> bubbles;
    bool particleEffect = false, playSound = false;
    OptionalRef<AudioSource> audioSource;
    // Which part of her the close-up is about: her body being painted, or washed. For the levels; the brush is the
    // same.
    bool handBodyNow = false, handBodyNowWashroom = false;
    SCENE_FIELDS(camera, hitObjTransform, brush, restSpot, moveDetect, detectionCube, lowerObj, bubbles, particleEffect,
                 playSound, audioSource, handBodyNow, handBodyNowWashroom)

private:
    void onStart() override;
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void rub();
    void rest();

    float yPos = 0;
    bool soundTemp = true, bubbleTemp = true;
    Ray ray3;  // the finger's, this frame
};

// For an upright surface: the brush glides at one depth and lifts off when the finger does.
class eraserCasual : public Component {
public:
    Ref<Camera> camera;
    Ref<Object> brush;
    LayerMask TargetLayer;
    float brushOffset = -2.1F;
    SCENE_FIELDS(camera, brush, TargetLayer, brushOffset)

private:
    void onStart() override { firstTouched = false; }
    void onUpdate() override;

    vec2 Last_Touch_Pos{0};    // where the finger was last, on the screen
    bool firstTouched = true;  // from the first frame on: the finger has met the surface
    vec3 lastHit{0};
};

}  // namespace bloom
