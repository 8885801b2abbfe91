#pragma once

#include <cstddef>
#include <functional>

namespace engine {

// Calls work(0) to work(count - 1), on this thread and a few others, and returns once all are done. The calls must
// not depend on one another. If any throws, the first exception is thrown here once the rest have finished.
void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work);

}  // namespace engine
