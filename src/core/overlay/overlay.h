#pragma once

#include "engine/animation/clip.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

class GamePlayManager;

// The canvas that outlives every scene: loading, pause, success and skip, the gem counter, and the way into the store.
class PersistentCanvas : public Component, public SceneInstance<PersistentCanvas> {
public:
    Ref<Object> LoadingPanel, PausePanel, SuccessPanel, subCompletePanel, levelSkippedPanel, levelCompleteParticles;
    Ref<Object> rewardButton, storeButton, skipButton, coinButton, noInternet, notice;
    Ref<Text> noticeText;
    OptionalRef<Object> _InstructionsController, countDownObj;
    OptionalRef<Object> storeMain, mainSToreBox, notEnoughCoins;
    OptionalRef<Object> waterAlertPanel, foodAlertPanel, waterCongrats, foodCongrats;
    // The need bars at the top, and what the low-need tutorials point at.
    OptionalRef<Image> waterbarTop, foodbarTop;  // the needs as the refill panels show them
    OptionalRef<Text> waterTextTop, foodTexttop;
    OptionalRef<Object> waterBarParent, foodBarParent, handWater30, handFood30, waterIncrease30Btn, foodIncrease30Btn,
        persisCanvasFadeScreen, waterOptionsParent, foodOptionsParent;
    Event _waterTutEvent, _foodTutEvent;
    Ref<AudioSource> dontDestroySource;
    SoundClip clickSound, coinSound, errorSound;
    Clip poppingCoin;
    SCENE_FIELDS(LoadingPanel, PausePanel, SuccessPanel, subCompletePanel, levelSkippedPanel, levelCompleteParticles,
                 rewardButton, storeButton, skipButton, coinButton, noInternet, notice, noticeText,
                 _InstructionsController, countDownObj, storeMain, mainSToreBox, notEnoughCoins, waterAlertPanel,
                 foodAlertPanel, waterCongrats, foodCongrats, foodbarTop, foodTexttop, waterbarTop, waterTextTop,
                 waterBarParent, foodBarParent, handWater30, handFood30, waterIncrease30Btn, foodIncrease30Btn,
                 persisCanvasFadeScreen, waterOptionsParent, foodOptionsParent, dontDestroySource, clickSound,
                 coinSound, errorSound, poppingCoin)
    SCENE_OPERATIONS(ResumePressed, NextPressed, HomePressed, SkipLevelFunc, OpenStore, BackButtonCall, OpenWaterPanel,
                     OpenFoodPanel, SoundButtonClip, CoinSoundPlay, ErrorSoundPlay)

    bool loaded = false;       // the loading panel is in, or on its way in
    bool noEventMain = false;  // no level-start event, because the level began in another scene

    void beginScene();  // puts away whatever the last scene left up
    void LoadingStart();
    void LoadingEndNow();
    void PausePanelAppear() { PausePanel->show(); }
    void showInstructionLine(bool shown);
    void hideAlertPanels();
    void showNotice(const std::string& text);  // for a few seconds, over everything

    void ResumePressed();
    void NextPressed();
    void HomePressed();
    void SkipLevelFunc();
    void SkippingLevelAfterAd();
    void OpenWaterPanel();
    void OpenFoodPanel();
    void OpenStore();
    void BackButtonCall();

    void SoundButtonClip() { dontDestroySource->playOnce(clickSound); }
    void CoinSoundPlay() { dontDestroySource->playOnce(coinSound); }
    void ErrorSoundPlay() { dontDestroySource->playOnce(errorSound); }

private:
    void onCreate() override;
    void onUpdate() override;
    Routine skipping(Ref<GamePlayManager> conductor);
    Routine showingNotice();
    Routine loadingEnd();
    void setSceneAside(bool aside);

    bool skipLevelBool = false;
    Tween loadingSlide_;
    RunningRoutine notice_;
};

// For a root that every scene may bring but only the first one keeps. False if this copy is to go.
bool keepFirstCopy(Component& component);

}  // namespace bloom
