/*
 * Carries a level from its opening camera slide to the scene that follows. Success and recordSkip
 * are two ways to end it, and successCallNow lets only the first of them count. nextLevel,
 * goBackThreeLevels and loadScene all end in Loading_Panel_Setting, which movingOn_ lets start
 * once; it holds the loading panel up and then loads the scene. Pausing shares panelOn, the time
 * scale and the sound with these paths, so finishing, moving on and resuming each call letTimeRun.
 */
#include "core/flow/level_conductor.h"

#include <algorithm>

#include "core/flow/camera_slides.h"
#include "core/flow/campaign.h"
#include "core/overlay/loading_hints.h"
#include "core/overlay/overlay.h"
#include "core/services/reference_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/picture.h"
#include "meta/economy/surprise_box.h"
#include "meta/economy/wallet.h"
#include "meta/needs/need_meter.h"
#include "meta/services/advert_service.h"
#include "meta/services/analytics_mediator.h"
#include "meta/services/cross_promotion.h"
#include "meta/services/reminders.h"
#include "meta/services/review_handler.h"

namespace bloom {

REGISTER_COMPONENT(GamePlayManager)

namespace {

constexpr float slideStep = 0.068F;
constexpr float loadingSeconds = 1.5F;
constexpr int levelBeforeNursery = 54;
// Must stay in ascending order, because askForReview looks a level up by binary search.
constexpr std::array reviewLevels{4, 16, 27, 33, 47, 61, 77, 85, 91, 96};
constexpr int mostReviewPrompts = 2;

}  // namespace

void GamePlayManager::onCreate() {
    mmAudio = world().instance<mainMenuAudio>();  // the scene's own, which comes with it
    _ARH = world().instance<AndroidReviewHandler>();
    const auto overlay = PersistentCanvas::_instance(world());
    overlay->beginScene();
    world().service<Device>().keepAwake(true);
    world().instance<AdManager_Intersititial>()->rewardedAdEvent.clear();
    // From frontier 55 on, the saved flag keeps the nursery open even when an earlier level is
    // replayed, where the level number alone would leave it hidden.
    if (world().system<LevelRoad>().frontier() > levelBeforeNursery)
        world().service<Preferences>().setInt("babyDoor", 1);
}

void GamePlayManager::onStart() {
    const auto overlay = PersistentCanvas::_instance(world());
    eventCalled1 = successCallNow = true;
    letTimeRun();
    overlay->hideAlertPanels();
    world().instance<AdManager_Intersititial>()->rewardedAdEvent.clear();
    if (overlay->loaded) {
        // If the player moves on within these 1.5 seconds, the panel already belongs to the next
        // load, and ending it here would uncover the scene being left.
        after(loadingSeconds, [overlay, this] {
            if (!movingOn_) overlay->LoadingEndNow();
        });
        start(SearchCameras());
    }
    if (const auto hints = LoadingTextHandler::_instance(world())) hints->ShowHint();
}

Routine GamePlayManager::SearchCameras() {
    // By the end of the frame the other components have started, so cameras that came with a level
    // loaded in onStart are found too.
    co_await endOfFrame();
    cameras = camerasOfScene(world());
    start(CameraValue());
}

Routine GamePlayManager::CameraValue() { return slideCamerasIn(cameras, slideStep); }

Routine GamePlayManager::SearchCamerasNew() {
    co_await endOfFrame();
    cameras = camerasOfScene(world());
    start(CameraValueNew());
}

Routine GamePlayManager::CameraValueNew() { return slideCamerasOut(cameras, slideStep); }

void GamePlayManager::letTimeRun() {
    world().timeScale = 1;
    world().system<Audio>().setPaused(false);
}

void GamePlayManager::Success() {
    ++successCalls;
    // A level may finish by itself while the player is already leaving it.
    if (movingOn_) return;
    const auto overlay = world().instance<PersistentCanvas>();
    overlay->showInstructionLine(false);
    overlay->levelCompleteParticles->show();
    overlay->hideAlertPanels();
    world().instance<CoinsManager>()->showAwardAmounts();
    panelOn = true;
    // What stands above happens on each call; what follows happens once, and not at all after
    // recordSkip.
    if (!std::exchange(successCallNow, false)) return;

    LevelRoad& road = world().system<LevelRoad>();
    overlay->skipButton->hide();
    quietenScene();
    letTimeRun();
    road.recordSuccess();
    // The road is recorded first, so that the reminders here and the report in waitForAd read the
    // frontier as the finished level leaves it.
    world().instance<NotificationManager>()->CallAndResetNotifications(road.frontier());
    overlay->SuccessPanel->show();
    overlay->SuccessPanel->get<SurpriseBoxController>().CallSurpriseBox();
    if (mmAudio) mmAudio->successSoundPlay();
    start(waitForAd());
    if (!road.testLevel) askForReview(road.level());
}

void GamePlayManager::quietenScene() {
    if (const auto registry = world().instance<ReferenceManager>(); registry && registry->pauseButton)
        registry->pauseButton->hide();
    if (mmAudio) mmAudio->_mainMenu->volume = 0.3F;
    if (HouseBG) HouseBG->stop();
    if (footstepsAudio) footstepsAudio->disable();
    for (const Need need : {Need::water, Need::food})
        if (NeedMeter* meter = NeedMeter::of(world(), need)) meter->disable();
}

void GamePlayManager::askForReview(int level) {
    Preferences& saved = world().service<Preferences>();
    // "rated" counts the requests made here, not ratings given. With none so far, finishing level
    // 4 asks and saves 1, level 16 asks and saves 2, and level 27 returns here.
    if (!std::ranges::binary_search(reviewLevels, level) || saved.getInt("rated") >= mostReviewPrompts) return;
    Analytics_Mediator::Instance(world()).Rated_Yes_Ad_Event();
    if (!_ARH) _ARH = world().instance<AndroidReviewHandler>();
    _ARH->Review();
    log::info("ReviewCalled");
    saved.setInt("rated", saved.getInt("rated") + 1);
}

// Despite the name it waits only a tenth of a second, for no advertisement. eventCalled1 keeps the
// report to one in a scene.
Routine GamePlayManager::waitForAd() {
    co_await seconds(0.1F);
    world().instance<AdManager_Intersititial>()->rewardedAdEvent.clear();
    if (std::exchange(eventCalled1, false)) reportLevelComplete();
    log::debug("released {} unused pictures and models", releaseUnusedAssets(world()));
}

void GamePlayManager::reportLevelComplete() {
    chapterNo = world().service<Preferences>().getInt("chapter");
    const Chapter* chapter = chapterNumbered(chapterNo);
    const LevelRoad& road = world().system<LevelRoad>();
    // LevelManager adds 1 to this difference and this does not. With a chapter starting at 20, a
    // level begun at frontier 24 is number 5; once the frontier is 25, 25 - 20 gives 5 again.
    if (chapter && !road.testLevel)
        Analytics_Mediator::Instance(world()).LevelComplete_Event(chapter->number, road.frontier() - chapter->first);
}

// Leaves movingOn_ alone, so nextLevel can still follow. A later Success finds the level ended and
// records nothing.
void GamePlayManager::recordSkip() {
    if (!std::exchange(successCallNow, false)) return;
    // The skipped level may still be walking into a scene of its own; the next level is the one to come.
    world().discardHeldScene();
    panelOn = true;
    quietenScene();
    world().system<LevelRoad>().recordSkip();
    reportLevelComplete();
}

void GamePlayManager::ipadPanelSuccess() {
    // If the player moves on during these two seconds, Success does no more than count the call.
    after(2, [this] {
        if (mainCanvas) mainCanvas->show();
        Success();
    });
}

void GamePlayManager::nextLevel() {
    // The check comes before advance, because the one in loadScene would be too late: a second
    // press would already have moved the road on again.
    if (!movingOn_) moveOn(world().system<LevelRoad>().advance());
}

void GamePlayManager::goBackThreeLevels() {
    if (!movingOn_) moveOn(world().system<LevelRoad>().fallBack(3));
}

void GamePlayManager::moveOn(std::optional<int> scene) {
    world().instance<PersistentCanvas>()->levelCompleteParticles->hide();
    letTimeRun();
    // Without a scene nothing is loaded and movingOn_ stays false, so a later call can still move
    // on.
    if (scene) loadScene(*scene);
}

void GamePlayManager::loadScene(int scene) {
    if (!std::exchange(movingOn_, true)) start(Loading_Panel_Setting(scene));
}

Routine GamePlayManager::Loading_Panel_Setting(int scene) {
    letTimeRun();
    world().instance<PersistentCanvas>()->LoadingStart();
    start(SearchCamerasNew());
    // The level runs on behind the panel, and must not slip a scene of its own in before this one. Nor does the next
    // level begin unseen behind an advertisement.
    const auto adverts = world().instance<AdManager_Intersititial>();
    // Both conditions must end: an advertisement closed after one second still leaves half a
    // second to wait, and one open for four seconds holds the load until it closes.
    for (const double due = world().time() + loadingSeconds; world().time() < due || adverts->isShowing();) {
        world().discardHeldScene();
        co_await nextFrame();
    }
    world().loadScene(scene);
}

void GamePlayManager::PauseGame() {
    if (panelOn || movingOn_) return;
    loadHouseAd();
    start(pausing());
}

Routine GamePlayManager::pausing() {
    panelOn = true;
    world().instance<PersistentCanvas>()->PausePanelAppear();
    // Input is hidden until the pause is complete. A ResumeGame during this second would set time
    // running before the lines below stop it, and the game would stay frozen with no pause to end.
    const Ref<Object> input = world().find("EventSystem");
    if (input) input->hide();
    co_await seconds(1);
    if (input) input->show();
    if (movingOn_) co_return;  // stopped time would leave the loading panel up for ever
    world().system<Audio>().setPaused(true);
    world().timeScale = 0;
}

void GamePlayManager::ResumeGame() {
    // A level may have ended while the pause panel was up; panelOn then stays set for the success
    // panel.
    panelOn = levelEnded();
    letTimeRun();
    if (const auto puzzles = world().instance<CasualUIControl>()) puzzles->OnInteractable();
}

void GamePlayManager::loadHouseAd() {
    if (const auto promotion = world().instance<HouseAdServerData>()) promotion->ShowHouseAd();
}

}  // namespace bloom
