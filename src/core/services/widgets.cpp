/*
 * Runs the timers, bars and small screen widgets of a level. Most of them work frame by frame:
 * they add the frame's time to a running value, write the result to a text or an image, and hide
 * their own object when finished. timerCount uses a routine instead, and CounterBar moves only
 * when it is called. The widgets that announce their end fire the event before hiding, and
 * progressBarScript::advance is shared with TaskProgressBar.
 */
#include "core/services/widgets.h"

#include <cmath>

#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"

namespace bloom {
namespace {

// Minutes are not wrapped into hours: 75 gives 01:15 and 3600 gives 60:00.
std::string clockText(int seconds) { return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60); }

}  // namespace

REGISTER_COMPONENT(timerCount)
REGISTER_COMPONENT(CounterBar)
REGISTER_COMPONENT(progressBarScript)
REGISTER_COMPONENT(TaskProgressBar)
REGISTER_COMPONENT(WorldSpaceImage)

std::string percentText(float fraction) { return fmt::format("{} %", std::lround(fraction * 100)); }

Routine timerCount::count() {
    const int total = time;
    _totalTime = float(time);
    if (fpsNonDrag) fpsNonDrag->hide();
    // Zero is shown for a full second too, so a time of 10 takes eleven seconds. The fill goes
    // from 0 at the first step to 1 at the last.
    for (; time >= 0; --time) {
        timerText->text = clockText(time);
        timerFill->fillAmount = total > 0 ? float(total - time) / float(total) : 1;
        if (ticking && time > 0 && time <= 3) ticking->play();
        co_await seconds(1);
    }
    time = total;  // ready for a level that shows it again as it is
    if (fpsNonDrag) fpsNonDrag->show();
    _timerEvent.invoke();
    // Comes last because hiding the object ends its routines, this one included.
    object().hide();
}

void CounterBar::CounterCount() {
    if (full) return;
    // There may be fewer sprites than counts; the later counts then only move the bar.
    if (powCounter < int(powSprites.size())) powSprites[std::size_t(powCounter)]->show();
    // With countNeeded at 4 the fill goes 0.25, 0.5, 0.75, 1. A countNeeded of 0 is full at the
    // first call, and the division below is then skipped.
    full = ++powCounter >= countNeeded;
    actual = full ? 1 : float(powCounter) / float(countNeeded);
    loadBar->fillAmount = actual;
    if (full) fullDone.invoke();
}

void progressBarScript::onEnable() {
    ActiveTime = 0;
    // Draws the empty bar at once, so the fill of an earlier showing is not seen.
    advance(0);
}

float progressBarScript::advance(float seconds) {
    ActiveTime += seconds;
    // 5 of 20 seconds gives 0.25. A MaxTime of 0 counts as full, which avoids the division.
    loadBar->fillAmount = MaxTime > 0 ? clamp01(ActiveTime / MaxTime) : 1;
    loadPercentage->text = percentText(loadBar->fillAmount);
    return loadBar->fillAmount;
}

void progressBarScript::onUpdate() {
    if (advance(deltaTime()) >= 1) object().hide();
}

void TaskProgressBar::onUpdate() {
    // Progress is kept while doit is off, as ActiveTime only grows in advance().
    if (!doit) return;
    const float fill = advance(deltaTime());
    // With the default MaxTime of 20 this is after four seconds.
    if (fill > 0.2F)
        for (const auto& help : helpElements) help->hide();
    if (fill < 1) return;
    _completeEvent.invoke();
    object().hide();
}

void WorldSpaceImage::onUpdate() {
    setScreenPosition(object(), vec2(cam->get<Camera>().worldToScreen(target->position())));
}

// A countdown that only shows the time, and runs once.
class CountdownTimer : public Component {
public:
    float timeRemaining = 10;
    Ref<Text> timeText;
    SCENE_FIELDS(timeRemaining, timeText)

    bool timerIsRunning = false;

private:
    void onStart() override { timerIsRunning = true; }
    void onUpdate() override {
        if (!timerIsRunning) return;
        if (timeRemaining > 0) {
            timeRemaining -= deltaTime();
            // Rounds up to the second in progress: 9.98 left shows 00:10 and 0.5 shows 00:01. The
            // frame that crosses zero shows 00:00, and the next one hides the object.
            timeText->text = clockText(int(std::floor(timeRemaining + 1)));
            return;
        }
        log::info("Time has run out!");
        timerIsRunning = false;
        timeRemaining = 0;
        object().hide();
    }
};
REGISTER_COMPONENT(CountdownTimer)

class ShowPercentage : public Component {
public:
    Ref<Image> fillImage;
    Ref<Text> percentageText;
    SCENE_FIELDS(fillImage, percentageText)

private:
    // Polls the image, so it follows whatever moves the fill.
    void onUpdate() override { percentageText->text = percentText(fillImage->fillAmount); }
};
REGISTER_COMPONENT(ShowPercentage)

// Carries a widget from one place on the screen to another in a second.
class timerLerping : public Component {
public:
    Ref<Object> startPos, endPos;
    SCENE_FIELDS(startPos, endPos)
    SCENE_OPERATIONS(startToLerp)

    void startToLerp() { nowLerp = true; }

private:
    // The start is fixed here, while endPos is read anew each frame. After arriving, the widget
    // therefore stays with endPos if that moves.
    void onStart() override { startingPos = screenPositionOf(startPos); }
    void onUpdate() override {
        if (!nowLerp) return;
        fractionOfJourney += deltaTime();
        setScreenPosition(object(), mixClamped(startingPos, screenPositionOf(endPos), fractionOfJourney));
        object().setLocalScale(mixClamped(startPos->localScale(), endPos->localScale(), fractionOfJourney));
    }

    vec2 startingPos{0};
    float fractionOfJourney = 0;
    bool nowLerp = false;
};
REGISTER_COMPONENT(timerLerping)

// A shelf that shows only what the player has bought.
class itemVisible : public Component {
public:
    std::string playerPrefName;
    std::vector<Ref<Object>> products;
    SCENE_FIELDS(playerPrefName, products)

private:
    void onStart() override { onEnable(); }
    void onEnable() override {
        // The keys are the name with the index added: "shelf" gives shelf0, shelf1 and so on.
        // Reordering products changes which saved purchase shows which object.
        for (std::size_t i = 0; i < products.size(); ++i)
            products[i]->setActive(world().service<Preferences>().getInt(playerPrefName + std::to_string(i)) == 1);
    }
};
REGISTER_COMPONENT(itemVisible)

}  // namespace bloom
