// The garden behind the main menu. It is seen only from +z, with the logo over its +x half.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
namespace {

using namespace palette;

constexpr Paint lawn{0xaee09a, 0, 0.45F}, blossom{0xffc0cb, 0, 0.45F};

float between(float low, float high, int seed) { return glm::mix(low, high, scatter(seed)); }

// The seed picks the colour by its remainder, so 7 gives white (7 % 5 = 2). It must not be
// negative, or the index would fall before the array.
Paint petalColour(int seed) {
    constexpr Paint colours[] = {coral, butter, white, blush, lilac};
    return colours[seed % 5].glowing(0.5F);
}

// Five petals round a yellow heart, facing +z.
Mesh flower(float radius, Paint petals) {
    // Twenty rim points, 18 degrees apart. Each group of four makes one petal: a notch at half the
    // radius, a shoulder at 0.92, the tip at 1, then a shoulder again.
    std::vector<vec2> outline;
    for (int step = 0; step < 20; ++step) {
        const float angle = float(step) * pi / 10, reach = step % 4 == 0 ? 0.5F : (step % 2 ? 0.92F : 1);
        outline.push_back(vec2(std::cos(angle), std::sin(angle)) * radius * reach);
    }
    Mesh face = disc(1, 20);
    face.each([&](Vertex& vertex) {
        // The centre stays at y = 0 while the rim rises below, which cups the petals.
        if (glm::length(vertex.position) < 0.5F) return;
        // Matches a rim vertex to its outline point by angle, with rounding to absorb float error.
        // At -90 degrees atan2 gives step -5, and adding 20 makes it 15, so the index is never
        // negative.
        const vec2 point =
            outline[std::size_t(std::lround(std::atan2(vertex.position.z, vertex.position.x) * 10 / pi) + 20) % 20];
        vertex.position = {point.x, radius * 0.15F, point.y};
    });
    // Petals are painted before the yellow middle is added, so it keeps its own colour. The flower
    // is built facing +y, and the last turn brings it to +z.
    return face.paint(petals)
        .add(disc(radius * 0.32F, 8).paint(Paint(0xf5b13a).glowing(0.6F)).at(0, radius * 0.2F, 0))
        .turnX(90);
}

Mesh tulip(int seed) {
    const float height = between(0.22F, 0.4F, seed);
    Mesh plant = rod({0, 0, 0}, {0, height, 0}, 0.008F, 0, 4).paint(darkLeaf.glowing(0.3F));
    plant.add(ball({0.025F, height * 0.36F, 0.008F}, 6)
                  .paint(darkLeaf.lighter(0.15F).glowing(0.3F))
                  .at(0, height * 0.3F, 0)
                  .turnZ(20)
                  .pairX());
    plant.add(ball({0.042F, 0.056F, 0.042F}, 8).paint(petalColour(seed)).at(0, height, 0));
    // The lean comes last and turns about the origin, so the foot of the stem stays in place while
    // leaves and bloom swing with it.
    return plant.turnZ(between(-9, 9, seed + 50));
}

Mesh bush(float radius, int seed) {
    Mesh leaves = ball(vec3(1, 0.85F, 0.8F) * radius, 14).gradient(darkLeaf.glowing(0.3F), leaf.glowing(0.3F));
    // Flowers are set on a sphere, then squashed a little less than the leaves (0.88 against 0.85
    // in y), so they sit just proud of them. The turns about y run from -63 to 63 degrees, which
    // keeps them on the side that is seen.
    for (int k = 0; k < 8; ++k)
        leaves.add(flower(0.065F, petalColour(seed))
                       .at(0, 0, radius)
                       .turnX(between(-60, 5, seed * 9 + k))
                       .turnY(float(k) * 18 - 63)
                       .scale(1.02F, 0.88F, 0.84F));
    // The leaves reach 0.85 of the radius downwards but are raised by only 0.55, so the base sinks
    // into the ground.
    return leaves.at(0, radius * 0.55F, 0);
}

Mesh blossomTree(int seed) {
    Mesh tree = tube({{0, 0, 0}, {0.06F, 0.8F, 0}, {-0.04F, 1.9F, 0}}, {0.17F, 0.11F, 0.08F}).paint(walnut);
    tree.add(
        tube({{0.04F, 1, 0}, {0.35F, 1.4F, 0.1F}, {0.6F, 1.9F, 0.1F}}, {0.07F, 0.04F}, 6, 5).paint(walnut).pairX());
    for (int k = 0; k < 9; ++k) {
        // A step of 2.4 radians, about 137 degrees, keeps successive puffs from lining up. Later
        // puffs sit farther out and lower, from y = 2.6 down to about 1.98, which domes the crown.
        const float angle = float(k) * 2.4F, out = 0.3F + 0.09F * float(k), radius = between(0.45F, 0.62F, seed + k);
        Mesh puff = ball(radius, 14).gradient(blossom.mixed(coral, 0.25F), blossom.lighter(0.45F));
        for (int bloom = 0; bloom < 4; ++bloom)
            puff.add(flower(0.08F, white.glowing(0.7F))
                         .at(0, 0, radius)
                         .turnX(between(-30, 55, seed + k * 4 + bloom))
                         .turnY(float(bloom) * 34 - 50));
        tree.add(puff.at(std::cos(angle) * out, 2.85F - out * 0.85F, std::sin(angle) * out * 0.6F));
    }
    return tree;
}

Mesh fence(int pickets) {
    const Mesh picket = slab({{-0.05F, 0}, {0.05F, 0}, {0.05F, 0.72F}, {0, 0.8F}, {-0.05F, 0.72F}}, 0.025F, 0.01F);
    // Measured between the centres of the first and last pickets: 28 of them give 5.13. The fence
    // starts at x = 0 and runs towards +x, so its rails are centred at half this length.
    const float length = 0.19F * float(pickets - 1);
    Mesh all = Mesh(picket).repeat(pickets, {0.19F, 0, 0});
    all.add(box(length, 0.07F, 0.03F, 0.01F, 0.5F).at(length / 2, 0.22F, -0.03F).repeat(2, {0, 0.32F, 0}));
    return all.paint(white.glowing(0.45F));
}

Mesh roseArch() {
    const std::vector<vec3> hoop{{-0.8F, 0, 0},      {-0.8F, 0.7F, 0}, {-0.8F, 1.4F, 0},
                                 {-0.57F, 1.96F, 0}, {0, 2.2F, 0},     {0.57F, 1.96F, 0},
                                 {0.8F, 1.4F, 0},    {0.8F, 0.7F, 0},  {0.8F, 0, 0}};
    Mesh arch = tube(hoop, {0.035F, 0.035F}, 8, 32).paint(white.glowing(0.4F));
    for (int k = 0; k < 96; ++k) {
        // Follows the hoop from 0.04 to 0.96 of its course, stopping short of both feet, with a
        // little scatter so the leaves don't sit in a line.
        const vec3 place = spline(hoop, 0.04F + 0.92F * float(k) / 95) +
                           vec3(between(-0.08F, 0.08F, k), between(-0.06F, 0.06F, k + 200), 0.04F);
        arch.add(ball({0.09F, 0.045F, 0.015F}, 10)
                     .paint(leaf.mixed(darkLeaf, scatter(k + 9)).glowing(0.4F))
                     .turnZ(float(k) * 67)
                     .at(place));
        // Every third leaf carries a flower. Multiples of three alternate between even and odd, so
        // the two colours alternate too, and the small steps in z keep neighbouring flowers off
        // one plane.
        if (k % 3 == 0)
            arch.add(flower(between(0.06F, 0.095F, k),
                            k % 2 ? coral.lighter(0.15F).glowing(0.6F) : blush.lighter(0.3F).glowing(0.6F))
                         .turnZ(float(k) * 20)
                         .at(place + vec3(0, 0, 0.04F + 0.002F * float(k % 7))));
    }
    return arch;
}

Mesh pram() {
    const auto shell = [](float until) {
        return grid(16, 8,
                    [=](float u, float v) {
                        // With until at 1 this sweeps a whole half-ellipsoid above y = 0; at 0.5
                        // it stops at x = 0, leaving only the -x half.
                        const float along = u * until * pi, across = v * pi;
                        return vec3(-0.38F * std::cos(along) * std::sin(across),
                                    0.3F * std::sin(along) * std::sin(across), 0.23F * std::cos(across));
                    })
            .lined();
    };
    // The negative y scale turns the dome over into the basket; the half shell added next is the
    // hood.
    Mesh all = shell(1).scale(1, -0.9F, 1).paint(mint.glowing(0.25F));
    all.add(shell(0.5F).scale(1, 1.2F, 1).paint(teal.lighter(0.15F).glowing(0.25F)));
    all.add(ring(0.3F, 0.022F).scale(1.28F, 1, 0.78F).paint(white)).add(ball({0.34F, 0.06F, 0.2F}).paint(blush));
    all.add(tube({{0.34F, -0.04F, 0}, {0.48F, 0.14F, 0}, {0.58F, 0.26F, 0}}, {0.016F}, 6, 5).paint(brass));
    all.add(rod({0.58F, 0.26F, -0.14F}, {0.58F, 0.26F, 0.14F}, 0.024F).paint(coral));
    all.add(slab(heartOutline(0.12F), 0.02F).paint(white.glowing(0.4F)).turnX(24).at(0, -0.12F, 0.215F))
        .at(0, 0.56F, 0);
    // Wheel radius and tube add up to 0.147, the height of the axle, so the wheels touch y = 0.
    // They join after the body has been raised by 0.56 and are placed from the ground.
    Mesh wheel =
        ring(0.125F, 0.022F).paint(white).add(rod({-0.12F, 0, 0}, {0.12F, 0, 0}, 0.006F, 0, 4).around(3).paint(brass));
    wheel.add(ball(0.03F, 8).paint(coral)).turnX(90).at(0.22F, 0.147F, 0.19F);
    return all.add(wheel.add(rod({0.22F, 0.147F, 0.17F}, {0.05F, 0.36F, 0.08F}, 0.012F).paint(brass)).pairX().pairZ());
}

Mesh distance() {
    Mesh all = panel(90, 14, 100).gradient(Paint(0xeefaff).glowing(), Paint(0x7cc6f5).glowing()).at(0, 0, -34);
    // Uses the panel's own bounds to put its lower edge at y = -1, below the horizon of the lawn.
    all.at(0, -all.bounds().low.y - 1, 0);
    for (int k = 0; k < 7; ++k)
        all.add(ball({8, between(1.6F, 3, k + 3), 3}, 24)
                    .paint(Paint(k % 2 ? 0xc6eac0 : 0xb4e3b0).glowing(0.9F))
                    .at(float(k) * 8 - 24, -0.4F, k % 2 ? -27.F : -22.F));
    return all;
}

Mesh clouds() {
    Mesh all;
    for (int k = 0; k < 6; ++k) {
        Mesh cloud = ball({1.1F, 0.85F, 0.3F}, 16).add(ball({0.9F, 0.55F, 0.3F}, 16).at(1.1F, -0.25F, 0).pairX());
        // At z = -31 the clouds hang between the sky panel at -34 and the backs of the farthest
        // hills at -30.
        all.add(cloud.paint(white.glowing())
                    .scale(between(0.7F, 1.2F, k))
                    .at(float(k) * 8 - 21, between(4.5F, 8, k + 20), -31));
    }
    return all;
}

}  // namespace

MODEL("menu/garden") {
    Model garden(sheet({-6, 0, -5}, {0, 0, 8}, {12, 0, 0}, 0.2F).paint(lawn));
    // The stones wind back from z = 0.9 to -3.6, passing under the arch between the third and
    // fourth, and stand 0.004 above the lawn.
    for (int k = 0; k < 6; ++k)
        garden.add(
            puck(k == 1 ? 0.5F : 0.3F, 0.012F, 0.005F, 32)
                .paint(Paint(0xffe9d2).glowing(0.3F))
                .at(-0.55F - 0.2F * float(k) + 0.08F * std::sin(float(k - 1) * 2), -0.008F, 0.9F - 0.9F * float(k)));
    garden.add(roseArch().at(-0.95F, 0, -1.3F));
    // The fences cover x = 0 to 5.13 and -4.75 to -1.9; the arch fills the gap between them.
    garden.add(fence(28).at(0, 0, -1.4F)).add(fence(16).at(-4.75F, 0, -1.4F));
    garden.add(blossomTree(1).at(-3.1F, 0, -3)).add(blossomTree(20).scale(1.1F).at(4.3F, 0, -4.4F));
    garden.add(pram().turnY(-20).scale(0.95F).at(-1.72F, 0, -0.6F));
    for (int k = 0; k < 7; ++k)
        garden.add(
            bush(between(0.3F, 0.42F, k), k).at(k < 5 ? 0.25F + 0.85F * float(k) : 1.5F - 0.8F * float(k), 0, -1.05F));
    for (int k = 0; k < 44; ++k) {
        const float x = between(-3.2F, 3.2F, k + 300);
        // Tulips that would land between -2.4 and -0.1 are dropped, keeping the path and pram
        // clear. The small flowers below are low enough to go anywhere.
        if (x > -0.1F || x < -2.4F) garden.add(tulip(k).at(x, 0, between(-0.7F, 0.5F, k + 400)));
        garden.add(flower(0.035F, white.glowing(0.8F))
                       .turnX(-50)
                       .at(between(-3, 3, k + 500), 0.025F, between(-0.6F, 1.6F, k + 600)));
    }
    // Runs before the two parts below are added, so it works on the near garden alone.
    garden.occlude({.voxel = 0.04F, .reach = 0.4F, .strength = 0.7F});
    // The far lawn ends at z = -4.9, overlapping the near one by 0.1 and lying 0.01 lower, so
    // there is neither a gap nor two surfaces at one height.
    garden.part("Distance")
        .add(distance())
        .add(sheet({-40, -0.01F, -34}, {0, 0, 29.1F}, {80, 0, 0}, 40).paint(lawn))
        .occluded = true;
    garden.part("Clouds").add(clouds()).occluded = true;
    return garden;
}

}  // namespace bake
