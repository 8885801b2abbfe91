/*
 * Runs the work that components put off: routines, timed calls and tweens. World::frame calls
 * run() after the updates and runEndOfFrame() after the drawing. What is finished or stopped is
 * just marked, by `over` or by an emptied owner, and sweep() later takes it out of its list, so
 * that no coroutine is destroyed while its own code is still on the stack.
 */
#include "engine/world/scheduler.h"

#include "engine/world/component.h"

namespace engine {
namespace {

// Sixty frames of a sixtieth must count as a second, whichever way the sum was rounded.
constexpr double slack = 1e-5;

}  // namespace

void Wait::park(Fiber& fiber, std::coroutine_handle<> waiting) const {
    fiber.waiting = waiting;
    fiber.wait = *this;
    // The slack lets a wait end in the frame it was meant for: if sixty sixtieths add up to
    // 0.999999, a wait of one second is due at 0.99999 and still passes.
    fiber.due = (kind == Kind::realSeconds ? fiber.world.realTime() : fiber.world.time()) + seconds - slack;
    fiber.parkedInFrame = fiber.world.frameCount();
}

bool RunningRoutine::running() const {
    const auto fiber = fiber_.lock();
    return fiber && !fiber->over;
}

void RunningRoutine::stop() const {
    if (const auto fiber = fiber_.lock()) fiber->over = true;
}

RunningRoutine Scheduler::start(Component& owner, Routine routine) {
    // The handle is read before the routine is moved into its fiber. The promise must know that
    // fiber before the first resume, because the body runs at once, up to its first wait.
    const Routine::Handle handle = routine.handle_;
    const auto fiber = std::make_shared<Fiber>(Fiber{world_, owner, std::move(routine), handle});
    handle.promise().fiber = fiber.get();
    fibers_.push_back(fiber);
    resume(*fiber);
    return RunningRoutine(fiber);
}

void Scheduler::resume(Fiber& fiber) {
    fiber.waiting.resume();
    if (!fiber.routine.handle_.done()) return;
    fiber.over = true;
    world_.guarded(fiber.owner.get(), [&] { fiber.routine.await_resume(); });
}

void Scheduler::stopRoutines(const Component& owner) {
    for (const auto& fiber : fibers_)
        if (fiber->owner == &owner) fiber->over = true;
}

void Scheduler::after(Component& owner, float seconds, std::function<void()> call) {
    timedCalls_.push_back({owner, world_.time() + seconds - slack, std::move(call)});
}

void Scheduler::cancelTimedCalls(const Component& owner) {
    for (TimedCall& timed : timedCalls_)
        if (timed.owner == &owner) timed.owner = nullptr;
}

Tween Scheduler::add(TweenState tween) {
    return Tween(tweens_.emplace_back(std::make_shared<TweenState>(std::move(tween))));
}

bool Scheduler::isDue(const Fiber& fiber) const {
    // A fiber that parked in this frame is left for a later one, so a loop around nextFrame()
    // takes one step a frame.
    if (fiber.over || fiber.parkedInFrame == world_.frameCount()) return false;
    switch (fiber.wait.kind) {
        case Wait::Kind::seconds: return world_.time() >= fiber.due;
        case Wait::Kind::realSeconds: return world_.realTime() >= fiber.due;
        case Wait::Kind::nextFrame: return true;
        case Wait::Kind::condition: return fiber.wait.condition();
        case Wait::Kind::endOfFrame: break;
    }
    return false;
}

// Each list may grow while it runs; what is added waits for the next frame.
void Scheduler::run() {
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
        Fiber& fiber = *fibers_[i];
        try {
            if (isDue(fiber)) resume(fiber);
        } catch (const std::exception& error) {
            fiber.over = true;
            world_.report(fiber.owner.get(), error);
        }
    }
    for (std::size_t i = 0, count = timedCalls_.size(); i < count; ++i) {
        if (!timedCalls_[i].owner || world_.time() < timedCalls_[i].due) continue;
        // The call is taken out before it runs, because it may add others and so move the vector's
        // elements. The empty owner left in its place lets sweep() drop the slot.
        const TimedCall timed = std::exchange(timedCalls_[i], {});
        world_.guarded(timed.owner.get(), timed.call);
    }
    for (std::size_t i = 0, count = tweens_.size(); i < count; ++i) advance(*tweens_[i]);
}

void Scheduler::advance(TweenState& tween) {
    if (!tween.owner || (tween.target && !*tween.target)) tween.over = true;
    if (tween.over) return;
    tween.elapsed += tween.unscaled ? world_.realDeltaTime() : world_.deltaTime();
    if (tween.elapsed < 0) return;
    // A tween of zero seconds is at its last step straight away, so the division below never sees
    // a zero. The last step gets exactly 1, whatever the ease.
    const bool last = tween.elapsed >= tween.seconds - slack;
    tween.over = last;
    world_.guarded(tween.owner.get(), [&] {
        tween.step(last ? 1 : eased(tween.ease, tween.elapsed / tween.seconds));
        if (last && tween.done) tween.done();
    });
}

void Scheduler::runEndOfFrame() {
    // The frame of parking is not compared here, so a routine that parks during run() goes on at
    // the end of that same frame.
    for (std::size_t i = 0, count = fibers_.size(); i < count; ++i)
        if (!fibers_[i]->over && fibers_[i]->wait.kind == Wait::Kind::endOfFrame) resume(*fibers_[i]);
}

void Scheduler::sweep() {
    std::erase_if(fibers_, [](const auto& fiber) { return fiber->over; });
    std::erase_if(timedCalls_, [](const TimedCall& timed) { return !timed.owner; });
    std::erase_if(tweens_, [](const auto& tween) { return tween->over; });
}

}  // namespace engine
