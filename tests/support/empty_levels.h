/*
 * Starts a session on a temporary content folder in which the levels are replaced by blank ones,
 * with analytics and the clock swapped for test doubles. Tests set the saved progress, open the
 * menu or a level, and call win to go through the success panel to the next scene.
 */
#pragma once

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "core/overlay/overlay.h"
#include "engine/platform/analytics.h"
#include "engine/platform/preferences.h"
#include "engine/platform/wall_clock.h"
#include "playtest/session.h"
#include "support/temporary_folder.h"

namespace bloom {

// The real menu, overlay and buildings around levels that hold nothing, so that a test says when each is won.
class EmptyLevels : public testing::Test {
protected:
    EmptyLevels() {
        world.provide<Analytics>(analytics);
        world.provide<WallClock>(clock);
    }

    // Links everything but the levels from the real content, then writes two blank scenes for each
    // level: level 7 gets levels/007-empty.yaml and levels/007-empty.casual.yaml.
    static Folders withEmptyLevels(const std::string& content) {
        namespace fs = std::filesystem;
        Folders folders = Folders::besideProgram();
        // The exchange points the session's folders at the temporary one and hands the loop the
        // old path to read from.
        for (const auto& entry : fs::directory_iterator(std::exchange(folders.content, content)))
            if (entry.path().filename() != "levels") fs::create_symlink(entry, content / entry.path().filename());
        for (int level = 0; level <= lastLevel; ++level)
            for (const char* scene : {"", ".casual"})
                writeFile(fmt::format("{}/levels/{:03}-empty{}.yaml", content, level, scene), "name: Empty");
        return folders;
    }

    GamePlayManager& conductor() { return world.instance<GamePlayManager>(); }
    // Gives -1 where no level manager exists.
    int levelInPlay() {
        const auto manager = world.instance<LevelManager>();
        return manager ? manager->i : -1;
    }
    bool shows(std::string_view path) { return session.at(path).activeInHierarchy(); }
    std::string textOf(std::string_view path) { return session.at(path).get<Text>().text; }

    // The progress is written before the menu opens, so that the menu comes up with it already in
    // place.
    void openMenuAt(int frontier) {
        saved.setInt("justStarted", 1);
        saved.setInt("unlockedMax", frontier);
        saved.setInt("currentLevel", frontier);
        session.game().openMenu();
        session.run(0.1F);
    }
    void openLevel(int level) {
        session.game().openLevel(level);
        session.run(2);
    }
    // Until the next scene has come and the loading panel has gone.
    void awaitNextScene() {
        // The reference turns empty once the old scene's conductor is gone. Waiting for the panel
        // alone could end too early, while the old scene is still there and the panel has not yet
        // come up.
        const Ref<GamePlayManager> leaving = conductor();
        ASSERT_TRUE(session.runUntil([&] { return !leaving && !shows("Overlay/LoadingPanel"); }));
    }
    void win() {
        saved.setInt("surprise", 0);
        conductor().Success();
        session.press("SuccessPanel/Next");
        awaitNextScene();
    }
    void watchAdvert() { session.press("AdvertCard/Continue"); }
    void closeAdvertEarly() { session.press("AdvertCard/Close"); }

    // The order of these members matters: the session's content is made inside the folder, and
    // analytics and clock must outlive the session that uses them.
    TemporaryFolder folder;
    RecordingAnalytics analytics;
    FixedClock clock;
    Session session{{.fps = 30, .folders = withEmptyLevels(folder.path)}};
    World& world = session.world();
    Preferences& saved = session.saved();
};

}  // namespace bloom
