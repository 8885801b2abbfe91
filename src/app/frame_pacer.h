#pragma once

#include <chrono>
#include <optional>

namespace bloom {

// Many effects step once a frame, so the game never runs faster than sixty of them a second. A frame is shown at its
// moment, one sixtieth of a second after the one before, rather than as soon as its picture is finished: one that took
// a little longer to draw than the last is then not shown late, and what the player sees moves on by even steps.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::nanoseconds frame{1'000'000'000 / 60};

    // How the pacer tells the time and waits.
    struct Time {
        virtual ~Time() = default;
        virtual Clock::time_point now() = 0;
        virtual void sleepUntil(Clock::time_point moment) = 0;
        virtual void pause() = 0;  // a moment's rest while waiting awake
    };

    FramePacer();  // on the system's clock
    explicit FramePacer(Time& time);

    // Until the frame's moment: called once its picture is finished, just before it is shown.
    void wait();
    // After each frame: one that showed nothing, in a minimised window, waits here, so that it still keeps to time.
    void endFrame();

    // The seconds from the moment of the frame shown last to the next one's: what the next frame is to step by.
    float seconds() const { return seconds_; }
    // How long the last frame waited for its moment, in milliseconds: the rest of its time was its own work.
    float waited() const { return waited_; }

private:
    void waitUntilDue(bool shown);

    Time& time_;
    std::optional<Clock::time_point> due_;  // from the first frame shown on
    float seconds_ = std::chrono::duration<float>(frame).count(), waited_ = 0;
    bool shown_ = false;
};

}  // namespace bloom
