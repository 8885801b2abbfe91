// Dinner from the microwave: a chicken and a fish on their dishes, and the warm light inside while it runs.
// Their skin is the material "skin", tinted as it comes from the fridge; a level tints it golden once it is roasted.
#include <cmath>

#include "bake/kit/kit.h"
#include "bake/models/props/parts.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint lemonPeel{0xffe25a, 0.5F}, lemonFlesh{0xfff3a6, 0.4F}, herb{0x4fae6a, 0.3F};
constexpr engine::Colour marinated = engine::Colour::hex(0xf4b89a);

Mesh skin(Mesh shape) {
    Mesh covered = shape.gradient(Paint(0xd9bfb0, 0.6F), Paint(0xfff8f0, 0.7F));
    covered.named("skin");
    covered.material.tint = marinated;
    return covered;
}

// An oval dish with a rim, `length` along z.
Mesh dish(float length, float width, Paint rim) {
    Mesh china = lathe({{0, 0}, {0.3F, 0}, {0.5F, 0.045F}, {0.46F, 0.05F}, {0.33F, 0.02F}, {0, 0.02F}}, 24, 1)
                     .scale(width, 0.4F, length)
                     .paint(white.glossy());
    return china.add(ring(0.48F, 0.012F, 0, 24, 4).scale(width, 1, length).paint(rim).at(0, 0.019F, 0));
}

Mesh lemonSlice(float radius) {
    Mesh slice = puck(radius, 0.007F, 0.002F, 10).paint(lemonPeel);
    slice.add(disc(radius * 0.85F, 10).paint(lemonFlesh).at(0, 0.0072F, 0));
    for (int k = 0; k < 6; ++k)
        slice.add(
            rod({0, 0.0075F, 0}, {radius * 0.75F, 0.0075F, 0}, 0.0012F, 0.0008F, 3).paint(white).turnY(float(k) * 60));
    return slice;
}

// A sprig: a stalk with leaves in pairs along it, lying along +z.
Mesh sprig(float length) {
    Mesh stalk = rod({0, 0, 0}, {0, 0, length}, 0.0018F, 0.001F, 4).paint(herb);
    for (int k = 1; k < 4; ++k) {
        const float along = length * float(k) / 4;
        for (const float side : {-1.F, 1.F})
            stalk.add(
                ball({0.007F, 0.0025F, 0.004F}, 5).paint(darkLeaf).turnY(side * 40).at(side * 0.007F, 0.002F, along));
    }
    return stalk;
}

}  // namespace

// A whole roast chicken on a teal-rimmed dish, trussed, with lemon and herbs about it.
MODEL("props/roast_chicken") {
    Model chicken(dish(0.3F, 0.22F, teal));
    chicken.add(skin(ball({0.075F, 0.055F, 0.088F}, 14)).at(0, 0.068F, 0));
    chicken.add(skin(ball({0.058F, 0.042F, 0.06F}, 12)).at(0, 0.088F, 0.018F));
    for (const float side : {-1.F, 1.F}) {
        chicken.add(skin(ball({0.03F, 0.027F, 0.05F}, 10)).turnY(side * -18).at(side * 0.052F, 0.058F, 0.055F));
        chicken.add(rod({side * 0.06F, 0.062F, 0.09F}, {side * 0.068F, 0.07F, 0.125F}, 0.007F, 0.006F, 6).paint(cream));
        chicken.add(ball(0.008F, 6).paint(white).at(side * 0.068F, 0.07F, 0.127F));
        chicken.add(skin(ball({0.022F, 0.018F, 0.04F}, 8)).turnY(side * 25).at(side * 0.074F, 0.066F, -0.03F));
        chicken.add(lemonSlice(0.026F).turnX(8).at(side * 0.085F, 0.02F, -0.095F));
        chicken.add(sprig(0.05F).turnY(side * 25).at(side * 0.03F, 0.021F, 0.095F));
    }
    chicken.add(ball({0.028F, 0.024F, 0.02F}, 8).paint(lemonPeel).at(0, 0.06F, 0.088F));
    chicken.add(disc(0.021F, 10).turnX(90).paint(lemonFlesh).at(0, 0.06F, 0.1F));
    for (int k = 0; k < 3; ++k)
        chicken.add(sprig(0.05F).turnY(float(k) * 55 - 55).turnX(-12).at(-0.02F + 0.02F * float(k), 0.128F, -0.03F));
    chicken.solid();
    return chicken;
}

// A whole fish baked on a long dish, scored along its side and laid with lemon slices and dill.
MODEL("props/roast_fish") {
    Model fish(dish(0.42F, 0.2F, coral));
    Mesh body = ball({0.048F, 0.036F, 0.14F}, 12).each([](Vertex& vertex) {
        const float along = vertex.position.z / 0.14F;
        vertex.position.x *= 1 - 0.35F * along * along * (along < 0 ? 1.6F : 1);
        vertex.position.y *= 1 - 0.25F * along * along;
    });
    fish.add(skin(body.smoothNormals()).at(0, 0.052F, 0.01F));
    fish.add(skin(slab({{0, 0}, {0.05F, -0.055F}, {0.035F, 0}, {0.05F, 0.055F}}, 0.008F, 0.003F))
                 .turnY(90)
                 .at(0, 0.055F, -0.125F));
    for (const float side : {-1.F, 1.F}) {
        fish.add(ball(0.009F, 6).paint(white).at(side * 0.028F, 0.06F, 0.115F));
        fish.add(ball(0.005F, 6).paint(plum).at(side * 0.034F, 0.061F, 0.118F));
        for (int cut = 0; cut < 3; ++cut)
            fish.add(rod({side * 0.043F, 0.04F, 0.0F}, {side * 0.043F, 0.07F, 0.02F}, 0.0022F, 0.002F, 4)
                         .paint(Paint(0xd08a4a))
                         .at(0, 0, -0.05F + 0.045F * float(cut)));
    }
    for (int k = 0; k < 3; ++k)
        fish.add(lemonSlice(0.024F).turnX(-14).turnZ(k % 2 ? 10.F : -10.F).at(0, 0.086F, -0.06F + 0.055F * float(k)));
    for (const float side : {-1.F, 1.F}) fish.add(sprig(0.07F).turnY(side * 10).at(side * 0.07F, 0.02F, -0.09F));
    fish.add(lemonSlice(0.022F).at(0.065F, 0.02F, 0.12F));
    fish.solid();
    return fish;
}

// A wide serving tray: the fish's dish on the right, room for a salad bowl on the left.
MODEL("props/dinner_tray") {
    Model tray = servingTray(0.74F, 0.44F, {0.3F, 0.021F, 0.16F});
    tray.spot("Dish", {-0.14F, 0.022F, 0}, 90);
    tray.spot("Bowl", {0.2F, 0.022F, 0});
    return tray;
}

// The glow of a microwave at work: a warm haze in the cavity and the lamp at its back.
MODEL("props/microwave_glow") {
    Model glow(box(0.46F, 0.28F, 0.36F, 0.02F).paint(Paint(0xffe6a0).glowing()).glass(0.22F));
    glow.add(ball({0.03F, 0.02F, 0.01F}, 8).paint(Paint(0xfff6c8).glowing()).at(0.14F, 0.24F, -0.17F));
    glow.occluded = true;
    return glow;
}

}  // namespace bake
