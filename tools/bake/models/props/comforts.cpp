// What people settle down with.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

// Cloth arched over someone's legs: its edges follow `path`, and its middle stands off them by `rises`.
Model blanket(const std::vector<vec3>& path, const std::vector<float>& rises, float halfWidth, Paint colour) {
    const auto point = [&](float u, float v) {
        const vec3 along = normalize(spline(path, std::min(v + 0.02F, 1.F)) - spline(path, std::max(v - 0.02F, 0.F)));
        const float across = std::cos(u * pi), folds = 0.008F * std::sin(v * 21 + across * 4) * across * across;
        const float arch = std::pow(std::max(1 - across * across, 0.F), 0.62F);
        return spline(path, v) + axisRight * (across * (halfWidth + folds)) +
               cross(along, axisRight) * (arch * (spline(rises, v) + folds));
    };
    std::vector<vec3> hem;
    for (int i = 0; i <= 12; ++i) hem.push_back(point(float(i) / 12, 0.03F));
    Model cloth(grid(18, 20, point).paint(colour).pattern("patterns/hearts", 0.3F));
    cloth.add(sweep([&](float t) { return spline(hem, t); }, [](float) { return vec2(0.045F, 0.018F); },
                    [&](vec3 at) { return at - path.front() + axisUp * 0.05F; }, 8, 18)
                  .paint(cream));
    cloth.occluded = true;
    return cloth;
}

}  // namespace

// Goes at a Lie spot.
MODEL("props/bed_blanket") {
    return blanket({{0, 0.48F, 0.14F}, {0, 0.48F, 0.35F}, {0, 0.48F, 0.56F}, {0, 0.48F, 0.76F}, {0, 0.48F, 0.96F}},
                   {0.3F, 0.345F, 0.28F, 0.25F, 0.02F}, 0.35F, mint);
}

// Goes at a Sit spot.
MODEL("props/lap_blanket") {
    return blanket({{0, 0.43F, 0.13F}, {0, 0.43F, 0.22F}, {0, 0.39F, 0.29F}, {0, 0.28F, 0.3F}, {0, 0.12F, 0.3F}},
                   {0.19F, 0.2F, 0.21F, 0.19F, 0.17F}, 0.27F, butter);
}

// Held open by its edges, centred on its spine, with its cover towards +z.
MODEL("props/open_book") {
    Mesh half = box(0.15F, 0.2F, 0.012F, 0.005F).paint(teal).at(0.075F, -0.1F, 0);
    half.add(box(0.135F, 0.18F, 0.018F, 0.005F).paint(white.glowing(0.2F)).at(0.07F, -0.09F, -0.013F));
    half.add(slab(heartOutline(0.06F), 0.004F, 0.001F).paint(blush).at(0.075F, 0.015F, 0.007F));
    half.add(box(0.08F, 0.012F, 0.004F, 0.001F).paint(cream).at(0.075F, -0.055F, 0.007F));
    Model book(half.turnY(16).pairX());
    return book.add(rod({0, -0.1F, 0}, {0, 0.1F, 0}, 0.012F).paint(butter));
}

}  // namespace bake
