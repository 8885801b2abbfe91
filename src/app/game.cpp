/*
 * Puts the world together from the platform, the input and, where they are given, the speakers and
 * the window, and moves it between scenes. The menu, a level and a test level all go through
 * open(), which takes a scene's index and changes to it at once.
 */
#include "app/game.h"

#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"
#include "engine/audio/mixer.h"
#include "engine/input/input.h"
#include "engine/render/drawing.h"

namespace bloom {

Game::Game(std::unique_ptr<Platform> platform, const Setup& setup)
    : platform_(std::move(platform)), world_(setup.folders, setup.seed) {
    world_.scenes = {{"Menu", "scenes/menu"},
                     {"Hospital", "scenes/hospital"},
                     {"House", "scenes/house"},
                     {"CasualLevels", "scenes/casual_levels"}};
    platform_->provideTo(world_);
    world_.system<Input>().setScreenSize(setup.screenSize);
    if (setup.speakers) setup.speakers->provideTo(world_);
    if (setup.window) world_.addSystem(std::make_unique<Drawing>(world_, *setup.window));
}

void Game::openMenu() { open(menuScene); }
void Game::openLevel(int level) { open(world_.system<LevelRoad>().placeFrontierAt(level)); }
void Game::openTestLevel(int level) { open(world_.system<LevelRoad>().beginTest(level)); }

void Game::open(int scene) {
    // No scene has been opened yet. A later call, such as from returnToMenu(), skips this, or the
    // lasting objects would be there twice.
    if (world_.sceneIndex() < 0) {
        world_.addRoots(world_.contentFile("scenes/persistent"));
        for (const auto& root : world_.top().children()) root->keepAcrossScenes();
    }
    world_.loadScene(scene);
    world_.changeSceneNow();
}

void Game::frame(float realSeconds) {
    world_.frame(realSeconds);
    platform_->endFrame(realSeconds);
}

void Game::returnToMenu() {
    // The scale is the world's, so a level's slowed or stopped time would otherwise go on in the
    // menu.
    world_.timeScale = 1;
    open(menuScene);
    if (const auto overlay = world_.instance<PersistentCanvas>())
        overlay->showNotice("Something went wrong in that level. Your progress is safe.");
}

}  // namespace bloom
