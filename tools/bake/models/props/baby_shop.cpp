// The tablet she shops on, the parcel that comes, and the baby things inside it. The shop's pictures are taken from
// the things themselves, so what she buys is what she unpacks.
#include "bake/kit/kit.h"
#include "bake/kit/snapshot.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint cardboard{0xe2b27a}, honey{0xdca05e}, knit{0xffc8d2};

}  // namespace

// Lying flat, screen up, with its home button towards -z. 1.3 times life size.
MODEL("props/tablet") {
    Model tablet;
    tablet.add(box(0.31F, 0.014F, 0.22F, 0.012F).paint(lilac.glossy()));
    tablet.add(box(0.28F, 0.004F, 0.19F, 0.006F).paint(Paint(0x8fb8e8, 0.8F, 0.35F)).at(0, 0.0125F, 0.004F));
    tablet.add(puck(0.008F, 0.003F, 0.001F, 12).paint(white).at(0, 0.0125F, -0.1F));
    tablet.add(box(0.3F, 0.006F, 0.21F, 0.01F).paint(coral).at(0, -0.002F, 0));
    tablet.spot("Right", {0.15F, 0.007F, 0});
    tablet.spot("Left", {-0.15F, 0.007F, 0});
    return tablet;
}

// Taped shut, with a heart on its label.
MODEL("props/parcel") {
    Model parcel;
    parcel.add(box(0.52F, 0.36F, 0.4F, 0.012F).paint(cardboard));
    parcel.add(box(0.1F, 0.008F, 0.41F, 0.003F).paint(butter).at(0, 0.358F, 0));
    parcel.add(box(0.1F, 0.2F, 0.008F, 0.003F).paint(butter).at(0, 0.16F, 0.2F).pairZ());
    parcel.add(box(0.16F, 0.004F, 0.11F, 0.004F).paint(white).at(-0.16F, 0.36F, 0.08F));
    parcel.add(slab(heartOutline(0.06F), 0.006F).paint(coral).turnX(-90).at(-0.16F, 0.364F, 0.085F));
    parcel.solid();
    return parcel;
}

// Opened on the floor: its flaps fall outwards and its tape hangs loose.
MODEL("props/parcel_open") {
    Model parcel;
    parcel.add(hollow(0.5F, 0.35F, 0.38F, 0.01F).paint(cardboard.darker(0.1F)).at(0, 0.01F, 0));
    parcel.add(hollow(0.52F, 0.36F, 0.4F, 0.012F).paint(cardboard).flip());
    parcel.add(box(0.52F, 0.01F, 0.2F, 0.004F).paint(cardboard).turnX(-50).at(0, 0.36F, 0.26F).pairZ());
    parcel.add(box(0.26F, 0.01F, 0.4F, 0.004F).paint(cardboard.lighter(0.08F)).turnZ(-55).at(-0.35F, 0.36F, 0));
    parcel.add(box(0.26F, 0.01F, 0.4F, 0.004F).paint(cardboard.lighter(0.08F)).turnZ(55).at(0.35F, 0.36F, 0));
    parcel.add(box(0.1F, 0.2F, 0.008F, 0.003F).paint(butter).at(0, 0.15F, 0.204F).pairZ());
    parcel.add(cushion(0.44F, 0.05F, 0.32F, 12).paint(white).at(0, 0.2F, 0));
    return parcel;
}

// Sitting, 0.3 high, with a bow.
MODEL("props/teddy_bear") {
    Model bear;
    Mesh fur = ball({0.085F, 0.095F, 0.075F}, 14).at(0, 0.1F, 0);
    fur.add(ball(0.07F, 14).at(0, 0.235F, 0));
    fur.add(ball(0.026F, 10).at(0.055F, 0.29F, -0.005F).pairX());
    fur.add(rod({0.07F, 0.17F, 0.01F}, {0.1F, 0.09F, 0.05F}, 0.028F, 0.025F, 10).pairX());
    fur.add(rod({0.05F, 0.04F, 0.02F}, {0.06F, 0.03F, 0.12F}, 0.033F, 0.03F, 10).pairX());
    bear.add(fur.paint(honey));
    Mesh light = ball({0.032F, 0.024F, 0.022F}, 10).at(0, 0.222F, 0.06F);
    light.add(ball({0.05F, 0.06F, 0.02F}, 10).at(0, 0.1F, 0.062F));
    light.add(ball(0.014F, 8).at(0.055F, 0.29F, 0.014F).pairX());
    light.add(ball({0.024F, 0.024F, 0.01F}, 8).at(0.06F, 0.03F, 0.145F).pairX());
    bear.add(light.paint(cream));
    Mesh face = ball(0.011F, 8).at(0, 0.232F, 0.082F);
    face.add(ball(0.0085F, 8).at(0.025F, 0.255F, 0.063F).pairX());
    bear.add(face.paint(plum.glossy()));
    Mesh bow = ball({0.03F, 0.02F, 0.012F}, 8).turnZ(20).at(0.028F, 0.175F, 0.06F).pairX();
    bow.add(ball(0.012F, 8).at(0, 0.175F, 0.068F));
    bear.add(bow.paint(coral.glossy()));
    bear.spot("Grip", {0, 0.12F, 0});
    return bear;
}

// Three soft blocks, each with a shape on its faces.
MODEL("props/toy_blocks") {
    Model blocks;
    const float side = 0.09F;
    const auto block = [&](Paint colour, std::vector<vec2> mark, Paint markColour, vec3 at, float yaw) {
        Mesh cube = box(side, side, side, 0.014F).paint(colour);
        Mesh marks = slab(std::move(mark), 0.006F).paint(markColour).at(0, side / 2, side / 2);
        marks.add(Mesh(marks).turnY(90)).add(Mesh(marks).turnY(180)).add(Mesh(marks).turnY(270));
        cube.add(marks);
        blocks.add(cube.turnY(yaw).at(at));
    };
    block(teal, starOutline(0.03F), white, {-0.05F, 0, 0.01F}, 8);
    block(butter, heartOutline(0.05F), coral, {0.05F, 0, -0.01F}, -12);
    block(coral, roundedRectangle(0.04F, 0.04F, 0.012F), butter, {0, side, 0}, 30);
    blocks.spot("Grip", {0, 0.09F, 0});
    return blocks;
}

// A ball on a handle, with a ring to chew.
MODEL("props/rattle") {
    Model rattle;
    rattle.add(rod({0, 0, 0}, {0, 0.13F, 0}, 0.014F, 0.012F, 10).paint(lilac));
    rattle.add(ball(0.022F, 10).paint(lilac.lighter()).at(0, 0.005F, 0));
    rattle.add(ring(0.022F, 0.007F, 0, 16, 6).paint(butter.glossy()).at(0, 0.125F, 0));
    rattle.add(ball(0.052F, 14).paint(mint.glossy()).at(0, 0.18F, 0));
    rattle.add(ring(0.053F, 0.008F, 0, 20, 6).paint(coral).at(0, 0.18F, 0));
    rattle.add(slab(starOutline(0.02F), 0.006F).paint(white).at(0, 0.18F, 0.05F));
    rattle.spot("Grip", {0, 0.07F, 0});
    return rattle;
}

// Little vests and a sleepsuit, folded in a stack and tied with a ribbon.
MODEL("props/baby_clothes") {
    Model clothes;
    clothes.add(cushion(0.26F, 0.05F, 0.2F, 12).paint(sky).pattern("cloth/stars", 0.12F));
    clothes.add(cushion(0.25F, 0.045F, 0.19F, 12).paint(blush).pattern("cloth/dots", 0.1F).turnY(4).at(0, 0.045F, 0));
    clothes.add(cushion(0.24F, 0.045F, 0.18F, 12).paint(mint).pattern("cloth/hearts", 0.1F).turnY(-5).at(0, 0.088F, 0));
    clothes.add(box(0.035F, 0.14F, 0.205F, 0.008F).paint(butter).at(0, -0.004F, 0));
    clothes.add(ball({0.035F, 0.012F, 0.022F}, 8).paint(butter.glossy()).turnY(30).at(0.02F, 0.138F, 0).pairX());
    clothes.spot("Grip", {0, 0.07F, 0});
    return clothes;
}

// A pair of knitted bootees with soft cuffs.
MODEL("props/bootees") {
    Model bootees;
    Mesh shoe = ball({0.04F, 0.034F, 0.07F}, 12).at(0, 0.034F, 0.02F);
    shoe.add(lathe({{0.034F, 0.03F}, {0.036F, 0.08F}, {0.03F, 0.1F}}, 14).at(0, 0, -0.02F));
    Mesh cuff = ring(0.036F, 0.012F, 0, 16, 6).at(0, 0.098F, -0.02F);
    Mesh pom = ball(0.014F, 8).at(0, 0.07F, 0.07F);
    for (const float x : {-0.05F, 0.05F}) {
        const float yaw = x < 0 ? -8 : 10;
        bootees.add(Mesh(shoe).paint(knit).turnY(yaw).at(x, 0, 0));
        bootees.add(Mesh(cuff).paint(white).turnY(yaw).at(x, 0, 0));
        bootees.add(Mesh(pom).paint(white).turnY(yaw).at(x, 0, 0));
    }
    bootees.spot("Grip", {0, 0.06F, 0});
    return bootees;
}

// The store's feeding bottle, two of them, in the colour she chose.
MODEL("props/feeding_bottles") {
    Model bottles;
    bottles.merge(model("store/feeder"), {-0.05F, 0, 0}, 10);
    bottles.merge(model("store/feeder"), {0.05F, 0, 0.02F}, -20);
    bottles.spot("Grip", {0, 0.08F, 0});
    return bottles;
}

// A pillow on a folded quilt, for the cot.
MODEL("props/cot_quilt") {
    Model quilt;
    quilt.add(cushion(0.42F, 0.06F, 0.32F, 14).paint(lilac.lighter(0.35F)).pattern("cloth/hearts", 0.12F));
    quilt.add(cushion(0.43F, 0.02F, 0.1F, 10).paint(coral.lighter(0.3F)).at(0, 0.052F, -0.11F));
    quilt.add(cushion(0.27F, 0.07F, 0.15F, 12).paint(white).pattern("cloth/stars", 0.08F).at(0, 0.058F, 0.05F));
    quilt.spot("Grip", {0, 0.05F, 0});
    return quilt;
}

// A crescent moon that glows on a round foot, for the night feeds.
MODEL("props/night_lamp") {
    Model lamp;
    lamp.add(puck(0.07F, 0.03F, 0.01F, 20).paint(white));
    lamp.add(ring(0.07F, 0.008F, 0, 20, 6).paint(teal).at(0, 0.012F, 0));
    // The moon thins from its back to its two horns.
    std::vector<vec2> moon;
    constexpr int steps = 12;
    constexpr float radius = 0.09F, thickest = 0.065F;
    const auto back = [&](float y) { return -std::sqrt(std::max(radius * radius - y * y, 0.F)); };
    for (int i = 0; i <= steps; ++i) {
        const float y = radius * (1 - 2 * float(i) / steps);
        moon.emplace_back(back(y) + 0.065F, y);
    }
    for (int i = steps - 1; i > 0; --i) {
        const float y = radius * (1 - 2 * float(i) / steps);
        moon.emplace_back(back(y) + 0.065F + thickest * (1 - y * y / (radius * radius)), y);
    }
    lamp.add(slab(moon, 0.04F, 0.012F).paint(butter.glowing(0.6F)).at(0, 0.12F, 0));
    lamp.add(slab(starOutline(0.02F), 0.014F).paint(white.glowing(0.4F)).at(0.06F, 0.15F, 0.01F));
    lamp.add(rod({0, 0.03F, 0}, {0, 0.05F, 0}, 0.012F, 0, 8).paint(teal));
    lamp.spot("Grip", {0, 0.1F, 0});
    return lamp;
}

// A picture of each thing for its page in the shop: shop/<thing>.
JOB("shop/pictures") {
    for (const char* thing : {"teddy_bear", "toy_blocks", "rattle", "baby_clothes", "bootees", "feeding_bottles",
                              "cot_quilt", "night_lamp"})
        job.save(std::string("shop/") + thing,
                 snapshot(job.model(std::string("props/") + thing).meshes, {.size = 256, .yaw = 22, .pitch = 18}));
}

}  // namespace bake
