// Countdowns and bars that a level starts by showing their object.
#pragma once

#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

using namespace engine;

// Counts `time` down to 00:00 with the controls away, and fires a second later.
class timerCount : public Component {
public:
    Ref<Text> timerText;
    OptionalRef<Object> fpsNonDrag;  // hidden while it counts; the overlay's own countdown leaves the controls be
    Ref<Image> timerFill;
    OptionalRef<AudioSource> ticking;
    int time = 10;
    std::vector<Ref<Object>> timerSprites;  // not shown
    Event _timerEvent;                      // keeps its listeners
    SCENE_FIELDS(timerText, fpsNonDrag, timerFill, ticking, time, timerSprites, _timerEvent)

    float _totalTime = 0;

private:
    void onEnable() override { start(count()); }
    Routine count();
};

// Fills in `countNeeded` steps.
class CounterBar : public Component {
public:
    Ref<Image> loadBar;
    int countNeeded = 4;
    std::vector<Ref<Object>> powSprites;  // one more shows at each count
    Event fullDone;
    SCENE_FIELDS(loadBar, countNeeded, powSprites, fullDone)
    SCENE_OPERATIONS(CounterCount)

    bool full = false;
    float actual = 0;  // the fill so far
    int powCounter = 0, currentCounter = 0;
    float temp = 0;

    void CounterCount();

private:
};

// Fills over `MaxTime` seconds and then hides itself.
class progressBarScript : public Component {
public:
    Ref<Text> loadPercentage;
    Ref<Image> loadBar;
    float MaxTime = 20;
    SCENE_FIELDS(loadPercentage, loadBar, MaxTime)

    float ActiveTime = 0, temp = 0;

protected:
    float advance(float seconds);  // gives the fill

private:
    void onEnable() override;
    void onUpdate() override;
};

// The same, but only while `doit` is set.
class TaskProgressBar : public progressBarScript {
public:
    bool doit = false;
    Event _completeEvent;
    std::vector<Ref<Object>> helpElements;  // hidden once the player has got the idea
    SCENE_FIELDS_AFTER(progressBarScript, _completeEvent, helpElements)

private:
    void onUpdate() override;
};

// Keeps its picture over a point of the world.
class WorldSpaceImage : public Component {
public:
    OptionalRef<Object> cam, target;
    SCENE_FIELDS(cam, target)

private:
    void onStart() override { cam->show(); }
    void onUpdate() override;
};

std::string percentText(float fraction);  // "42 %"

}  // namespace bloom
