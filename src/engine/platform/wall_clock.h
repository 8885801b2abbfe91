#pragma once

#include <cstdint>

namespace engine {

// The date and time of the world outside, as opposed to the game's clock.
class WallClock {
public:
    virtual ~WallClock() = default;
    virtual std::int64_t now() const = 0;  // seconds since 1970 began, UTC
    virtual int secondsAheadOfUtc() const = 0;
    std::int64_t localNow() const { return now() + secondsAheadOfUtc(); }
};

class SystemClock : public WallClock {
public:
    std::int64_t now() const override;
    int secondsAheadOfUtc() const override;
};

// Stands still until it is set, so that a run can be repeated.
class FixedClock : public WallClock {
public:
    std::int64_t time = 1'750'000'000;

    std::int64_t now() const override { return time; }
    int secondsAheadOfUtc() const override { return 0; }
};

}  // namespace engine
