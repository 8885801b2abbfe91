/*
 * Shapes the pieces that other models reuse, from simple measurements. Colours and book heights
 * follow from an index or a seed, so a caller varies a row by passing another seed.
 */
#include "bake/models/decor/parts.h"

#include <array>
#include <cmath>

namespace bake {

using namespace palette;

Paint accent(int index) {
    constexpr std::array colours{coral, teal, butter, lilac, sky};
    // The remainder lets callers pass a running count: 7 gives butter, the same as 2.
    return colours[std::size_t(index) % colours.size()];
}

Mesh bookRow(float width, int seed, float height) {
    // The count is rounded and the thickness then fitted to it, so the row fills the width
    // exactly: 0.2 gives five books of 0.04. At least one is made.
    const int count = std::max(1, int(std::lround(width / 0.042F)));
    const float thick = width / float(count), half = thick * 0.48F;
    const std::vector<vec2> cover{{-half, -0.065F}, {-half, 0.055F}, {0, 0.068F}, {half, 0.055F}, {half, -0.065F}};
    Mesh row;
    for (int k = 0; k < count; ++k) {
        const float tall = height * (0.8F + 0.3F * scatter(seed * 31 + k));
        Mesh book =
            grid(4, 1, [&](float u, float v) { return vec3(spline(cover, u).x, v * tall, spline(cover, u).y); });
        // Steps of 3 keep neighbours different, and k / 4 shifts the sequence now and then.
        book.paint(accent(seed + k * 3 + k / 4));
        book.add(sheet({-half, tall - 0.004F, -0.065F}, {0, 0, 0.125F}, {2 * half, 0, 0}).paint(cream));
        row.add(book.at((float(k) + 0.5F) * thick - width / 2, 0, 0));
    }
    return row;
}

Mesh splayedLegs(float x, float z, float height, float radius) {
    const float splay = height * 0.08F;
    return tube({{x + splay, 0, z + splay}, {x, height, z}}, {radius * 0.7F, radius}, 6, 2).pairX().pairZ();
}

Mesh plaque(float width, float height, float thickness, float cornerRadius) {
    // The bevel stays under half the thickness, so the two faces' bevels can't meet: 0.02 gives
    // 0.008.
    return slab(roundedRectangle(width, height, cornerRadius, 3), thickness, std::min(0.01F, thickness * 0.4F));
}

}  // namespace bake
