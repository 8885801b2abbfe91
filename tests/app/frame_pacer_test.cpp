// The game shows its frames at even moments, sixty a second, however long each one took to draw within its sixtieth,
// and a late one puts the frames after it back on their moments.
#include "app/frame_pacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace bloom {
namespace {

using namespace std::chrono_literals;

// A clock that moves only when the frame works, sleeps or rests; its sleeps end 0.3 ms late.
struct Stopwatch : FramePacer::Time {
    FramePacer::Clock::time_point at{};
    FramePacer::Clock::time_point now() override { return at; }
    void sleepUntil(FramePacer::Clock::time_point moment) override { at = std::max(at, moment) + 300us; }
    void pause() override { at += 10us; }
};

double milliseconds(FramePacer::Clock::duration time) {
    return std::chrono::duration<double, std::milli>(time).count();
}

TEST(FramePacer, ShowsEachFrameAtItsMomentHoweverLongItTookToDraw) {
    struct Frame {
        double work;   // milliseconds from the last frame shown until this one's picture is finished
        bool shown;    // false while the window is minimised
        double at;     // when it is shown, or would have been, in milliseconds from the first
        double steps;  // what the next frame is to step by, in milliseconds
    };
    constexpr double sixtieth = 1000.0 / 60;
    const Frame frames[] = {
        {0, true, 0, sixtieth},
        {4, true, sixtieth, sixtieth},
        {15, true, 2 * sixtieth, sixtieth},
        {12, true, 3 * sixtieth, sixtieth},
        {1, false, 4 * sixtieth + 0.3, sixtieth},  // nothing shown: a sleep's end is near enough
        {1, false, 5 * sixtieth + 0.3, sixtieth},
        {10, true, 6 * sixtieth, sixtieth},
        {20, true, 6 * sixtieth + 20, sixtieth},  // a little late: the next keeps to the old moments
        {5, true, 8 * sixtieth, sixtieth},
        {30, true, 8 * sixtieth + 30, 30 - sixtieth / 2},  // later: the moments begin anew
        {2, true, 8 * sixtieth + 30 + sixtieth / 2, sixtieth},
        {16, true, 8 * sixtieth + 30 + 1.5 * sixtieth, sixtieth},
    };
    Stopwatch clock;
    FramePacer pacer(clock);
    const FramePacer::Clock::time_point first = clock.at;
    for (const Frame& frame : frames) {
        SCOPED_TRACE(frame.at);
        clock.at += std::chrono::duration_cast<FramePacer::Clock::duration>(
            std::chrono::duration<double, std::milli>(frame.work));
        if (frame.shown) pacer.wait();
        pacer.endFrame();
        EXPECT_NEAR(milliseconds(clock.at - first), frame.at, 0.02);
        EXPECT_NEAR(pacer.seconds() * 1000, frame.steps, 0.01);
    }
}

}  // namespace
}  // namespace bloom
