/*
 * Hides the locks of the levels open to the player and loads a scene behind a short loading bar.
 * The saved preferences carry the state: `onStart` reads the frontier from them, and `startLevel`
 * and `levelNumberLocal` write the choice. `loadScene` passes none of that on, so the choice has
 * to be saved before the scene changes.
 */
#include <fmt/core.h>
#include "engine/base/log.h"

#include "core/services/sound_bank.h"
#include "engine/platform/preferences.h"
#include "extras/loading_bar.h"

namespace bloom {

Routine fillLoadingBar(Ref<Image> bar, Ref<Text> label, float goal) {
    while (bar->fillAmount < goal) {
        bar->fillAmount += bar->deltaTime() / 3;
        // Rounds to one decimal: a fill of 0.2537 becomes 253.7, then 254, and reads 25.4 %.
        label->text = fmt::format("Loading : {:g} %", std::nearbyint(bar->fillAmount * 1000) / 10);
        co_await nextFrame();
    }
}

// A direct way into any level up to the frontier, for a scene that lists them as buttons.
class LevelSelection : public Component {
public:
    std::vector<Ref<Object>> _levelLocks;
    OptionalRef<Object> loadingPanel;
    Ref<Image> Loading_Bar;
    Ref<Text> Loading_Progress_text;
    Ref<mainMenuAudio> mmAudio;
    SCENE_FIELDS(_levelLocks, loadingPanel, Loading_Bar, Loading_Progress_text, mmAudio)
    SCENE_OPERATIONS(checkUnlocked, startLevel, loadScene, levelNumberLocal)

    void checkUnlocked() {
        // The frontier is an index and counts as open itself. With 6 locks a saved 9 is cut to 5,
        // and an empty list gives -1, so the loop does not run.
        const int last = std::min(saved().getInt("unlockedMax"), int(_levelLocks.size()) - 1);
        for (int level = 0; level <= last; ++level) _levelLocks[std::size_t(level)]->hide();
    }
    void startLevel(int level) { saved().setInt("currentLevel", level); }
    void levelNumberLocal(int localLevelNo) {
        saved().setInt("localLevel", localLevelNo);
        log::info("localll{}", saved().getInt("localLevel"));
    }

    Routine loadScene(int scene) {
        mmAudio->clickSoundPlay();
        if (loadingPanel) loadingPanel->show();
        co_await fillLoadingBar(Loading_Bar, Loading_Progress_text, 0.25F);
        world().loadScene(scene);
    }

private:
    void onStart() override { checkUnlocked(); }
    Preferences& saved() const { return world().service<Preferences>(); }
};
REGISTER_COMPONENT(LevelSelection)

}  // namespace bloom
