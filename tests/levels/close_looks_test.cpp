#include <gtest/gtest.h>

#include "playtest/close_looks.h"

namespace bloom {
namespace {

// A closed box of twelve triangles, wound outwards, from `low` to `high`.
std::vector<vec3> box(vec3 low, vec3 high) {
    std::vector<vec3> triangles;
    const auto corner = [&](int bits) {
        return vec3((bits & 1) ? high.x : low.x, (bits & 2) ? high.y : low.y, (bits & 4) ? high.z : low.z);
    };
    // Each face as four corners, counter-clockwise seen from outside.
    const int faces[6][4] = {{0, 2, 3, 1}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 6, 7, 3}, {0, 4, 6, 2}, {1, 3, 7, 5}};
    for (const auto& face : faces)
        for (const int k : {0, 1, 2, 0, 2, 3}) triangles.push_back(corner(face[k]));
    return triangles;
}

TEST(CloseLooks, AGripIsMeasuredToTheNearestSurfaceOfTheProp) {
    const auto handle = box({-0.1F, 0, -0.01F}, {0.1F, 0.02F, 0.01F});
    struct Case {
        vec3 palm;
        float gap;
    };
    for (const auto& [palm, gap] : {Case{{0, 0.025F, 0}, 0.005F},           // just over the middle of a long face
                                    Case{{0.13F, 0.01F, 0}, 0.03F},         // past one end
                                    Case{{0, 0.5F, 0}, 0.1F},               // far off: capped
                                    Case{{0.11F, 0.03F, 0.02F}, 0.0173F}})  // off a corner
        EXPECT_NEAR(CloseLooks::nearest({palm}, handle, 0.1F), gap, 0.0005F) << palm.x << " " << palm.y;
}

TEST(CloseLooks, SinkingIsHowDeepAPointLiesInsideAndNothingOutside) {
    const auto crate = box(vec3(0), vec3(0.2F));
    EXPECT_NEAR(CloseLooks::sinking({{0.1F, 0.17F, 0.1F}}, crate), 0.03F, 0.0005F);
    EXPECT_NEAR(CloseLooks::sinking({{0.1F, 0.16F, 0.1F}, {0.01F, 0.1F, 0.1F}}, crate), 0.04F, 0.0005F);
    // Deeper than it measures, the middle is not judged, and the point near a side still counts.
    EXPECT_NEAR(CloseLooks::sinking({{0.1F, 0.1F, 0.1F}, {0.01F, 0.1F, 0.1F}}, crate), 0.01F, 0.0005F);
    // Outside, even beside an edge or a corner, where faces that it lies behind meet faces that it does not.
    EXPECT_EQ(CloseLooks::sinking({{0.25F, 0.1F, 0.1F}, {0.21F, 0.21F, 0.1F}, {-0.01F, -0.01F, -0.01F}}, crate), 0);
}

}  // namespace
}  // namespace bloom
