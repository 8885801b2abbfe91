// The shopping that David puts away: eggs in their carton, potatoes and tomatoes in a crate.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint shell{0xfbefe2}, yolk{0xffb43c, 0.5F}, tomatoRed{0xec5f4c}, carton{0xd9c7ae}, cartonLight{0xeadcc8};
constexpr float cup = 0.1F;  // between the middles of two cups, or of two places in the crate

Mesh egg(Paint paint) {
    return lathe({{0, 0}, {0.021F, 0.006F}, {0.029F, 0.028F}, {0.027F, 0.052F}, {0.016F, 0.07F}, {0, 0.076F}}, 14)
        .paint(paint.glossy(0.15F));
}

// The middle of a cup in a grid of three by two, counted along the front row first.
vec3 place(int index, float height) { return {(float(index % 3) - 1) * cup, height, (index < 3 ? 0.5F : -0.5F) * cup}; }

}  // namespace

MODEL("props/egg") {
    Model whole(egg(shell));
    for (int speck = 0; speck < 5; ++speck)
        whole.add(ball(0.0025F, 6)
                      .paint(shell.darker(0.12F))
                      .at(0.027F, 0.02F + 0.009F * float(speck), 0)
                      .turnY(float(speck) * 97));
    return whole;
}

// Cracked open: the white runs, the yolk sits in it, and the two halves of the shell lie beside.
MODEL("props/broken_egg") {
    Model broken;
    broken.add(ball({0.055F, 0.008F, 0.045F}, 12).paint(Paint{0xfffdf0, 0.8F}).at(0, 0.006F, 0));
    broken.add(ball({0.022F, 0.014F, 0.022F}, 10).paint(yolk).at(0.008F, 0.014F, 0.004F));
    const auto jagged = [](Vertex& vertex) {
        if (vertex.position.y > 0.025F)
            vertex.position.y = 0.025F + 0.008F * std::sin(std::atan2(vertex.position.z, vertex.position.x) * 7);
    };
    Mesh half = lathe({{0, 0}, {0.021F, 0.006F}, {0.029F, 0.028F}, {0.028F, 0.034F}}, 14).each(jagged);
    broken.add(half.paint(shell.glossy(0.3F)).turnX(100).at(-0.05F, 0.028F, 0.02F));
    broken.add(lathe({{0, 0}, {0.021F, 0.006F}, {0.029F, 0.028F}, {0.028F, 0.034F}}, 14)
                   .each(jagged)
                   .paint(shell.glossy(0.3F))
                   .turnZ(-110)
                   .at(0.055F, 0.03F, -0.015F));
    return broken;
}

// A paper carton of six with its lid standing open behind it. The lid's hinge is at the back of the rim.
MODEL("props/egg_carton") {
    Model box(bake::box(0.32F, 0.045F, 0.22F, 0.012F).paint(carton));
    for (int index = 0; index < 6; ++index) {
        box.add(ring(0.033F, 0.006F, 0.004F, 14, 4).paint(cartonLight).at(place(index, 0.045F)));
        box.add(disc(0.03F, 14).paint(carton.darker(0.12F)).at(place(index, 0.04F)));
        box.spot("Cup" + std::to_string(index + 1), place(index, 0.018F));
    }
    box.add(rod({0, 0.045F, 0}, {0, 0.075F, 0}, 0.012F, 0.006F, 8).paint(cartonLight).at(-0.05F, 0, 0).pairX());
    box.solid();
    Model& lid = box.movingPart("Lid", {0, 0.045F, -0.11F});
    lid.add(bake::box(0.33F, 0.07F, 0.225F, 0.018F).paint(cartonLight).at(0, 0.06F, 0));
    lid.add(slab(roundedRectangle(0.16F, 0.1F, 0.02F), 0.004F).paint(white).turnX(-90).at(0, 0.096F, 0));
    lid.add(slab(heartOutline(0.05F), 0.006F).paint(coral).turnX(-90).at(0, 0.098F, 0.01F));
    lid.add(slab(starOutline(0.012F), 0.006F).paint(butter).turnX(-90).at(0.05F, 0.098F, -0.02F).pairX());
    return box;
}

MODEL("props/potato") {
    Mesh potato = ball({0.045F, 0.032F, 0.034F}, 12).each([](Vertex& vertex) {
        const vec3 p = vertex.position;
        vertex.position *= 1 + 0.08F * std::sin(p.x * 90 + p.z * 40) * std::cos(p.y * 70);
    });
    Model whole(potato.smoothNormals().gradient(walnut, oak).at(0, 0.032F, 0));
    for (int eye = 0; eye < 4; ++eye)
        whole.add(ball(0.0035F, 4)
                      .paint(walnut.darker(0.3F))
                      .at(0.03F * std::cos(float(eye) * 1.7F), 0.05F, 0.022F * std::sin(float(eye) * 1.7F)));
    return whole;
}

MODEL("props/tomato") {
    Model tomato(ball({0.04F, 0.034F, 0.04F}, 14).paint(tomatoRed.glossy(0.7F)).at(0, 0.034F, 0));
    tomato.add(slab(starOutline(0.022F), 0.004F).paint(darkLeaf).turnX(-90).at(0, 0.066F, 0));
    tomato.add(rod({0, 0.066F, 0}, {0.004F, 0.082F, 0}, 0.004F, 0.003F, 5).paint(leaf));
    return tomato;
}

// A slatted wooden crate with six places, three by two.
MODEL("props/vegetable_crate") {
    Model crate(bake::box(0.34F, 0.014F, 0.24F, 0.005F).paint(oak).at(0, 0.007F, 0));
    for (const float side : {-1.F, 1.F}) {
        for (int slat = 0; slat < 2; ++slat) {
            const float y = 0.03F + 0.045F * float(slat);
            crate.add(
                bake::box(0.36F, 0.032F, 0.014F, 0.006F).paint(slat ? oak : oak.lighter(0.2F)).at(0, y, side * 0.125F));
            crate.add(
                bake::box(0.014F, 0.032F, 0.24F, 0.006F).paint(slat ? oak.lighter(0.2F) : oak).at(side * 0.175F, y, 0));
        }
        crate.add(bake::box(0.022F, 0.1F, 0.022F, 0.006F).paint(walnut).at(side * 0.175F, 0.05F, 0.125F));
        crate.add(bake::box(0.022F, 0.1F, 0.022F, 0.006F).paint(walnut).at(side * 0.175F, 0.05F, -0.125F));
    }
    crate.add(bake::box(0.32F, 0.006F, 0.01F, 0.002F).paint(walnut.lighter(0.3F)).at(0, 0.016F, 0));
    crate.add(bake::box(0.006F, 0.006F, 0.22F, 0.002F).paint(walnut.lighter(0.3F)).at(-0.05F, 0.016F, 0).pairX());
    crate.add(slab(heartOutline(0.04F), 0.004F).paint(coral).at(0, 0.056F, 0.134F));
    crate.solid();
    for (int index = 0; index < 6; ++index) crate.spot("Place" + std::to_string(index + 1), place(index, 0.014F));
    return crate;
}

// Folded on the table, for the loose shopping to lie on.
MODEL("props/tea_towel") {
    Model towel(bake::box(0.3F, 0.006F, 0.26F, 0.003F).paint(white).at(0, 0.003F, 0));
    towel.add(bake::box(0.302F, 0.0065F, 0.018F, 0.003F).paint(coral).at(0, 0.003F, 0.1F).pairZ());
    towel.add(bake::box(0.018F, 0.0065F, 0.262F, 0.003F).paint(sky).at(0.12F, 0.003F, 0).pairX());
    return towel;
}

}  // namespace bake
