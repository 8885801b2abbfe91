/*
 * Lets timed sequences be written as coroutines whose waits park them on a Fiber. A Routine
 * awaited inside another shares its caller's fiber and hands control straight back when it ends.
 * An exception is kept in the promise and rethrown in the awaiting routine.
 */
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace engine {

struct Fiber;

// What a routine waits for.
class Wait {
public:
    enum class Kind { seconds, realSeconds, nextFrame, endOfFrame, condition };

    explicit Wait(Kind kind, float seconds = 0) : kind(kind), seconds(seconds) {}
    explicit Wait(std::function<bool()> condition) : kind(Kind::condition), condition(std::move(condition)) {}

    // Timed kinds have no condition, so they suspend even for zero seconds. An until() that
    // already holds goes on without suspending.
    bool await_ready() const { return condition && condition(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiting) {
        // The promise's fiber must be set before the first wait, as it is dereferenced here.
        park(*waiting.promise().fiber, waiting);
    }
    void await_resume() const {}

    Kind kind;
    float seconds = 0;
    std::function<bool()> condition;

private:
    void park(Fiber& fiber, std::coroutine_handle<> waiting) const;
};

inline Wait seconds(float duration) { return Wait(Wait::Kind::seconds, duration); }
inline Wait realSeconds(float duration) { return Wait(Wait::Kind::realSeconds, duration); }  // ignores the time scale
inline Wait nextFrame() { return Wait(Wait::Kind::nextFrame); }
inline Wait endOfFrame() { return Wait(Wait::Kind::endOfFrame); }
inline Wait until(std::function<bool()> condition) { return Wait(std::move(condition)); }

// A timed sequence, written top to bottom. Hand it to Component::start, or co_await it inside another routine.
// Write routines as functions that take their arguments by value: a lambda's captures would not outlive the first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct ReturnToCaller : std::suspend_always {
        // An outermost routine has the no-op coroutine as its caller, so control returns to
        // whoever resumed it.
        static std::coroutine_handle<> await_suspend(Handle done) noexcept { return done.promise().caller; }
    };
    struct promise_type {
        Fiber* fiber = nullptr;
        std::coroutine_handle<> caller = std::noop_coroutine();
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        // The body starts suspended, which leaves time to set `fiber` and `caller` before it runs.
        static std::suspend_always initial_suspend() { return {}; }
        // Suspending at the end keeps the frame alive, so await_resume() can still read `error`.
        // The owning Routine destroys the frame.
        static ReturnToCaller final_suspend() noexcept { return {}; }
        static void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };

    // The source is left empty, so only one Routine destroys the frame.
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    static bool await_ready() { return false; }
    Handle await_suspend(Handle caller) const {
        handle_.promise().fiber = caller.promise().fiber;
        handle_.promise().caller = caller;
        // Returning the handle starts the inner routine at once, in place of the caller.
        return handle_;
    }
    void await_resume() const {
        if (handle_.promise().error) std::rethrow_exception(handle_.promise().error);
    }

private:
    friend class Scheduler;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

// A started routine. Dropping this lets the routine go on.
class RunningRoutine {
public:
    RunningRoutine() = default;
    explicit RunningRoutine(std::weak_ptr<Fiber> fiber) : fiber_(std::move(fiber)) {}

    bool running() const;
    void stop() const;

private:
    std::weak_ptr<Fiber> fiber_;
};

}  // namespace engine
