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

TEST(CloseLooks, OnlyAUtensilsWorkingEndGoesIntoFood) {
    struct Case {
        vec3 size;
        bool utensil;
    };
    for (const auto& [size, utensil] : {Case{{0.019F, 0.018F, 0.175F}, true},  // a fork
                                        Case{{0.026F, 0.25F, 0.038F}, true},   // a long spoon, a size up
                                        Case{{0.02F, 0.004F, 0.09F}, false},   // a key: too short
                                        Case{{0.094F, 0.13F, 0.094F}, false},  // a glass
                                        Case{{0.05F, 0.022F, 0.16F}, false},   // a remote: too broad
                                        Case{{0.05F, 0.05F, 0.05F}, false}})   // a ball
        EXPECT_EQ(CloseLooks::utensilShaped(size), utensil) << size.x << " " << size.y << " " << size.z;

    // A fork held at the origin and pointing down +z: its tines, the last 4 cm, are its working end, whichever way
    // its points are listed.
    std::vector<vec3> fork;  // every 1.5 cm, 18 cm long
    for (int k = 0; k <= 12; ++k) fork.emplace_back(0, 0, 0.015F * static_cast<float>(12 - k));
    const auto handle = CloseLooks::shortOfWorkingEnd(fork, vec3(0));
    EXPECT_EQ(handle.size(), 10U);
    for (const vec3 point : handle) EXPECT_LT(point.z, 0.14F);
    // Held by its other end, the other end works.
    const auto turned = CloseLooks::shortOfWorkingEnd(fork, {0, 0, 0.18F});
    EXPECT_EQ(turned.size(), 10U);
    for (const vec3 point : turned) EXPECT_GT(point.z, 0.04F);
}

// A rectangle across the view at `ahead`, from `low` to `high` in x and y.
std::vector<vec3> facing(vec2 low, vec2 high, float ahead) {
    const vec3 a(low, ahead), b(high.x, low.y, ahead), c(high, ahead), d(low.x, high.y, ahead);
    return {a, b, c, a, c, d};
}

TEST(CloseLooks, OnlyWhatIsDrawnNearTheEyeCoversTheScreen) {
    // A square screen, a quarter turn wide: x / z runs from -1 to 1 across it.
    const vec2 half(0.1F);
    const auto room = box(vec3(-2), vec3(2));  // the eye stands in the middle of it
    struct Case {
        const char* what;
        std::vector<std::vector<vec3>> things;
        std::vector<float> shares;
    };
    const std::vector<Case> cases{
        {"a room round the eye", {room}, {0}},
        {"a wall too far to count", {room, facing(vec2(-1), vec2(1), 0.8F)}, {0, 0}},
        {"a wall close ahead", {room, facing(vec2(-1), vec2(1), 0.3F)}, {0, 1}},
        // Its corners seen 0.87 m off, only the middle of a wall half a metre ahead is close.
        {"a wall half a metre ahead", {facing(vec2(-1), vec2(1), 0.5F)}, {0.34F}},
        {"a door nearer than the wall, over the left half",
         {room, facing(vec2(-1), vec2(1), 0.3F), facing({-0.2F, -0.2F}, {0, 0.2F}, 0.2F)},
         {0, 0.5F, 0.5F}},
        {"the same door behind the wall",
         {facing(vec2(-1), vec2(1), 0.3F), facing({-0.5F, -0.5F}, {0, 0.5F}, 0.5F)},
         {1, 0}},
        // Seen from 0.1 to 0.3 ahead, where the near plane cuts it, it runs from the bottom to a third of the way up.
        {"a floor just below the eye",
         {{{-1, -0.1F, 0.05F},
           {1, -0.1F, 0.05F},
           {1, -0.1F, 0.3F},
           {-1, -0.1F, 0.05F},
           {1, -0.1F, 0.3F},
           {-1, -0.1F, 0.3F}}},
         {1.F / 3}},
    };
    for (const Case& test : cases) {
        const auto shares = CloseLooks::closeShares(test.things, half, 0.1F);
        ASSERT_EQ(shares.size(), test.shares.size()) << test.what;
        for (std::size_t thing = 0; thing < shares.size(); ++thing)
            EXPECT_NEAR(shares[thing], test.shares[thing], 0.03F) << test.what << ", thing " << thing;
    }
}

}  // namespace
}  // namespace bloom
