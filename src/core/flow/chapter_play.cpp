#include "core/flow/camera_slides.h"
#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

// A chapter's play button: it goes on at the frontier, or replays the chapter once that is finished.
class StoryFlowHandler : public Component {
public:
    int chapterNumber = 1;
    Ref<Object> storyUnDone;  // the marker of a chapter that does not hold the frontier
    Ref<Object> storyLock;    // the marker of a finished one
    std::vector<Ref<Text>> progressTexts;
    Ref<Image> progressBar;
    Ref<Text> playText;
    Ref<Object> notReached;  // says why the play button does nothing yet
    SCENE_FIELDS(chapterNumber, storyUnDone, storyLock, progressTexts, progressBar, playText, notReached)
    SCENE_OPERATIONS(ChapterSelected)

    int unlockedMax = 0;
    // The chapter's bounds, and the levels of the chapters before it, as the level road counts them.
    int chapterMinLevel = 0, chapterMaxLevel = 0, totalLevelsBeforeThisChapter = 0;
    bool simpleFlow = true;  // the level chosen is the frontier's, not a replay
    std::vector<Ref<Camera>> cameras;

    void ChapterSelected() {
        if (loading.running()) return;
        LevelRoad& road = world().system<LevelRoad>();
        unlockedMax = road.frontier();
        const std::string counter = fmt::format("localLevel{}", chapterNumber);
        const bool replayedToTheEnd = world().service<Preferences>().getInt(counter) >= chapter().length();
        const auto level = road.enter(chapter());
        simpleFlow = road.onFrontierRoad();
        if (!level) return world().instance<PersistentCanvas>()->ErrorSoundPlay();
        if (simpleFlow) {
            log::info("simpleFlow");
        } else {
            const int tempLocal = *level - totalLevelsBeforeThisChapter;
            if (replayedToTheEnd)
                log::info("tempLocal greater chapterMaxLevel+ tempLocal{}", chapterMinLevel);
            else
                log::info("tempLocal less chapterMaxLevel+ tempLocal{}", tempLocal);
            log::info("number{}chapter  number{}", *level, chapterNumber);
        }
        StartLevel(*level);
    }

private:
    // From the map this level skips its walk through the house and begins at the book shelf.
    static constexpr int bookShelfLevel = 30;

    const Chapter& chapter() const { return *chapterNumbered(chapterNumber); }

    void onLoad() override {
        if (!chapterNumbered(chapterNumber)) throw ContentError("chapterNumber: must be 1 to 5");
        chapterMinLevel = totalLevelsBeforeThisChapter = chapter().first;
        chapterMaxLevel = chapter().last;
    }

    void onStart() override {
        world().timeScale = 1;
        ChapterUnlocking();
    }

    void ChapterUnlocking() {
        const LevelRoad& road = world().system<LevelRoad>();
        const bool finished = road.finished(chapter()), reached = road.frontier() >= chapter().first;
        const int done = road.levelsDone(chapter());
        storyUnDone->setActive(finished || !reached);
        storyLock->setActive(finished);
        notReached->setActive(!reached);
        for (const Ref<Text>& text : progressTexts) text->text = fmt::format("{} / {}", done, chapter().length());
        progressBar->fillAmount = float(done) / float(chapter().length());
        playText->text = finished ? "Play again" : (done > 0 ? "Continue" : "Play");
    }

    void StartLevel(int levelNumber) {
        world().instance<PersistentCanvas>()->coinButton->show();
        log::info("Start it");
        if (!isLevel(levelNumber)) return;
        loading = start(Loading_Panel_Setting(levelNumber == bookShelfLevel ? puzzleScene : sceneOfLevel(levelNumber)));
    }

    Routine Loading_Panel_Setting(int scene) {
        world().timeScale = 1;
        world().instance<PersistentCanvas>()->LoadingStart();
        start(SearchCameras());
        co_await seconds(0.5F);
        world().loadScene(scene);
    }

    Routine SearchCameras() {
        co_await endOfFrame();
        cameras = camerasOfScene(world());
        start(CameraValue());
    }

    Routine CameraValue() { return slideAllCamerasOut(cameras, 0.05F); }

    RunningRoutine loading;
};
REGISTER_COMPONENT(StoryFlowHandler)

}  // namespace bloom
