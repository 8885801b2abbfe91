/*
 * Finds the file for the level in play, builds the level from it and reports the start. onCreate
 * settles the level index, which onStart and the later steps rely on. The report comes three
 * seconds after loading, and only for a level that is not being tested.
 */
#include "core/flow/level_start.h"

#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/audio/audio.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "engine/render/mesh_renderer.h"
#include "meta/economy/wallet.h"
#include "meta/services/analytics_mediator.h"
#include "meta/services/reminders.h"

namespace bloom {

REGISTER_COMPONENT(LevelManager)

std::string LevelManager::fileOf(const World& world, int level, int scene) {
    if (!isLevel(level)) return {};
    // Level 22 gives "022-", which matches "022-reports-and-keys". The comparison below accepts
    // names ending in ".casual" in the puzzle scene alone, and all other names elsewhere.
    const std::string prefix = fmt::format("{:03}-", level);
    for (const std::string& name : namesBelow(world.folders().content + "/levels", ".yaml"))
        if (name.starts_with(prefix) && name.ends_with(".casual") == (scene == puzzleScene)) return "levels/" + name;
    return {};
}

void LevelManager::onCreate() {
    LevelRoad& road = world().system<LevelRoad>();
    // Set before level() is read, so that the index below is already that of the tested level.
    if (isTesting) road.testLevel = testLevelID;
    i = road.level();
    if (road.testLevel)
        log::info("testing level {}", i);
    else if (road.onFrontierRoad())
        log::info("InGeneral{}", i);
    else
        log::info("InLocal{}chapterNo{}", i, world().service<Preferences>().getInt("chapter"));
    world().system<Audio>().volume = 1;
    world().instance<PersistentCanvas>()->subCompletePanel->show();
}

void LevelManager::onStart() {
    const auto overlay = world().instance<PersistentCanvas>();
    const std::string file = fileOf(world(), i, world().sceneIndex());
    // Nothing has been offered or loaded yet, so the return to the menu leaves no award behind and
    // root stays empty.
    if (file.empty()) {
        log::warning("level {} has no file in content/levels for scene {}", i, world().sceneIndex());
        overlay->showNotice("This part of the story could not be found. Your progress is safe.");
        world().loadScene(menuScene);
        return;
    }
    world().instance<CoinsManager>()->offerAward();
    if (const auto line = world().instance<InstructionsController>()) line->resetForLevel();
    overlay->skipButton->setActive(i < lastLevel);

    log::info("Just initiated level {}", i);
    root = world().load(file, nullptr, false);
    // Done before root is shown, so that the mother is not seen changing shape.
    shapeBelly();
    root->show();
    eventCalled = true;
    after(3, [this] { reportLevelStart(); });
    world().instance<NotificationManager>()->CallAndResetNotifications(i);
}

void LevelManager::shapeBelly() {
    if (i <= 10) return;
    // Rounds up to the next multiple of 20: levels 11 to 20 give 20, level 21 gives 40 and level
    // 96 gives 100. Up to level 10 the models keep the shape they came with.
    const int weight = (i + 19) / 20 * 20;
    for (const Ref<Object>& mother : {momSkinMesh, blendMom})
        if (mother) setBlendShape(mother, "belly", float(weight));
}

void LevelManager::reportLevelStart() {
    if (!std::exchange(eventCalled, false)) return;
    const Chapter* chapter = chapterNumbered(world().service<Preferences>().getInt("chapter"));
    const LevelRoad& road = world().system<LevelRoad>();
    if (!chapter || road.testLevel) return;
    newNumber = road.frontier() - chapter->first + 1;
    // Both flags are read only now, so either can still be set during the three seconds after
    // loading. newNumber is filled in even when no event goes out.
    if (noEvent || world().instance<PersistentCanvas>()->noEventMain) return;
    Analytics_Mediator::Instance(world()).LevelStart_Event(chapter->number, newNumber);
}

void LevelManager::Update_Material(MeshRenderer& renderer, int Material_Index, SharedMaterial New_Material) {
    ReferenceManager::Update_Material(renderer, Material_Index, std::move(New_Material));
}

}  // namespace bloom
