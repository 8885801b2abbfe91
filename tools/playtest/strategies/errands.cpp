#include <algorithm>
#include <array>

#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/interaction/look_ray.h"
#include "playtest/steering.h"
#include "playtest/strategy.h"

namespace bloom {

// Walks to checkpoints and uses whatever glows.
class Errands : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!steering.hasControls()) return false;
        const std::vector<Object*> goals = goalsInSight();
        if (goals.empty()) return false;
        const Ref<Object> goal = *std::ranges::min_element(goals, {}, [this](Object* o) { return tries[o->path()]; });
        const std::string path = goal->path();
        if (setbacks[path] >= mostSetbacks) throw Failure("cannot get to " + path + ": " + steering.trouble);
        if (++tries[path] > mostTries) throw Failure(path + " goes on glowing however often it is used");

        session.run(1.3F);  // reading the instruction
        if (!goal || !steering.hasControls()) return true;
        const bool walking = goal->tryGet<checkPointScript>() != nullptr;
        const bool done = walking
                              ? steering.walkTo(goal->position(), [&] { return !goal || !goal->activeInHierarchy(); })
                              : steering.use(goal);
        if (done)
            setbacks.clear();
        else if (steering.hasControls())
            ++setbacks[path];
        session.run(0.4F);
        if (done && !walking) listenAfterUsing(path);
        return true;
    }

private:
    static constexpr int mostSetbacks = 8, mostTries = 30;
    static constexpr float heardWithin = 1.2F;

    // Whatever she uses is heard: a drawer slides, a tap runs, a thing is picked up. Her steps, the music and the
    // chime of the next instruction are not its sound.
    void listenAfterUsing(const std::string& path) {
        const double pressed = steering.pressedAt;
        session.runUntil([&] { return session.clock() > pressed + heardWithin; }, heardWithin);
        const auto its = [&](const Session::Heard& sound) {
            return sound.at >= pressed &&
                   !std::ranges::any_of(notItsSound, [&](const char* kind) { return sound.clip.starts_with(kind); });
        };
        if (!std::ranges::any_of(session.heard, its)) throw Failure(path + " was used and made no sound");
    }
    static constexpr std::array notItsSound{"body/step_",     "music/",       "ambience/",
                                            "ui/instruction", "ui/task_done", "ui/checkpoint"};

    std::vector<Object*> goalsInSight() const {
        std::vector<Object*> goals;
        for (const auto* glow : world.findAll<GlowingMaterial_Setting>())
            if (glow->glowing() && isActionTag(glow->object().tag) && !glow->tryGet<Consumable>())
                goals.push_back(&glow->object());
        for (const auto* checkpoint : world.findAll<checkPointScript>()) goals.push_back(&checkpoint->object());
        return goals;
    }

    Steering steering{session};
    std::map<std::string, int> tries, setbacks;
};
REGISTER_STRATEGY(Errands, world)

}  // namespace bloom
