/*
 * Shares out numbered pieces of work among the calling thread and at most three helpers through
 * one atomic counter; the joins at the end keep the locals alive for as long as a helper uses
 * them.
 */
#include "engine/base/parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {

void parallelFor(std::size_t count, const std::function<void(std::size_t)>& work) {
    // A few helpers are enough for a load's pictures and models, and leave the other cores to the renderer's own.
    constexpr std::size_t mostHelpers = 3;
    // hardware_concurrency may be 0 when unknown, hence the 1. With 3 items on 8 cores, 2 helpers
    // start and the caller is the third.
    const std::size_t helpers = std::min(
        {count > 0 ? count - 1 : 0, mostHelpers, std::size_t(std::max(std::thread::hardware_concurrency(), 1U) - 1)});
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::mutex failing;
    const auto takeTurns = [&] {
        // next++ hands out each index once, and a throw is caught per item, so the others still
        // run.
        for (std::size_t item = next++; item < count; item = next++) {
            try {
                work(item);
            } catch (...) {
                const std::scoped_lock lock(failing);
                if (!failure) failure = std::current_exception();
            }
        }
    };
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t helper = 0; helper < helpers; ++helper) threads.emplace_back(takeTurns);
    takeTurns();
    for (std::thread& thread : threads) thread.join();
    if (failure) std::rethrow_exception(failure);
}

}  // namespace engine
