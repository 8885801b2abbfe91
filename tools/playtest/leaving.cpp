#include "playtest/leaving.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/flow/campaign.h"
#include "core/flow/chapter_transitions.h"
#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "core/player/shared_statics.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "meta/needs/need_meter.h"
#include "playtest/looks.h"

namespace bloom {
namespace {

constexpr std::array wayNames{"Home", "skip", "declining a refill"};

// What the overlay may show in either place, however the player came there.
bool mayDiffer(const std::string& path) {
    for (const char* part : {"/FlyingGems/", "/Notice", "/Tutorial", "/Spotlight", "/LoadingPanel/Hint",
                             "/InstructionLine/", "/SkipButton"})
        if (path.find(part) != std::string::npos) return true;
    return false;
}

}  // namespace

Leaving::Leaving(Session& session, const Tester::Options& manner, std::uint64_t seed)
    : session_(session), world_(session.world()), manner_(manner), luck_(seed) {}

// Home goes to the menu. A skip goes on to the next level, and a declined refill to three levels back, each by way of
// the menu when the level before it ends a chapter; but a replay falls back no further than its chapter's start.
Leaving::Landing Leaving::landingOf(Way way, int level, bool replay) {
    if (way == Way::home) return {};
    if (way == Way::decline && replay) {
        const int back = std::max(level - 3, chapterOf(level).first);
        return {sceneOfLevel(back), back};
    }
    const int before = way == Way::skip ? level : std::max(level - 4, 0);
    if (before == chapterOf(before).last) return {};
    return {sceneOfLevel(before + 1), before + 1};
}

float Leaving::leaveAndReplay(int level) {
    level_ = level;
    // What the overlay shows in the menu, on the map that follows a chapter's end, and in a level, each opened the
    // ordinary way, to set the others beside.
    session_.saved().setInt("unlockedMax", chapters[1].first);
    session_.game().openMenu();
    session_.run(1);
    world_.findAll<ChapterTweenHandling>().at(0)->PlayButtonAction();  // what the main menu's play does
    session_.run(3);
    mapOverlay_ = overlayShown();
    session_.saved().removeAll();
    session_.game().openMenu();
    session_.run(3);
    menuOverlay_ = overlayShown();
    session_.game().openLevel(level);
    session_.run(2.5F);
    levelOverlay_ = overlayShown();

    // No skip is offered in the last level, and the puzzle scene has no needs to refill.
    way_ = static_cast<Way>(luck_.range(0, 3));
    if (way_ == Way::skip && level == lastLevel) way_ = Way::decline;
    if (way_ == Way::decline && sceneOfLevel(level) == puzzleScene) way_ = Way::home;
    const auto rows = Tester::expectedInstructions(world_, level);
    lastStage_ = static_cast<int>(rows.front().size());
    stage_ = luck_.range(0, lastStage_ + 1);
    delay_ = luck_.range(0.F, stage_ == lastStage_ ? 5.F : 8.F);
    tapsMeter_ = luck_.unit() < 0.5F;
    // Nothing of the game is changed once the level has begun: water runs low from a saved game that a player may well
    // have, written in the menu, and the panel offers its refill as the first level with a meter starts.
    if (way_ == Way::decline && !tapsMeter_) {
        session_.game().openMenu();
        session_.run(1);
        Preferences& saved = session_.saved();
        saved.setInt(keysOf(Need::water).started, 1);
        saved.setFloat(keysOf(Need::water).level, saved.getFloat(keysOf(Need::water).maximum) * 0.08F);
        stage_ = 0;
        delay_ = 0;
    }
    session_.game().openLevel(level);
    // An offer may be taken away before her finger lands, by a purchase or a level's end: then she waits for another.
    for (int tries = 0; approach(), !leave(); ++tries)
        if (tries == 3) throw failure("the offer was never there to be taken up");
    settle();
    checkLanding();
    checkWhole();
    playOn();
    fmt::print("level {} left by {} {}\n", level, wayNames[static_cast<std::size_t>(way_)], moment());

    session_.game().openLevel(level);
    return Tester(session_, manner_).finishLevel();
}

// Plays until the moment has come and the way out is there to be taken.
void Leaving::approach() {
    Tester tester(session_, manner_);
    tester.playUntil([this] { return momentCame(); });
    // A refill is offered when a need runs low, or when she taps its bar; either needs a meter at work. The husband's
    // levels have none, and a level may move on to a scene without one before the panel comes: then it is offered in
    // a later level.
    for (int tries = 0; way_ == Way::decline && !canLeave() && tries < 10; ++tries) {
        tester.playUntil([this] { return canLeave() || waterBar(); }, 600);
        if (canLeave()) break;
        tapMeter();
        const double askedAt = session_.clock();
        tester.playUntil([&] { return canLeave() || session_.clock() > askedAt + 5; });
    }
    tester.playUntil([this] { return canLeave(); }, 120);
}

bool Leaving::momentCame() {
    const auto conductor = world_.instance<GamePlayManager>();
    const auto line = world_.instance<InstructionsController>();
    const auto manager = world_.instance<LevelManager>();
    const bool ended = conductor && conductor->successCalls > 0;
    const bool inLevel = manager && manager->i == level_ && !ended;
    const bool reached = stage_ == lastStage_ ? ended : inLevel && line && line->instructionNumber >= stage_;
    if (stageSeenAt_ < 0 && (reached || ended)) stageSeenAt_ = session_.clock();
    return stageSeenAt_ >= 0 && session_.clock() >= stageSeenAt_ + delay_;
}

// What she taps to leave, where it shows: the pause in the corner (Home follows on its panel), the skip, or the rest
// that the refill panel offers.
std::optional<Pressable> Leaving::wayOut() {
    const vec2 screen = session_.input().screenSize();
    switch (way_) {
        case Way::home: return shownButton(session_, [&](const Look& look) { return isPauseButton(look, screen); });
        case Way::skip: return shownButton(session_, isSkipButton);
        case Way::decline: {
            // Only while the panel offers its refills: its close cross shows beside it.
            if (!shownButton(session_, [](const Look& look) { return look.shows("ui/icons/close"); })) return {};
            return shownButton(session_, isRestButton);
        }
    }
    return std::nullopt;
}

bool Leaving::canLeave() {
    const auto button = wayOut();
    if (way_ != Way::decline) return button.has_value();
    // While a bought refill counts down, the panel is closing and no longer offers anything. The first that she opens
    // leads her to a purchase, and keeps the rest out of reach meanwhile; a player waits for the panel to come to rest
    // before she taps.
    const auto point = button ? std::optional(button->point) : std::nullopt;
    const auto before = std::exchange(declineSeenAt_, point);
    return point && before && glm::distance(*point, *before) < 3;
}

std::optional<Pressable> Leaving::waterBar() {
    const vec2 screen = session_.input().screenSize();
    return shownButton(session_, [&](const Look& look) { return isNeedsBar(look, "ui/icons/drop", screen); });
}

// Through the water's bar, unless the saved game's water is low already.
void Leaving::tapMeter() {
    if (const auto bar = tapsMeter_ ? waterBar() : std::nullopt) session_.tap(bar->point);
}

bool Leaving::leave() {
    const auto manager = world_.instance<LevelManager>();
    leftLevel_ = manager->i;
    replay_ = !world_.system<LevelRoad>().onFrontierRoad();
    leftAt_ = session_.clock();
    const auto camera = Camera::main(world_);
    camera_ = camera ? camera->object().name : "no camera";
    const auto conductor = world_.instance<GamePlayManager>();
    // A second tap where the first was not taken, as a player would.
    for (int attempt = 0; attempt < 12 && !conductor->movingOn(); ++attempt) {
        if (way_ == Way::skip) {
            if (!tapWhenStill(session_, isSkipButton)) throw failure("the skip cannot be pressed");
            break;
        }
        if (way_ == Way::decline) {
            // Where canLeave saw it come to rest: a tap beside a button that is still growing lands on its shade.
            if (canLeave() && declineSeenAt_)
                session_.tap(*declineSeenAt_);
            else
                session_.run(0.25F);
            continue;
        }
        if (const auto home = shownButton(session_, isHomeButton)) {
            // Now and then before the panel has finished stopping the game.
            const Ref<Object> button = home->handler->object();
            session_.run(luck_.range(0.F, 1.5F));
            if (button) session_.tryPress(*button);
        } else if (const auto pause = wayOut()) {
            session_.tap(pause->point);
            session_.run(luck_.range(0.F, 0.6F));
        } else {
            session_.run(0.25F);
        }
    }
    return way_ == Way::skip || conductor->movingOn();
}

// Watches the skip's video to its end, and waits for the loading panel to come and go.
void Leaving::settle() {
    const Landing want = landingOf(way_, leftLevel_, replay_);
    const auto arrived = [&] {
        const auto manager = world_.instance<LevelManager>();
        const auto conductor = world_.instance<GamePlayManager>();
        const bool there = world_.sceneIndex() == want.scene && (manager ? manager->i : -1) == want.level;
        return there && conductor && !conductor->movingOn() && !session_.at("Overlay/LoadingPanel").activeSelf();
    };
    for (const double end = session_.clock() + 30; !arrived() && session_.clock() < end;) {
        const auto next =
            shownButton(session_, [](const Look& look) { return look.says("Continue") || look.says("Collect"); });
        if (next && wordsShown(session_, "Advertisement"))
            session_.tap(next->point);
        else
            session_.step();
    }
    session_.run(1);
}

void Leaving::checkLanding() {
    const Landing want = landingOf(way_, leftLevel_, replay_);
    const auto manager = world_.instance<LevelManager>();
    const int level = manager ? manager->i : -1;
    const auto where = [](int scene, int level) {
        return level < 0 ? fmt::format("the menu (scene {})", scene)
                         : fmt::format("level {} in scene {}", level, scene);
    };
    if (world_.sceneIndex() != want.scene || level != want.level)
        throw failure(fmt::format("the game is at {}, where the rules send the player to {}",
                                  where(world_.sceneIndex(), level), where(want.scene, want.level)));
    if (session_.at("Overlay/LoadingPanel").activeSelf()) throw failure("the loading panel is still up");
}

void Leaving::checkWhole() {
    if (world_.timeScale != 1) throw failure(fmt::format("time runs at {}", world_.timeScale));
    const Audio& audio = world_.system<Audio>();
    if (audio.paused()) throw failure("the sound is paused");
    if (audio.muted) throw failure("the sound is muted");
    if (audio.volume != 1) throw failure(fmt::format("the sound's volume is {}", audio.volume));

    const Input& input = session_.input();
    if (input.touchCount() > 0) throw failure("a finger is still held down");
    if (input.enteringText) throw failure("a text field still holds the keyboard");
    const SharedStatics& controls = world_.system<SharedStatics>();
    if (controls.Joy_Stick_Input != vec2(0)) throw failure("the stick is still pushed");
    if (controls.Is_In_Dialog_Mode || controls.Is_Level_Complete || controls.Is_Level_Fail)
        throw failure("the controls are still held by the last level");
    if (!session_.canvases().acceptsInput()) throw failure("the screen takes no touches");

    const std::set<std::string> now = overlayShown();
    // The menu opens straight on the map while the frontier stands at the first level of a later chapter: after a
    // chapter's last level is won, by playing or by a skip, and as long as nothing of the next chapter is won yet.
    const int frontier = session_.saved().getInt("unlockedMax");
    const bool onMap = std::any_of(chapters.begin() + 1, chapters.end(),
                                   [frontier](const Chapter& chapter) { return chapter.first == frontier; });
    const std::set<std::string>& clean = landingOf(way_, leftLevel_, replay_).level >= 0 ? levelOverlay_
                                         : onMap                                         ? mapOverlay_
                                                                                         : menuOverlay_;
    std::vector<std::string> left, missing;
    std::ranges::set_difference(now, clean, std::back_inserter(left));
    std::ranges::set_difference(clean, now, std::back_inserter(missing));
    std::erase_if(left, mayDiffer);
    // A need that is still low opens its panel again in the next level, by the rules.
    for (const Need need : {Need::water, Need::food}) {
        const Preferences& saved = session_.saved();
        if (saved.getFloat(keysOf(need).level) > saved.getFloat(keysOf(need).maximum) * 0.1F) continue;
        const std::string panel = need == Need::water ? "/Overlay/Needs/WaterPanel" : "/Overlay/Needs/FoodPanel";
        std::erase_if(left, [&](const std::string& path) { return path.starts_with(panel); });
    }
    std::erase_if(missing, mayDiffer);
    // An object is enough, without everything below it.
    for (std::vector<std::string>* paths : {&left, &missing}) {
        const std::vector<std::string> all = *paths;
        std::erase_if(*paths, [&all](const std::string& path) {
            return std::ranges::any_of(all, [&](const std::string& above) { return path.starts_with(above + "/"); });
        });
    }
    const Landing landing = landingOf(way_, leftLevel_, replay_);
    if (session_.at("Overlay/SkipButton").activeSelf() != (landing.level >= 0 && landing.level < lastLevel))
        throw failure("the skip button is shown where it should not be, or hidden where it should be");
    if (!left.empty()) throw failure(fmt::format("still shown: {}", fmt::join(left, ", ")));
    if (!missing.empty()) throw failure(fmt::format("not shown: {}", fmt::join(missing, ", ")));
}

// The menu's play leads into a level, the frontier's unless the story is done, and a level shows its first instruction.
void Leaving::playOn() {
    Tester tester(session_, manner_);
    if (landingOf(way_, leftLevel_, replay_).level < 0) {
        const LevelRoad& road = world_.system<LevelRoad>();
        const bool storyDone = road.finished(chapters.back());
        try {
            tester.playUntil(
                [&] {
                    const auto conductor = world_.instance<GamePlayManager>();
                    return tester.levelInPlay() >= 0 && !conductor->movingOn();
                },
                120);
        } catch (const Failure& error) {
            throw failure(fmt::format("the menu's play leads into no level: {}", error.what()));
        }
        if (!storyDone && tester.levelInPlay() != road.frontier())
            throw failure(fmt::format("the menu's play leads into level {}, not the frontier's {}",
                                      tester.levelInPlay(), road.frontier()));
    }
    try {
        tester.playUntil(
            [this] {
                const auto line = world_.instance<InstructionsController>();
                return line && line->running() && line->instructionNumber > 0;
            },
            90);
    } catch (const Failure& error) {
        throw failure(fmt::format("the next level does not go on: {}", error.what()));
    }
}

// Everything that the overlay and the services show, as paths.
std::set<std::string> Leaving::overlayShown() const {
    std::set<std::string> shown;
    for (const char* root : {"Overlay", "Services"})
        for (const Object* object : session_.at(root).objectsBelow(true)) shown.insert(object->path());
    return shown;
}

std::string Leaving::moment() const {
    const std::string stage = stage_ == lastStage_ ? "its success"
                              : stage_ == 0        ? "its start"
                                                   : fmt::format("its instruction {}", stage_);
    std::string text = fmt::format("in level {}, {:.1f} s after {} of level {}, with {} on", leftLevel_,
                                   leftAt_ - stageSeenAt_, stage, level_, camera_);
    if (way_ == Way::decline)
        text += tapsMeter_ ? ", the panel opened from its bar" : ", from a saved game with little water";
    return text;
}

Failure Leaving::failure(const std::string& what) const {
    return Failure(fmt::format("after {} {}: {}", wayNames[static_cast<std::size_t>(way_)], moment(), what));
}

}  // namespace bloom
