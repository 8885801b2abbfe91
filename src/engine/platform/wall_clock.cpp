/*
 * Reads the system's time and its local offset from UTC.
 */
#include "engine/platform/wall_clock.h"

#include <ctime>

namespace engine {

std::int64_t SystemClock::now() const { return std::time(nullptr); }

int SystemClock::secondsAheadOfUtc() const {
    const std::time_t time = now();
    std::tm local{};
    localtime_r(&time, &local);
    // The offset in force now, daylight saving included.
    return int(local.tm_gmtoff);
}

}  // namespace engine
