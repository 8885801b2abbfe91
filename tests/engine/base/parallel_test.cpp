/*
 * Checks that parallelFor calls its function once for each index, with no items, few or many, and
 * that an exception from some items reaches the caller after the others have run.
 */
#include "engine/base/parallel.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace engine {
namespace {

TEST(ParallelFor, DoesEveryItemOnceAndPassesOnAFailureOnlyOnceTheRestAreDone) {
    for (const std::size_t count : {0U, 1U, 2U, 7U, 1000U}) {
        std::vector<std::atomic<int>> done(count);
        parallelFor(count, [&](std::size_t item) { ++done[item]; });
        for (std::size_t item = 0; item < count; ++item) EXPECT_EQ(done[item], 1) << item << " of " << count;
    }
    std::vector<std::atomic<int>> done(100);
    EXPECT_THROW(parallelFor(done.size(),
                             [&](std::size_t item) {
                                 // Items 3, 13 and so on up to 93 throw, ten in all, yet the
                                 // caller catches one exception and finds the other ninety done.
                                 if (item % 10 == 3) throw std::runtime_error("broken picture");
                                 ++done[item];
                             }),
                 std::runtime_error);
    for (std::size_t item = 0; item < done.size(); ++item) EXPECT_EQ(done[item], item % 10 == 3 ? 0 : 1) << item;
}

}  // namespace
}  // namespace engine
