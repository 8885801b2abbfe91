#pragma once

#include <memory>
#include <vector>

#include "engine/world/routine.h"
#include "engine/world/tween.h"

namespace engine {

class Component;
class World;

// A started routine with the routines that it is awaiting.
struct Fiber {
    World& world;
    Ref<Component> owner;
    Routine routine;
    std::coroutine_handle<> waiting;
    Wait wait = nextFrame();
    double due = 0;
    long parkedInFrame = 0;
    bool over = false;
};

struct TweenState {
    Ref<Component> owner;
    std::optional<Ref<Object>> target;
    std::function<void(float)> step;
    float seconds = 0;
    Ease ease = Ease::linear;
    std::function<void()> done;
    float elapsed = 0;
    bool unscaled = false, over = false;
};

// Everything that happens later: routines, timed calls and tweens.
class Scheduler {
public:
    explicit Scheduler(World& world) : world_(world) {}

    RunningRoutine start(Component& owner, Routine routine);
    void stopRoutines(const Component& owner);
    void after(Component& owner, float seconds, std::function<void()> call);
    void cancelTimedCalls(const Component& owner);
    Tween add(TweenState tween);

    void run();
    void runEndOfFrame();
    void sweep();  // frees what is over; never called from inside a routine

private:
    struct TimedCall {
        Ref<Component> owner;
        double due;
        std::function<void()> call;
    };

    bool isDue(const Fiber& fiber) const;
    void resume(Fiber& fiber);
    void advance(TweenState& tween);

    World& world_;
    std::vector<std::shared_ptr<Fiber>> fibers_;
    std::vector<TimedCall> timedCalls_;
    std::vector<std::shared_ptr<TweenState>> tweens_;
};

}  // namespace engine
