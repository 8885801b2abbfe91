#pragma once

#include <optional>

#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/world/component.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

class mainMenuAudio;
class AndroidReviewHandler;

// One to a scene. It ends the level, leads on to the next scene behind the loading panel, and pauses the game.
class GamePlayManager : public Component, public SceneInstance<GamePlayManager> {
public:
    OptionalRef<Object> mainCanvas;                               // hidden by the tablet levels
    OptionalRef<Object> redScreenWater, lowWatText, lowFoodText;  // what the needs put up when she is low
    OptionalRef<AudioSource> footstepsAudio, HouseBG;
    SCENE_FIELDS(mainCanvas, redScreenWater, lowWatText, lowFoodText, footstepsAudio, HouseBG)
    SCENE_OPERATIONS(Success, nextLevel, loadScene, PauseGame, ResumeGame, ipadPanelSuccess, loadHouseAd)

    bool panelOn = false;  // the success or the pause panel is up, and puzzles ignore touches
    bool foodOpenable = true, waterOpenable = true;
    int successCalls = 0;
    OptionalRef<mainMenuAudio> mmAudio;      // the scene's sound bank
    OptionalRef<AndroidReviewHandler> _ARH;  // asks for a rating after some levels
    int chapterNo = 0;                       // the chapter that the level finished belongs to
    std::vector<Ref<Camera>> cameras;        // found by the last camera search
    bool eventCalled1 = true;                // the level-completed event is still to be sent in this scene

    void Success();
    void ipadPanelSuccess();
    void recordSkip();  // ends the level without its award
    bool levelEnded() const { return !successCallNow; }

    // A scene moves on once: after the first of these, the others do nothing.
    void nextLevel();
    void goBackThreeLevels();  // the price of declining a refill
    void loadScene(int scene);
    bool movingOn() const { return movingOn_; }

    void PauseGame();
    void ResumeGame();
    void loadHouseAd();

private:
    void onCreate() override;
    void onStart() override;
    void letTimeRun();
    void moveOn(std::optional<int> scene);
    void quietenScene();
    void askForReview(int level);
    void reportLevelComplete();
    Routine waitForAd();
    Routine pausing();
    Routine Loading_Panel_Setting(int scene);
    // The picture slides in from the right after a load, and out to the left before one.
    Routine SearchCameras();
    Routine CameraValue();
    Routine SearchCamerasNew();
    Routine CameraValueNew();

    bool successCallNow = true;
    bool movingOn_ = false;
};

}  // namespace bloom
