#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace bloom {
namespace {

// A sleep can end a little after it was asked to (0.1 to 0.2 ms on a busy machine): the last stretch before a frame
// is shown is waited out awake.
constexpr std::chrono::microseconds oversleep{500};

struct SystemTime : FramePacer::Time {
    FramePacer::Clock::time_point now() override { return FramePacer::Clock::now(); }
    void sleepUntil(FramePacer::Clock::time_point moment) override { std::this_thread::sleep_until(moment); }
    void pause() override { std::this_thread::yield(); }
};

FramePacer::Time& systemTime() {
    static SystemTime time;
    return time;
}

}  // namespace

FramePacer::FramePacer() : FramePacer(systemTime()) {}

FramePacer::FramePacer(Time& time) : time_(time) {}

void FramePacer::wait() { waitUntilDue(true); }

void FramePacer::waitUntilDue(bool shown) {
    const Clock::time_point began = time_.now();
    const Clock::time_point due = due_.value_or(began);
    const Clock::duration awake = shown ? oversleep : Clock::duration::zero();
    if (due - began > awake) time_.sleepUntil(due - awake);
    Clock::time_point now = time_.now();
    for (; now < due; now = time_.now()) time_.pause();
    waited_ = std::chrono::duration<float, std::milli>(now - began).count();
    // A frame that is a little late keeps to the old moments; one later than half a frame begins anew from now, so
    // that the next is not hurried out in the time that is left.
    const Clock::time_point next = std::max(due + frame, now + frame / 2);
    seconds_ = std::chrono::duration<float>(next - due).count();
    due_ = next;
    shown_ = true;
}

void FramePacer::endFrame() {
    if (!shown_) waitUntilDue(false);  // nothing is shown, so a sleep's end is near enough
    shown_ = false;
}

}  // namespace bloom
