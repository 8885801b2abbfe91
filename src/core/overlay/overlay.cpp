#include "core/overlay/overlay.h"

#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "core/overlay/loading_hints.h"
#include "core/services/reference_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "meta/services/advert_service.h"
#include "meta/store/appliers.h"

namespace bloom {

REGISTER_COMPONENT(PersistentCanvas)

namespace {

constexpr vec3 offToTheRight{2200, 0, 0};
constexpr float slideSeconds = 0.5F;

}  // namespace

void PersistentCanvas::onCreate() {
    if (!keepFirstCopy(*this)) return;
    world().system<Audio>().muted = world().service<Preferences>().getInt("muted") != 0;
}

void PersistentCanvas::beginScene() {
    const bool inMenu = world().sceneIndex() <= menuScene;
    for (const Ref<Object>& panel : {SuccessPanel, PausePanel, levelSkippedPanel, levelCompleteParticles, skipButton})
        panel->hide();
    if (countDownObj) countDownObj->hide();
    rewardButton->setActive(inMenu);
    storeButton->setActive(inMenu);
    coinButton->show();
    showInstructionLine(!inMenu);
    skipLevelBool = false;
}

void PersistentCanvas::onUpdate() {
    noInternet->setActive(!world().service<Device>().isOnline());
    if (std::exchange(skipLevelBool, false)) {
        world().instance<AdManager_Intersititial>()->offerVideo(this, [this] { SkippingLevelAfterAd(); });
    }
}

void PersistentCanvas::showInstructionLine(bool shown) {
    if (_InstructionsController) _InstructionsController->setActive(shown);
}

void PersistentCanvas::hideAlertPanels() {
    for (const Ref<Object>& panel : {waterAlertPanel, foodAlertPanel})
        if (panel) panel->hide();
}

void PersistentCanvas::showNotice(const std::string& text) {
    noticeText->text = text;
    notice_.stop();
    notice_ = start(showingNotice());
}

Routine PersistentCanvas::showingNotice() {
    notice->show();
    co_await realSeconds(6);
    notice->hide();
}

void PersistentCanvas::LoadingStart() {
    noEventMain = false;
    loaded = true;
    skipButton->hide();
    LoadingPanel->show();
    get<LoadingTextHandler>().ShowHint();
    loadingSlide_.kill();
    loadingSlide_ = tweenLocalPosition(LoadingPanel, vec3(0), slideSeconds).unscaled();
}

void PersistentCanvas::LoadingEndNow() {
    loaded = false;
    start(loadingEnd());
}

Routine PersistentCanvas::loadingEnd() {
    co_await endOfFrame();
    loadingSlide_.kill();
    loadingSlide_ =
        tweenLocalPosition(LoadingPanel, -offToTheRight, slideSeconds, Ease::inQuad).unscaled().then([this] {
            LoadingPanel->setLocalPosition(offToTheRight);
            LoadingPanel->hide();
        });
}

void PersistentCanvas::ResumePressed() {
    world().instance<GamePlayManager>()->ResumeGame();
    PausePanel->hide();
}

void PersistentCanvas::NextPressed() {
    noEventMain = false;
    SuccessPanel->hide();
    world().instance<GamePlayManager>()->nextLevel();
}

void PersistentCanvas::HomePressed() {
    noEventMain = false;
    PausePanel->hide();
    world().instance<GamePlayManager>()->loadScene(menuScene);
}

void PersistentCanvas::SkipLevelFunc() {
    skipLevelBool = true;
    skipButton->hide();
}

void PersistentCanvas::SkippingLevelAfterAd() {
    const auto conductor = world().instance<GamePlayManager>();
    if (!conductor->levelEnded() && !conductor->movingOn()) start(skipping(conductor));
}

// It holds on to the skipped level's conductor, so that it can never move a later scene on.
Routine PersistentCanvas::skipping(Ref<GamePlayManager> conductor) {
    conductor->recordSkip();
    levelSkippedPanel->show();
    levelCompleteParticles->show();
    co_await seconds(4);
    if (!conductor) co_return;
    conductor->nextLevel();
    co_await seconds(1);
    levelSkippedPanel->hide();
}

void PersistentCanvas::OpenWaterPanel() {
    _waterTutEvent.invokeOnce();
    waterAlertPanel->show();
}

void PersistentCanvas::OpenFoodPanel() {
    _foodTutEvent.invokeOnce();
    foodAlertPanel->show();
}

// While the store is open the scene behind it is silent and has no controls.
void PersistentCanvas::setSceneAside(bool aside) {
    showInstructionLine(!aside && world().sceneIndex() > menuScene);
    if (const auto registry = ReferenceManager::_instance(world()))
        for (const OptionalRef<Object>& controls : {registry->momArms, registry->fpsNonDrag})
            if (controls) controls->setActive(!aside);
    const auto sounds = world().instance<mainMenuAudio>();
    if (!sounds) return;
    for (AudioSource* source :
         {sounds->_mainMenu.get(), sounds->houseBGSound ? sounds->houseBGSound->tryGet<AudioSource>() : nullptr}) {
        if (!source) continue;
        source->setEnabled(!aside);
        if (!aside) source->play();
    }
}

void PersistentCanvas::OpenStore() {
    mainSToreBox->setLocalPosition({920, -59.2F, 0});
    tweenLocalPosition(mainSToreBox, {25, -59.2F, 0}, 0.75F).unscaled();
    applyStoreChoices(world());
    setSceneAside(true);
    storeMain->show();
}

void PersistentCanvas::BackButtonCall() {
    applyStoreChoices(world());
    releaseUnusedAssets(world());
    setSceneAside(false);
    storeMain->hide();
}

}  // namespace bloom
