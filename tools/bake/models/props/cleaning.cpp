// Housework: the vacuum cleaner and its litter, the washing-up, and the whirl of a flush.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

// The clean and the dirty plate both start from this mesh, so a change here alters both. The
// profile runs out underneath to the rim and back over the top to the axis, which gives the china
// its thickness; the smears rest on its middle, 0.008 up.
Mesh plate() {
    Mesh china =
        lathe({{0, 0}, {0.07F, 0}, {0.12F, 0.02F}, {0.075F, 0.009F}, {0, 0.008F}}, 20, 1).paint(white.glossy());
    return china.add(ring(0.118F, 0.005F, 0, 20, 4).paint(teal).at(0, 0.02F, 0));
}

}  // namespace

// The round kind that trundles about by itself, with a face.
MODEL("props/vacuum_cleaner") {
    Model vacuum(puck(0.2F, 0.09F, 0.035F, 24).paint(coral.glossy()).at(0, 0.015F, 0));
    vacuum.add(ring(0.198F, 0.016F, 0.02F, 24).paint(cream).at(0, 0.04F, 0));
    vacuum.add(puck(0.15F, 0.02F, 0.008F, 24).paint(white.glossy()).at(0, 0.095F, 0));
    vacuum.add(ball({0.018F, 0.006F, 0.024F}, 8).paint(plum).at(0.055F, 0.115F, -0.01F).pairX());
    vacuum.add(ball({0.022F, 0.004F, 0.014F}, 8).paint(blush).at(0.095F, 0.115F, 0.03F).pairX());
    vacuum.add(
        tube({{-0.035F, 0.115F, 0.05F}, {0, 0.115F, 0.07F}, {0.035F, 0.115F, 0.05F}}, {0.006F}, 6, 6).paint(plum));
    for (const float side : {-1.F, 1.F}) {
        // Pivot and bristles share this point, so a brush turns about its own middle. It lies
        // about 0.205 from the centre, just beyond the body's radius of 0.2, so the bristles show.
        const vec3 hub{side * 0.14F, 0.014F, 0.15F};
        vacuum.movingPart(side < 0 ? "LeftBrush" : "RightBrush", hub)
            .add(rod({0, 0, 0}, {0.085F, 0, 0}, 0.006F, 0.011F, 5).around(5).paint(butter).at(hub));
    }
    return vacuum;
}

MODEL("props/paper_ball") {
    // The dents depend on position alone, so vertices in the same place move together and no seam
    // opens. The factor stays between 0.82 and 1.18; the normals are made afresh below because the
    // ball's own no longer fit.
    Mesh paper = ball(0.055F, 8).each([](Vertex& vertex) {
        vertex.position *=
            1 + 0.18F * std::sin(vertex.position.x * 130 + vertex.position.y * 90) * std::cos(vertex.position.z * 110);
    });
    return Model(paper.smoothNormals().gradient(denim.lighter(), sky).at(0, 0.05F, 0));
}

MODEL("props/crumbs") {
    Model crumbs;
    // The turn comes after the shift, so it carries each crumb round the origin. Steps of 137
    // degrees keep the eight at least 35 degrees apart.
    for (int crumb = 0; crumb < 8; ++crumb)
        crumbs.add(ball(0.011F + 0.016F * scatter(crumb), 5)
                       .paint(crumb % 2 ? walnut : oak)
                       .at(0.02F + 0.06F * scatter(crumb + 9), 0.012F, 0)
                       .turnY(float(crumb) * 137));
    return crumbs;
}

MODEL("props/clean_plate") { return Model(plate()); }

MODEL("props/dirty_plate") {
    Model dirty(plate());
    for (int smear = 0; smear < 5; ++smear)
        dirty.add(ball({0.012F + 0.018F * scatter(smear), 0.004F, 0.014F}, 8)
                      .paint(smear % 2 ? clay : darkLeaf)
                      .at(0.02F + 0.03F * scatter(smear + 5), 0.01F, 0)
                      .turnY(float(smear) * 137));
    return dirty;
}

// Water in a bowl, 0.3 across, with streaks that show it turning.
MODEL("props/whirlpool") {
    constexpr Paint water{0x6fc4f0, 0.6F, 0.5F};
    Model pool(disc(0.15F, 20).paint(water));
    // As t goes from 0 to 1 the streak winds 4 radians, about 229 degrees, and its radius grows
    // from 0.02 to 0.13, inside the disc's 0.15.
    const auto spiral = [](float t) { return vec3(std::cos(t * 4), 0, std::sin(t * 4)) * (0.02F + 0.11F * t); };
    const auto taper = [](float t) { return vec2(0.002F + 0.009F * std::sin(t * pi), 0.003F); };
    pool.add(sweep(
                 spiral, taper, [](vec3) { return axisUp; }, 6, 14)
                 .paint(white.glowing(0.6F))
                 .around(3));
    pool.occluded = true;
    return pool;
}

// The bowl's water once she has been sick: only a little cloudy, since it is gone with the flush.
MODEL("props/cloudy_water") {
    constexpr Paint water{0xd3dcb4, 0.55F, 0.4F};
    Model pool(disc(0.15F, 20).paint(water));
    // The patches lie 0.001 above the water, since discs in one plane would flicker.
    for (int i = 0; i < 3; ++i) {
        const float turn = float(i) * 2.1F;
        pool.add(disc(0.035F + 0.01F * float(i), 10)
                     .paint(Paint{0xe6e4c4, 0.5F, 0.3F})
                     .at(std::cos(turn) * 0.06F, 0.001F, std::sin(turn) * 0.05F));
    }
    pool.occluded = true;
    return pool;
}

}  // namespace bake
