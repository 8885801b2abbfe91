#pragma once

#include "engine/paint/paintable_surface.h"

namespace bloom {

using namespace engine;

// Measures how long a surface has been rubbed to some effect, which is not how much of it is covered.
class TextureChange : public Component {
public:
    Ref<PaintableSurface> thisChange;
    float multiplicationFactor = 2;  // 0 stops all progress
    bool bodyPainter = false, objectClean = false;
    float startingValue = 0;
    SCENE_FIELDS(thisChange, multiplicationFactor, bodyPainter, objectClean, startingValue)

    float visibleValue = 0;  // may pass 1

private:
    void onCreate() override;
    void onEnable() override;
    void onStart() override;
    void onPhysicsStep() override;
    Routine begin();
    bool allButPainted() const;

    bool getNow = false;
    float visibleValueTemp = 0, oldVal = 0, deltaFactor = 0;
    float addition = 0;     // a thousandth of the starting value
    float withTimeVal = 0;  // the progress so far
};

// Shows that measure on the cleaning bar, and succeeds once, at 90 %.
class BabyCleaningProgress : public Component {
public:
    Ref<TextureChange> _thisChange;
    Event _successEvent;
    SCENE_FIELDS(_thisChange, _successEvent)
    SCENE_OPERATIONS(CleaningDone)

    void CleaningDone() { _successEvent.invoke(); }

private:
    void onStart() override { start(begin()); }
    void onUpdate() override;
    Routine begin();

    bool getNow = false;
    float currentMax = 0;
};

}  // namespace bloom
