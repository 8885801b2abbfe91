/*
 * Plays levels by asking a list of strategies for moves while a hook on the session, watch, looks
 * at the game after each frame. playOnTo and finishLevel set a goal through playUntil, which loops
 * over makeMove. watch ends that loop from inside whatever move is running, by throwing Reached
 * when the goal holds or Failure when the player is stuck, so a move needs no check of its own.
 * Without a goal, watch still records instructions and fails a second success, but skips the
 * deadline and control checks.
 */
#include "playtest/tester.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/flow/campaign.h"
#include "core/flow/level_conductor.h"
#include "core/flow/level_start.h"
#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/interaction/look_ray.h"
#include "core/player/controls.h"
#include "core/player/follow_camera.h"
#include "core/player/shared_statics.h"
#include "core/services/instruction_line.h"
#include "core/services/reference_manager.h"
#include "engine/render/camera.h"
#include "engine/render/drawing.h"
#include "playtest/steering.h"

namespace bloom {
namespace {

// All in seconds of the session's clock: without a move, without a camera, without control, and
// between two looks at whether control is lost.
constexpr float longestIdle = 45, longestBlackout = 2.5F, longestHeld = 10, heldLookedAtEvery = 0.25F;

// Unwinds whatever move was under way when the goal was reached.
struct Reached {};

}  // namespace

Tester::Tester(Session& session, const Options& options) : session_(session), world_(session.world()) {
    if (options.closeLooks) closeLooks_.emplace(session);
    if (!options.shotsFolder.empty()) album_.emplace(session, options.shotsFolder);
    // Such pictures need both options. The callback reads watchedLevel_ when it is called, so the
    // picture goes under the level watched at that time.
    if (closeLooks_ && album_)
        closeLooks_->onListedFault = [this](const std::string& name) {
            album_->take(watchedLevel_, "close-up-" + name);
        };
    if (options.fumble) fumbling_.emplace(session);
    // Drawn and shown each frame, as in the game: only shown frames free what the renderer holds for them.
    if (options.countTriangles) {
        busiest_ = Busiest{};
        world_.service<Drawing>().everyFrame = true;
    }
    session_.afterFrame = [this] { watch(); };
}

Tester::~Tester() {
    // The hook captures this, so leaving it would let the session call a Tester that is gone.
    session_.afterFrame = {};
    if (busiest_) world_.service<Drawing>().everyFrame = false;
}

int Tester::levelInPlay() const {
    const auto manager = world_.instance<LevelManager>();
    return manager ? manager->i : -1;
}

void Tester::playOnTo(int level) {
    playUntil(
        [&] {
            const auto conductor = world_.instance<GamePlayManager>();
            return levelInPlay() == level && !conductor->levelEnded() && !conductor->movingOn();
        },
        120);
}

float Tester::finishLevel() {
    const int level = levelInPlay();
    const double began = session_.clock();
    playUntil([&] {
        // Thrown within watch, this passes through the running move to playUntil, which takes the
        // failure picture.
        if (levelInPlay() != level) throw Failure("the level was left before its end");
        return world_.instance<GamePlayManager>()->successCalls > 0;
    });
    // Measured before the extra four seconds below, so they are not part of the result.
    const auto took = static_cast<float>(session_.clock() - began);
    const auto conductor = world_.instance<GamePlayManager>();
    // A second success would show up before the next level begins: `watch` fails it then.
    session_.run(4);
    // Comes after the wait so that late instructions count too. It must run before watch sees
    // another level, which empties instructions_.
    checkInstructions(level);
    return took;
}

void Tester::playUntil(const std::function<bool()>& condition, float atMost) {
    if (condition()) return;
    goal_ = condition;
    deadline_ = session_.clock() + atMost;
    try {
        // Made anew for each call, so nothing that a strategy remembers carries over from an
        // earlier goal.
        const auto strategies = Strategy::makeAll(session_);
        // Only a move that was made pushes the limit on: one that ends at 100 s allows idling
        // until 145 s.
        for (double actedAt = session_.clock(); session_.clock() < actedAt + longestIdle;)
            if (makeMove(strategies)) actedAt = session_.clock();
        throw Failure(fmt::format("nothing is left for the player to do after \"{}\"{}", lastInstruction_, unseen()));
    } catch (const Reached&) {
        goal_ = {};
        // Reached may have cut a move short with fingers still down, and the next call must start
        // with none.
        session_.input().release(Session::strayFinger);
        session_.liftFingers();
    } catch (const Failure&) {
        goal_ = {};
        if (album_) album_->take(watchedLevel_, "failed");
        throw;
    }
}

bool Tester::makeMove(const std::vector<std::unique_ptr<Strategy>>& strategies) {
    try {
        if (fumbling_) fumbling_->mayInterrupt = true;
        // any_of stops at the first strategy that acts, so the order by rank from makeAll decides
        // who goes first.
        const bool acted = std::ranges::any_of(strategies, [](const auto& strategy) { return strategy->act(); });
        // Runs even when no strategy acted; without it the clock could stand still and playUntil
        // would never reach its idle limit.
        session_.run(0.2F);
        return acted;
    } catch (const Fumbling::Interruption&) {
        // The move cut short is not taken up again: the next call asks the strategies from the
        // top. False leaves the idle limit where it was.
        fumbling_->wander();
        return false;
    }
}

void Tester::watch() {
    if (const int level = levelInPlay(); level >= 0 && std::exchange(watchedLevel_, level) != level) {
        instructions_.clear();
        if (busiest_) busiest_ = Busiest{};
        if (closeLooks_) closeLooks_->restart(level);
        levelBegan_ = heldSince_ = session_.clock();
        return;  // the line still holds the last level's words
    }
    const auto line = world_.instance<InstructionsController>();
    // Forgetting the last words lets the same sentence be recorded again after the number has been
    // 0.
    if (line && line->instructionNumber == 0) lastInstruction_.clear();
    if (line && line->running() && line->instructionNumber > 0 && line->instructionNow != lastInstruction_ &&
        !world_.instance<GamePlayManager>()->movingOn())
        instructions_.push_back(lastInstruction_ = line->instructionNow);
    if (album_) album_->watch(std::max(watchedLevel_, 0));
    if (busiest_ && watchedLevel_ >= 0) countTriangles();
    if (closeLooks_ && levelInPlay() >= 0) closeLooks_->watch(session_.clock() - levelBegan_);
    // Time without a camera counts only while a goal is played for in a level; in the menu, or
    // while moving on, the mark keeps up with the clock.
    if (Camera::main(world_) || !goal_ || levelInPlay() < 0 || world_.instance<GamePlayManager>()->movingOn())
        cameraSeenAt_ = session_.clock();
    if (const auto conductor = world_.instance<GamePlayManager>();
        conductor && conductor->successCalls > 1 && levelInPlay() >= 0)
        throw Failure("success came twice");
    if (!goal_) return;

    if (session_.clock() > cameraSeenAt_ + longestBlackout) throw Failure("no camera is on");
    // Between looks heldSince_ stays as it is. If control was last seen at 20 s, the failure comes
    // at the first look after 30 s.
    if (session_.clock() >= heldLookedAt_ + heldLookedAtEvery) {
        heldLookedAt_ = session_.clock();
        if (!leftWithoutControl()) heldSince_ = session_.clock();
        if (session_.clock() > heldSince_ + longestHeld)
            throw Failure(fmt::format("the player has had nothing to do and no control for {:.0f} s, after \"{}\"",
                                      longestHeld, lastInstruction_));
    }
    if (session_.clock() > deadline_)
        throw Failure(fmt::format("it never ends; the last instruction was \"{}\"", lastInstruction_));
    // Comes after the failure checks, so a frame that both fails and reaches the goal fails.
    if (goal_()) throw Reached();
    if (fumbling_) fumbling_->slip();
}

// In a level, with no cut-scene, talk or panel on, and the stick, the look and the action button doing nothing.
bool Tester::leftWithoutControl() {
    // Each early false is a state in which waiting is fair or control is there, and it restarts
    // the ten seconds counted in watch.
    const auto conductor = world_.instance<GamePlayManager>();
    const auto refs = world_.instance<ReferenceManager>();
    if (levelInPlay() < 0 || !conductor || !refs || conductor->movingOn() || conductor->successCalls > 0 ||
        conductor->panelOn || world_.timeScale == 0 || world_.sceneIndex() == puzzleScene)
        return false;
    const auto& eyes = world_.system<SharedStatics>().followCamera;
    const auto camera = Camera::main(world_);
    // A cut-scene or a close-up, or the view carried along by the level as in a shot.
    if (!eyes || !eyes->running() || !camera || &camera->object() != &eyes->object()) return false;
    for (const Ref<Object>& box :
         {refs->ChatControl, refs->BubbleChatCtrl, refs->_narrationHandler, refs->narrationBox})
        if (box && box->activeInHierarchy()) return false;
    if (Steering(session_).hasControls()) return false;
    // The look area, the action button, or a button of the level's own; the needs' bars, the wallet, pause and skip
    // lead nowhere.
    const auto level = world_.instance<LevelManager>();
    const Ref<raycastModule> ray = refs->currentRaycast;
    return std::ranges::none_of(session_.pressables(), [&](const Pressable& pressable) {
        const Object& button = pressable.handler->object();
        return dynamic_cast<const FixedTouchField*>(pressable.handler) ||
               (ray && ray->actionButton && button.isWithin(ray->actionButton)) ||
               (level && level->root && button.isWithin(level->root)) ||
               (refs->casualButton && button.isWithin(refs->casualButton));
    });
}

// For the report of a level that a player is stuck in: what the game waits for that nothing on the screen led to. The
// player never reads this; it tells whoever mends the level what to light, label or pin.
std::string Tester::unseen() const {
    std::vector<std::string> armed;
    for (const GlowingMaterial_Setting* glow : world_.findAll<GlowingMaterial_Setting>())
        if (glow->running() && glow->glowing() && isActionTag(glow->object().tag))
            armed.push_back(glow->object().path());
    for (const checkPointScript* checkpoint : world_.findAll<checkPointScript>())
        if (checkpoint->running()) armed.push_back(checkpoint->object().path());
    return armed.empty() ? "" : fmt::format("; nothing that shows leads to {}", fmt::join(armed, ", "));
}

void Tester::countTriangles() {
    const auto& drawing = world_.service<Drawing>();
    // Only a strictly higher count replaces the record, so of equal frames the first is kept.
    // busiest_ must hold a value here, which watch checks before calling.
    if (drawing.trianglesDrawn() <= busiest_->triangles) return;
    const auto camera = Camera::main(world_);
    const Object* eye = camera ? &camera->object() : nullptr;
    busiest_ = Busiest{.triangles = drawing.trianglesDrawn(),
                       .camera = eye ? eye->path() : "",
                       .eye = eye ? eye->position() : vec3(0),
                       .yaw = eye ? eulerAngles(eye->rotation()).y : 0,
                       .at = session_.clock() - levelBegan_};
    if (album_) album_->takeBusiest(watchedLevel_);
}

std::vector<std::vector<std::string>> Tester::expectedInstructions(const World& world, int level) {
    const Data table =
        Data::load(world.folders().project + "/tests/levels/instructions.yaml", "tests/levels/instructions.yaml");
    // A level whose words depend on what was done before it lists a row for each way that it may go.
    const std::vector<Data>& row = table[std::to_string(level)].list();
    // A flat row is wrapped as a single way: [a, b] gives one list of two, [[a, b], [a, c]] gives
    // two lists. An empty row gives one empty list, which matches a level that showed nothing.
    std::vector<std::vector<std::string>> expected;
    for (const Data& way :
         !row.empty() && row.front().isList() ? row : std::vector<Data>{table[std::to_string(level)]}) {
        expected.emplace_back();
        for (const Data& text : way.list()) expected.back().push_back(text.text());
    }
    return expected;
}

void Tester::checkInstructions(int level) const {
    // The whole list must equal one way: a missing, extra or swapped instruction fails.
    const auto expected = expectedInstructions(world_, level);
    if (std::ranges::find(expected, instructions_) == expected.end())
        throw Failure(fmt::format("its row in tests/levels/instructions.yaml is not what it showed: [\"{}\"]",
                                  fmt::join(instructions_, "\", \"")));
}

}  // namespace bloom
