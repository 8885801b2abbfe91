#pragma once

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

namespace bloom {

// Many effects step once a frame, so the game never runs faster than sixty of them a second.
class FramePacer {
public:
    // Sleeps until the next frame is due, and gives the seconds since the last one.
    float wait() {
        std::this_thread::sleep_until(due_);
        const Clock::time_point now = Clock::now();
        due_ = std::max(due_ + frame, now + frame / 2);
        return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
    }

private:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds frame{1'000'000'000 / 60};

    Clock::time_point last_ = Clock::now(), due_ = last_;
};

}  // namespace bloom
