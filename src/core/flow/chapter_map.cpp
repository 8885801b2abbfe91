#include "core/flow/campaign.h"
#include "core/flow/chapter_transitions.h"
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
    std::vector<Ref<ChapterTweenHandling>> stages;
    std::vector<Ref<Object>> stageLocks, highlightedImages;
    std::vector<Ref<Sway>> allChapters;  // the current one swings
    Ref<Object> lockText, noInternet;
    Ref<ScrollView> bar;
    SoundClip clickSound, warningSound;
    bool internetFunctionality = true;  // chapters open only with a connection
    SCENE_FIELDS(stages, stageLocks, highlightedImages, allChapters, lockText, noInternet, bar, clickSound,
                 warningSound, internetFunctionality)
    SCENE_OPERATIONS(stage1Func, stage2Func, stage3Func, stage4Func, stage5Func, unlockFirst, animateChapter)

    void stage1Func() { open(0); }
    void stage2Func() { open(1); }
    void stage3Func() { open(2); }
    void stage4Func() { open(3); }
    void stage5Func() { open(4); }
    void unlockFirst() { warn(lockText); }

    void animateChapter(int a) {
        for (std::size_t index = 0; index < chapters.size(); ++index) {
            allChapters[index]->setEnabled(int(index) == a);
            highlightedImages[index]->setActive(int(index) == a);
        }
    }

private:
    // A chapter's panel can be looked at a while before the chapter can be played.
    static constexpr std::array opensAt{0, 3, 11, 20, 26};
    static constexpr std::array scrollValues{0.0F, 0.1F, 0.2F, 0.6F, 1.0F};

    void onLoad() override {
        for (const std::size_t size : {stages.size(), stageLocks.size(), highlightedImages.size(), allChapters.size()})
            if (size != chapters.size()) throw ContentError("every list needs one entry for each of the five chapters");
    }

    void onStart() override {
        const int frontier = world().system<LevelRoad>().frontier();
        const int current = chapterOf(frontier).number - 1;
        animateChapter(current);
        bar->scrollTo(scrollValues[std::size_t(current)]);
        for (std::size_t index = 0; index < chapters.size(); ++index)
            stageLocks[index]->setActive(int(index) > current);
    }

    void open(std::size_t index) {
        world().service<Preferences>().setInt("chapter", chapters[index].number);
        if (internetFunctionality && !world().service<Device>().isOnline()) {
            warn(noInternet);
        } else if (index > 0 && world().system<LevelRoad>().frontier() < opensAt[index]) {
            unlockFirst();
        } else {
            world().system<Audio>().play(clickSound);
            lockText->hide();
            stages[index]->ZoomedIn();
        }
    }

    void warn(const Ref<Object>& message) {
        world().system<Audio>().play(warningSound);
        cancelTimedCalls();
        lockText->hide();
        noInternet->hide();
        message->show();
        after(3, [message] { message->hide(); });
    }
};
REGISTER_COMPONENT(chapterManager)

}  // namespace bloom
