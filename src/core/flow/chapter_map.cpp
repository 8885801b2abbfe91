#include <algorithm>

#include "core/flow/campaign.h"
#include "core/flow/chapter_transitions.h"
#include "core/services/sound_bank.h"
#include "engine/audio/audio.h"
#include "engine/base/errors.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/ui/flourishes.h"
#include "engine/ui/scroll_view.h"

namespace bloom {

// The chapter map's buttons, locks and messages. Each list has one entry for each chapter.
class chapterManager : public Component {
public:
    Ref<ChapterTweenHandling> stage1, stage2, stage3, stage4, stage5;  // each opens its chapter's panel
    Ref<Object> lockText, chapterScreen, noInternet;
    OptionalRef<Object> stage1Lock;  // the first chapter is never locked, but its picture has a lock like the others
    Ref<Object> stage2Lock, stage3Lock, stage4Lock, stage5Lock;
    std::vector<Ref<Object>> highlightedImages;
    OptionalRef<mainMenuAudio> _mmAudio;
    bool internetFunctionality = true;   // chapters open only with a connection
    std::vector<Ref<Sway>> allChapters;  // the current one swings
    Ref<ScrollView> bar;
    SoundClip clickSound, warningSound;  // when the scene has no sound bank
    SCENE_FIELDS(stage1, stage2, stage3, stage4, stage5, lockText, chapterScreen, noInternet, stage1Lock, stage2Lock,
                 stage3Lock, stage4Lock, stage5Lock, highlightedImages, _mmAudio, internetFunctionality, allChapters,
                 bar, clickSound, warningSound)
    SCENE_OPERATIONS(stage1Func, stage2Func, stage3Func, stage4Func, stage5Func, unlockFirst, animateChapter)

    void stage1Func() { open(0); }
    void stage2Func() { open(1); }
    void stage3Func() { open(2); }
    void stage4Func() { open(3); }
    void stage5Func() { open(4); }
    void unlockFirst() { warn(lockText); }

    void animateChapter(int a) {
        for (std::size_t index = 0; index < allChapters.size(); ++index)
            allChapters[index]->setEnabled(int(index) == a);
    }

private:
    // A chapter's panel can be looked at a while before the chapter can be played.
    static constexpr std::array opensAt{0, 3, 11, 20, 26};
    // After the last level of a chapter the map comes up on the next one.
    static constexpr std::array nextChapterStarts{5, 22, 55, 82};
    static constexpr std::array scrollValues{0.1F, 0.2F, 0.6F, 1.0F};

    void onLoad() override {
        for (const std::size_t size : {highlightedImages.size(), allChapters.size()})
            if (size != chapters.size()) throw ContentError("every list needs one entry for each of the five chapters");
    }

    void highlight(std::size_t chapter) {
        for (const Ref<Object>& image : highlightedImages) image->hide();
        highlightedImages[chapter]->show();
    }

    void onStart() override {
        highlight(0);
        animateChapter(0);
        const int current = world().service<Preferences>().getInt("currentLevel");
        if (const auto* next = std::ranges::find(nextChapterStarts, current); next != nextChapterStarts.end()) {
            const auto chapter = std::size_t(next - nextChapterStarts.begin());
            chapterScreen->show();
            bar->scrollTo(scrollValues[chapter]);
            highlight(chapter + 1);
            animateChapter(int(chapter) + 1);
        }
        if (stage1Lock) stage1Lock->hide();
        // Each lock goes only once the one before it has gone.
        const int frontier = world().system<LevelRoad>().frontier();
        const std::array<std::pair<Object*, bool>, 4> locks{{{stage2Lock.get(), frontier >= 5},
                                                             {stage3Lock.get(), frontier >= 22},
                                                             {stage4Lock.get(), frontier >= 55},
                                                             {stage5Lock.get(), frontier > 81}}};
        for (bool open = true; const auto& [lock, reached] : locks) {
            open = open && reached;
            lock->setActive(!open);
        }
    }

    ChapterTweenHandling& stage(std::size_t index) const {
        const std::array all{stage1.get(), stage2.get(), stage3.get(), stage4.get(), stage5.get()};
        return *all[index];
    }

    void play(const SoundClip& fallback, void (mainMenuAudio::*sound)()) {
        if (_mmAudio)
            ((*_mmAudio).*sound)();
        else
            world().system<Audio>().play(fallback);
    }

    void open(std::size_t index) {
        world().service<Preferences>().setInt("chapter", chapters[index].number);
        if (internetFunctionality && !world().service<Device>().isOnline()) {
            warn(noInternet);
        } else if (index > 0 && world().system<LevelRoad>().frontier() < opensAt[index]) {
            unlockFirst();
        } else {
            play(clickSound, &mainMenuAudio::clickSoundPlay);
            lockText->hide();
            stage(index).ZoomedIn();
        }
    }

    void warn(const Ref<Object>& message) {
        play(warningSound, &mainMenuAudio::warningSoundPlay);
        cancelTimedCalls();
        lockText->hide();
        noInternet->hide();
        message->show();
        after(3, [message] { message->hide(); });
    }
};
REGISTER_COMPONENT(chapterManager)

}  // namespace bloom
