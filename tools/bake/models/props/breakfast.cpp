// Her vitamins, and what goes into breakfast: bread and toast, peanut butter, coffee and the tray it is served on.
#include <cmath>

#include "bake/kit/kit.h"
#include "bake/models/props/parts.h"

namespace bake {
using namespace palette;

namespace {

// A slice of bread stands upright, facing +z, with its two round shoulders at the top.
std::vector<vec2> sliceOutline(float width, float height) {
    std::vector<vec2> outline;
    const float half = width / 2, corner = 0.016F, shoulder = height * 0.6F;
    for (int step = 0; step <= 4; ++step) {
        const float angle = -pi / 2 + float(step) * pi / 8;
        outline.emplace_back(half - corner + corner * std::cos(angle), corner + corner * std::sin(angle));
    }
    for (int step = 0; step <= 16; ++step) {
        const float angle = float(step) * pi / 16;
        const float bump = 1 + 0.06F * std::sin(angle * 2) * std::sin(angle * 2);  // the two shoulders
        outline.emplace_back((half + 0.007F) * std::cos(angle) * bump,
                             shoulder + (height - shoulder) * std::sin(angle));
    }
    for (int step = 0; step <= 4; ++step) {
        const float angle = pi + float(step) * pi / 8;
        outline.emplace_back(-half + corner + corner * std::cos(angle), corner + corner * std::sin(angle));
    }
    return outline;
}

std::vector<vec2> shrunk(std::vector<vec2> outline, vec2 centre, float factor) {
    for (vec2& point : outline) point = centre + (point - centre) * factor;
    return outline;
}

Mesh slice(Paint crust, Paint crumb, Paint crumbTop) {
    const auto outline = sliceOutline(0.13F, 0.135F);
    Mesh bread = slab(outline, 0.017F, 0.006F).paint(crust);
    bread.add(slab(shrunk(outline, {0, 0.064F}, 0.84F), 0.021F, 0.005F).gradient(crumb, crumbTop));
    return bread;
}

// A tall bottle of tablets with a screw cap, a band and a badge on the front.
Model pillBottle(Paint body, Paint cap, Paint band, const Mesh& badge) {
    Model bottle;
    bottle.add(lathe({{0, 0}, {0.036F, 0.002F}, {0.04F, 0.02F}, {0.04F, 0.1F}, {0.03F, 0.118F}, {0.022F, 0.124F}}, 14)
                   .paint(body.glossy(0.6F)));
    bottle.add(ring(0.041F, 0.004F, 0.022F, 14, 4).paint(band).at(0, 0.058F, 0));
    bottle.add(Mesh(badge).at(0, 0.058F, 0.044F));
    bottle.part("Cap")
        .add(puck(0.03F, 0.03F, 0.008F, 14).paint(cap).at(0, 0.12F, 0))
        .add(ring(0.031F, 0.003F, 0.01F, 14, 4).paint(cap.lighter()).at(0, 0.135F, 0));
    bottle.spot("Mouth", {0, 0.13F, 0});
    return bottle;
}

}  // namespace

MODEL("props/vitamin_d") {
    Mesh sun = ball({0.013F, 0.013F, 0.004F}, 10).paint(butter.glowing(0.2F));
    for (int ray = 0; ray < 8; ++ray)
        sun.add(ball({0.004F, 0.008F, 0.003F}, 5).paint(clay).at(0, 0.02F, 0).turnZ(float(ray) * 45));
    return pillBottle(butter.mixed(clay, 0.25F), white, cream, sun);
}

MODEL("props/prenatal_vitamins") {
    return pillBottle(blush, lilac, white, slab(heartOutline(0.032F), 0.006F).paint(coral.glossy()));
}

// Folic acid: a mint bottle with a sprig of leaves on the front.
MODEL("props/folic_acid") {
    Mesh sprig = rod({0, -0.014F, 0}, {0, 0.012F, 0}, 0.002F).paint(darkLeaf);
    for (const float side : {-1.F, 1.F})
        for (int pair = 0; pair < 2; ++pair)
            sprig.add(ball({0.008F, 0.004F, 0.003F}, 6)
                          .paint(leaf.glossy())
                          .turnZ(side * 30)
                          .at(side * 0.007F, -0.006F + 0.011F * float(pair), 0));
    return pillBottle(mint.lighter(0.3F), darkLeaf, white, sprig);
}

MODEL("props/pill_cap") {
    Model cap(puck(0.03F, 0.03F, 0.008F, 14).paint(white));
    cap.add(ring(0.031F, 0.003F, 0.01F, 14, 4).paint(mint).at(0, 0.015F, 0));
    return cap;
}

// A round soft gel, and a two-coloured capsule: both about 2.5 cm, so that a tablet in her palm can be seen.
MODEL("props/soft_gel") {
    Model gel(ball({0.014F, 0.009F, 0.009F}, 10).paint(butter.glossy(0.9F).glowing(0.25F)).at(0, 0.009F, 0));
    gel.add(ball({0.005F, 0.002F, 0.003F}, 6).paint(white.glowing(0.5F)).at(0.004F, 0.016F, 0.002F));
    return gel;
}

// A small round tablet, scored across, pale green like its bottle.
MODEL("props/folic_tablet") {
    Model tablet(puck(0.011F, 0.006F, 0.0025F, 12).paint(leaf.lighter(0.5F).glossy(0.6F)));
    tablet.add(box(0.018F, 0.0012F, 0.002F).paint(leaf).at(0, 0.006F, 0));
    return tablet;
}

MODEL("props/capsule") {
    Model capsule(rod({-0.012F, 0.008F, 0}, {0, 0.008F, 0}, 0.0075F).paint(lilac.glossy(0.7F)));
    capsule.add(rod({0, 0.008F, 0}, {0.012F, 0.008F, 0}, 0.0075F).paint(white.glossy(0.7F)));
    capsule.add(ball(0.0075F, 8).at(-0.012F, 0.008F, 0).paint(lilac.glossy(0.7F)));
    capsule.add(ball(0.0075F, 8).at(0.012F, 0.008F, 0).paint(white.glossy(0.7F)));
    return capsule;
}

// The water is a part of its own, so that it can go when she has drunk it.
MODEL("props/water_glass") {
    Model glass;
    glass.part("Water").add(
        lathe({{0, 0.012F}, {0.036F, 0.013F}, {0.043F, 0.1F}, {0, 0.1F}}, 14).paint(Paint(0x58b6ee, 0.8F, 0.2F)));
    glass.add(lathe({{0, 0}, {0.038F, 0}, {0.04F, 0.01F}, {0.047F, 0.13F}, {0.044F, 0.131F}, {0.036F, 0.01F}}, 14)
                  .paint(sky.lighter(0.5F).glossy(0.9F))
                  .glass(0.35F));
    glass.add(ring(0.047F, 0.0035F, 0, 14, 4).paint(white).at(0, 0.13F, 0));
    glass.add(ring(0.044F, 0.003F, 0.006F, 14, 4).paint(coral).at(0, 0.03F, 0));
    return glass;
}

MODEL("props/bread_slice") { return Model(slice(oak, cream, white)); }

MODEL("props/toast") { return Model(slice(walnut, butter.mixed(oak, 0.55F), butter.mixed(oak, 0.3F))); }

// Two slices lying on each other, as they come out of the bread bin.
MODEL("props/bread_pair") {
    Model pair;
    pair.add(slice(oak, cream, white).turnX(90).at(0, 0.009F, -0.068F));
    pair.add(slice(oak, cream, white).turnX(90).turnY(14).at(0.012F, 0.03F, -0.06F));
    return pair;
}

// The spread that lies on a toast: a thin layer that follows the slice's outline.
MODEL("props/peanut_spread") {
    const auto outline = shrunk(sliceOutline(0.13F, 0.135F), {0, 0.064F}, 0.8F);
    Mesh spread = slab(outline, 0.006F, 0.003F).paint(Paint(0xd99a5c, 0.45F));
    for (int swirl = 0; swirl < 4; ++swirl)
        spread.add(ball({0.016F, 0.006F, 0.0035F}, 7)
                       .paint(Paint(0xe8ae6e, 0.5F))
                       .turnZ(float(swirl) * 40)
                       .at(-0.03F + 0.02F * float(swirl), 0.04F + 0.03F * scatter(swirl), 0.003F));
    return Model(spread);
}

MODEL("props/peanut_butter") {
    Model jar;
    jar.add(lathe({{0, 0}, {0.05F, 0.002F}, {0.055F, 0.02F}, {0.055F, 0.1F}, {0.045F, 0.112F}}, 14)
                .paint(Paint(0xd99a5c, 0.5F)));
    jar.add(ring(0.056F, 0.004F, 0.03F, 14, 4).paint(cream).at(0, 0.058F, 0));
    jar.add(slab(heartOutline(0.036F), 0.006F).paint(coral).at(0, 0.058F, 0.058F));
    jar.movingPart("Lid", {0, 0.112F, 0})
        .add(puck(0.05F, 0.026F, 0.009F, 14).paint(coral.glossy()).at(0, 0.108F, 0))
        .add(ball(0.012F, 6).paint(butter).at(0, 0.136F, 0));
    return jar;
}

MODEL("props/jar_lid") {
    Model lid(puck(0.05F, 0.026F, 0.009F, 14).paint(coral.glossy()));
    lid.add(ball(0.012F, 6).paint(butter).at(0, 0.028F, 0));
    return lid;
}

// It lies along +z, its handle at the origin; the spread on its blade is a part of its own.
MODEL("props/butter_knife") {
    Model knife;
    knife.add(rod({0, 0, -0.05F}, {0, 0, 0.045F}, 0.011F, 0.009F, 8).paint(coral.glossy()));
    knife.add(ring(0.01F, 0.003F, 0, 8, 4).turnX(90).paint(cream).at(0, 0, 0.045F));
    knife.add(box(0.028F, 0.004F, 0.12F, 0.0019F).paint(steel.lighter()).at(0, -0.002F, 0.11F));
    knife.part("Butter").add(ball({0.012F, 0.005F, 0.032F}, 8).paint(Paint(0xd99a5c, 0.45F)).at(0, 0.002F, 0.13F));
    knife.spot("Blade", {0, 0, 0.12F});
    return knife;
}

// The glass jug of the coffee maker, by itself.
MODEL("props/coffee_jug") {
    Model jug;
    jug.add(lathe({{0, 0}, {0.075F, 0.004F}, {0.092F, 0.06F}, {0.062F, 0.15F}, {0.066F, 0.175F}}, 12)
                .paint(white.glossy(0.6F)));
    jug.add(puck(0.068F, 0.025F, 0.01F, 12).paint(walnut).at(0, 0.17F, 0));
    jug.add(ring(0.089F, 0.005F, 0.014F, 12, 4).paint(coral).at(0, 0.065F, 0));
    jug.add(tube({{-0.06F, 0.16F, 0}, {-0.13F, 0.15F, 0}, {-0.135F, 0.08F, 0}, {-0.085F, 0.05F, 0}}, {0.012F}, 6, 8)
                .paint(walnut));
    jug.add(rod({0.05F, 0.14F, 0}, {0.098F, 0.185F, 0}, 0.024F, 0.012F).paint(white));
    jug.spot("Spout", {0.1F, 0.185F, 0}, 90);
    jug.spot("Grip", {-0.135F, 0.115F, 0});
    return jug;
}

namespace {

Model kitchenJar(Paint body, Paint lid, Paint label, const Mesh& badge) {
    Model jar;
    jar.add(lathe({{0, 0}, {0.046F, 0.002F}, {0.05F, 0.02F}, {0.05F, 0.13F}, {0.04F, 0.142F}}, 14).paint(body));
    jar.add(ring(0.051F, 0.004F, 0.034F, 14, 4).paint(label).at(0, 0.07F, 0));
    jar.add(Mesh(badge).at(0, 0.07F, 0.054F));
    jar.part("Lid")
        .add(puck(0.047F, 0.024F, 0.009F, 14).paint(lid).at(0, 0.138F, 0))
        .add(ball(0.013F, 6).paint(lid.lighter()).at(0, 0.166F, 0));
    jar.spot("Mouth", {0, 0.15F, 0});
    return jar;
}

}  // namespace

MODEL("props/coffee_jar") {
    Mesh bean = ball({0.014F, 0.019F, 0.006F}, 8).paint(walnut);
    bean.add(ball({0.003F, 0.016F, 0.003F}, 5).paint(cream).at(0, 0, 0.005F));
    return kitchenJar(Paint(0xc98f64, 0.45F), teal.glossy(), cream, bean.turnZ(-25));
}

MODEL("props/sugar_jar") {
    Mesh cubes = box(0.016F, 0.016F, 0.006F, 0.003F).paint(white).at(-0.01F, -0.006F, 0);
    cubes.add(box(0.016F, 0.016F, 0.006F, 0.003F).paint(white).turnZ(15).at(0.01F, 0.004F, 0));
    return kitchenJar(white.glossy(0.6F), lilac.glossy(), sky,
                      cubes.add(box(0.044F, 0.032F, 0.004F, 0.004F).paint(lilac).at(0, 0, -0.003F)));
}

MODEL("props/milk_can") {
    Model can;
    can.add(lathe({{0, 0}, {0.044F, 0.002F}, {0.046F, 0.016F}, {0.046F, 0.16F}, {0.036F, 0.18F}, {0.02F, 0.19F}}, 14)
                .paint(sky.glossy(0.5F)));
    can.add(ring(0.047F, 0.004F, 0.03F, 14, 4).paint(white).at(0, 0.085F, 0));
    Mesh drop = ball({0.011F, 0.013F, 0.004F}, 8)
                    .paint(white)
                    .add(ball({0.005F, 0.006F, 0.003F}, 6).paint(white).at(0, 0.012F, 0));
    can.add(drop.at(0, 0.083F, 0.05F));
    can.part("Cap").add(puck(0.022F, 0.026F, 0.007F, 12).paint(butter.glossy()).at(0, 0.186F, 0));
    can.spot("Mouth", {0, 0.2F, 0});
    return can;
}

namespace {

// A cup on its saucer; the coffee is a part of its own, which rises from the bottom as the cup fills.
Model coffeeCup(bool full) {
    Model cup;
    cup.add(
        lathe({{0, 0}, {0.07F, 0.002F}, {0.08F, 0.012F}, {0.074F, 0.016F}, {0, 0.014F}}, 18, 1).paint(white.glossy()));
    cup.add(ring(0.077F, 0.003F, 0, 18, 4).paint(teal).at(0, 0.013F, 0));
    cup.add(lathe({{0, 0.014F},
                   {0.034F, 0.015F},
                   {0.05F, 0.05F},
                   {0.056F, 0.09F},
                   {0.05F, 0.09F},
                   {0.046F, 0.05F},
                   {0.03F, 0.024F},
                   {0, 0.024F}},
                  16)
                .paint(coral.glossy(0.5F)));
    cup.add(ring(0.056F, 0.0035F, 0, 16, 4).paint(white).at(0, 0.09F, 0));
    cup.add(ring(0.022F, 0.007F, 0, 8, 4).turnX(90).paint(coral.glossy(0.5F)).at(0.068F, 0.06F, 0));
    const float level = full ? 0.082F : 0.03F, width = full ? 0.052F : 0.046F;
    cup.movingPart("Coffee", {0, level, 0}).add(disc(width, 16).paint(Paint(0xa86c48, 0.7F)).at(0, level, 0));
    return cup;
}

}  // namespace

MODEL("props/coffee_cup") { return coffeeCup(false); }

MODEL("props/cup_of_coffee") { return coffeeCup(true); }

// Two spread toasts on a plate, as they come to the table.
MODEL("props/plate_of_toast") {
    Model plate(
        lathe({{0, 0}, {0.07F, 0}, {0.12F, 0.02F}, {0.075F, 0.009F}, {0, 0.008F}}, 20, 1).paint(white.glossy()));
    plate.add(ring(0.118F, 0.005F, 0, 20, 4).paint(teal).at(0, 0.02F, 0));
    const auto toast = [](float lift, float yaw, float shift) {
        Mesh spread = slab(shrunk(sliceOutline(0.13F, 0.135F), {0, 0.064F}, 0.8F), 0.006F, 0.003F)
                          .paint(Paint(0xd99a5c, 0.45F))
                          .at(0, 0, 0.012F);
        return slice(walnut, butter.mixed(oak, 0.55F), butter.mixed(oak, 0.3F))
            .add(spread)
            .turnX(-90)
            .at(0, lift, 0.066F)
            .turnY(yaw)
            .at(shift, 0, 0);
    };
    plate.add(toast(0.018F, 0, -0.012F));
    plate.add(toast(0.04F, 24, 0.014F));
    return plate;
}

MODEL("props/breakfast_tray") {
    Model tray = servingTray(0.56F, 0.38F, {0.18F, 0.021F, 0.1F});
    tray.spot("Plate", {-0.1F, 0.022F, 0});
    tray.spot("Cup", {0.14F, 0.022F, -0.04F});
    return tray;
}

}  // namespace bake

namespace bake {

// The tray as it is served: the toast and the coffee on it.
MODEL("props/breakfast_served") {
    Model served = model("props/breakfast_tray");
    served.merge(model("props/plate_of_toast"), {-0.1F, 0.022F, 0});
    served.merge(model("props/cup_of_coffee"), {0.14F, 0.022F, -0.04F});
    return served;
}

}  // namespace bake
