// A green salad, the bowl that it is made in, and what she eats it with.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint tomatoRed{0xf0564c, 0.6F}, cucumberSkin{0x4f9a55, 0.4F}, cucumberFlesh{0xdff3b8, 0.2F};

// A lettuce leaf lying along +z from its stem: cupped across, frilled at the rim, pale at the stem.
Mesh lettuceLeaf(float length, float width, Paint tip) {
    Mesh leafMesh = grid(5, 3, [&](float u, float v) {
        const float across = (v - 0.5F) * width * std::sin(pi * (0.15F + 0.85F * u));
        const float frill = 0.009F * std::sin(v * pi * 5 + u * 9) * std::abs(v - 0.5F) * 2;
        return vec3(across, 0.7F * across * across / width + frill + 0.012F * u * u, u * length);
    });
    return leafMesh.lined().gradient(Paint(0xe0f4a6, 0.3F), tip.glossy(0.3F));
}

Mesh cucumberSlice() {
    Mesh slice = puck(0.022F, 0.007F, 0.002F, 8).paint(cucumberSkin);
    return slice.add(disc(0.018F, 8).paint(cucumberFlesh).at(0, 0.0072F, 0));
}

Mesh cherryTomato(float size) {
    Mesh tomato = ball({size, size * 0.88F, size}, 7).paint(tomatoRed);
    return tomato.add(
        slab(starOutline(size * 0.45F), 0.002F, 0.0008F).paint(darkLeaf).turnX(90).at(0, size * 0.88F, 0));
}

// The white bowl with a teal rim, 27 cm across, empty.
Model bowlShell() {
    Model bowl(lathe({{0.055F, 0},
                      {0.1F, 0.025F},
                      {0.13F, 0.075F},
                      {0.135F, 0.085F},
                      {0.125F, 0.083F},
                      {0.095F, 0.035F},
                      {0, 0.022F}},
                     16, 1)
                   .paint(white.glossy(0.45F)));
    bowl.add(ring(0.131F, 0.006F, 0.003F, 16, 4).paint(teal.glossy()).at(0, 0.082F, 0));
    bowl.add(ring(0.11F, 0.004F, 0.004F, 16, 4).paint(coral).at(0, 0.05F, 0));
    return bowl;
}

}  // namespace

// The salad bowl filled: leaves in a ring over a mound, tomatoes and cucumber on top. What is eaten is a surface of
// its own, named "food", which a fork may go into.
MODEL("props/salad_bowl") {
    Model bowl = bowlShell();
    bowl.add(ball({0.105F, 0.03F, 0.105F}, 10).paint(leaf).at(0, 0.052F, 0).named("food"));
    for (int k = 0; k < 9; ++k) {
        const Paint tip = k % 3 ? Paint(0x8ed466) : darkLeaf;
        bowl.add(lettuceLeaf(0.12F + 0.02F * scatter(k), 0.1F, tip)
                     .turnX(-6 - 10 * scatter(k + 10))
                     .at(0, 0.062F + 0.01F * float(k % 2), -0.01F)
                     .turnY(float(k) * 40 + 15 * scatter(k + 20))
                     .named("food"));
    }
    const vec3 tomatoes[] = {
        {0.045F, 0.1F, 0.03F}, {-0.05F, 0.098F, 0.025F}, {0.005F, 0.1F, -0.055F}, {-0.015F, 0.105F, 0.06F}};
    for (int k = 0; k < 4; ++k) bowl.add(cherryTomato(0.021F + 0.003F * scatter(k + 30)).at(tomatoes[k]).named("food"));
    const vec3 slices[] = {{0, 0.108F, 0.005F},
                           {0.06F, 0.095F, -0.03F},
                           {-0.055F, 0.096F, -0.035F},
                           {0.025F, 0.1F, 0.065F},
                           {-0.07F, 0.09F, 0.055F}};
    for (int k = 0; k < 5; ++k)
        bowl.add(cucumberSlice()
                     .turnX(-18 + 36 * scatter(k + 40))
                     .turnZ(-15 + 30 * scatter(k + 50))
                     .at(slices[k])
                     .named("food"));
    bowl.spot("Top", {0, 0.11F, 0});
    return bowl;
}

// The salad bowl before anything is in it, with a few leaves at the bottom.
MODEL("props/mixing_bowl") {
    Model bowl = bowlShell();
    bowl.add(disc(0.09F, 14).paint(leaf).at(0, 0.03F, 0));
    for (int k = 0; k < 7; ++k)
        bowl.add(ball({0.03F, 0.006F, 0.045F}, 6)
                     .paint(k % 2 ? leaf : Paint(0x8ed466))
                     .turnX(-20)
                     .at(0, 0.04F, 0.06F)
                     .turnY(float(k) * 51));
    bowl.spot("Inside", {0, 0.04F, 0});
    return bowl;
}

MODEL("props/fork") {
    Model fork(rod({0, 0, -0.09F}, {0, 0.004F, 0.02F}, 0.006F, 0.005F, 6).paint(teal.glossy()));
    fork.add(rod({0, 0.004F, 0.02F}, {0, 0.008F, 0.045F}, 0.004F, 0.006F, 6).paint(steel));
    for (const float x : {-0.0075F, -0.0025F, 0.0025F, 0.0075F})
        fork.add(rod({x * 0.6F, 0.008F, 0.045F}, {x, 0.012F, 0.085F}, 0.0018F, 0.0012F, 4).paint(steel));
    return fork;
}

}  // namespace bake
