// Watches, bracelets and rings go round the y axis with their face to +z. Glasses sit on the centre of the baby's head.
#include <cmath>

#include "bake/people/figure.h"

namespace bake {
using namespace palette;
namespace {

// Every trinket is sized from these two radii, so a change here moves the bands and whatever is
// fixed to them together.
constexpr float wrist = 0.0255F, finger = 0.0108F;
constexpr Paint gold{0xf6c653, 0.8F}, silver{0xdfe6f2, 0.8F}, roseGold{0xf4ac98, 0.8F}, pearl{0xfff0f0, 0.9F};
constexpr Paint ruby{0xf0486c, 0.9F}, sapphire{0x58a8f0, 0.9F}, amethyst{0xb078ec, 0.9F};

// Puts the recipe under "store/" and wraps it in one more function, so no mesh is built until the
// model is asked for. `make` is captured by copy because the lambda passed in is a temporary of
// the caller.
void addTrinket(const std::string& name, const std::function<Mesh()>& make) {
    addModel("store/" + name, [make] {
        Model trinket(make().shaded(Shading::figure));
        trinket.occluded = true;
        return trinket;
    });
}

// The petals are pushed out along z and repeated round the y axis, so the flower is made lying
// flat and facing up. The last turn brings its face to +z, as `onWrist` and `fingerRing` expect.
Mesh flower(float radius, Paint petals, Paint heart, int count = 6) {
    Mesh mesh = ball(vec3(0.33F, 0.16F, 0.42F) * radius, 6).at(0, 0, radius * 0.6F).around(count).paint(petals);
    return mesh.add(ball(vec3(0.33F, 0.26F, 0.33F) * radius, 6).paint(heart)).turnX(90);
}

// The profile runs from a point at the back through the widest edge to a flat top, at a radius of
// 1, then is scaled and turned to face +z.
Mesh stone(float radius, Paint paint) {
    Mesh cut = lathe({{0, -0.5F}, {1, 0.15F}, {0.6F, 0.6F}, {0, 0.6F}}, 8, 1).paint(paint);
    // Lightening every second vertex makes the colour vary across the facets. It must follow
    // `paint`, which would otherwise cover it.
    for (std::size_t i = 0; i < cut.vertices.size(); i += 2) cut.vertices[i].colour = paint.lighter(0.45F).colour;
    return cut.scale(radius).turnX(90);
}

// Moves the mesh out to 0.0285 first and turns it afterwards, so `degrees` carries it round the
// wrist. The other way about, it would spin on the spot and still end up at the front.
Mesh onWrist(Mesh mesh, float degrees = 0) { return mesh.at(0, 0, wrist + 0.003F).turnY(degrees); }

Mesh watch(Paint strap, Mesh bezel, Paint dial, float dialRadius, Paint hands = plum) {
    Mesh face = bezel.add(puck(dialRadius, 0.0056F, 0.001F, 14).paint(dial).turnX(90));
    // The tips are shares of the dial's radius, about 0.74 and 0.51 of it, so the hands stay on a
    // dial of any size. Their z of 0.0062 is more than the puck's 0.0056, which keeps them from
    // sinking into it.
    for (const vec2 tip : {vec2(-0.5F, 0.55F), vec2(0.45F, 0.25F)})
        face.add(rod({0, 0, 0.0062F}, {tip * dialRadius, 0.0062F}, 0.0009F, 0, 4).paint(hands));
    return ring(wrist, 0.003F, 0.0085F, 18).paint(strap).add(onWrist(face));
}

Mesh beads(const std::vector<Paint>& colours, int count, float radius) {
    Mesh string;
    // The angle stops one step short of 360, so the last bead doesn't land on the first. Count and
    // radius are chosen together: the circle is 2 * pi * 0.0285 = 0.179 long, and 16 pearls of
    // radius 0.0056 take up just that. `colours` must not be empty, and a count that is a multiple
    // of its size keeps the pattern whole at the join.
    for (int i = 0; i < count; ++i)
        string.add(
            onWrist(ball(radius, 7).paint(colours[std::size_t(i) % colours.size()]), 360.F * float(i) / float(count)));
    return string;
}

Mesh bangle(Paint metal, float thickness = 0.0028F) { return ring(wrist + 0.002F, thickness, 0, 20).paint(metal); }

Mesh fingerRing(Paint metal, Mesh setting) {
    return ring(finger, 0.0017F, 0.003F, 16).paint(metal).add(setting.at(0, 0, finger + 0.0028F));
}

// Works in units of the head's radius until the last scale, so rims and offsets are shares of the
// head. `eachEye` is placed about 1.04 from the centre, just outside the head; an empty mesh means
// that there is nothing to add.
Mesh glasses(Paint frame, const std::vector<vec2>& rim, float thickness, Mesh eachEye = {}) {
    Mesh mesh = spectacles(frame, rim, thickness);
    if (!eachEye.vertices.empty()) mesh.add(eachEye.turnY(12).at(0.39F, -0.13F, 0.96F).pairX());
    return mesh.scale(1.05F, 1, 1).at(0, -0.05F, 0).scale(babyBuild.headRadius);
}

}  // namespace

RECIPES {
    const auto round = [](float radius, Paint paint) {
        // The recipes that use this lambda capture it by copy, so they don't depend on this block
        // still running.
        return slab(ovalOutline(vec2(radius)), 0.009F, 0.002F).paint(paint);
    };
    addTrinket("watch_everyday", [=] { return watch(walnut, round(0.0145F, silver), white, 0.0115F); });
    addTrinket("watch_sport", [] {
        return watch(teal, slab(roundedRectangle(0.033F, 0.031F, 0.008F), 0.009F, 0.002F).paint(mint), plum, 0.012F,
                     butter);
    });
    addTrinket("watch_heart",
               [] { return watch(blush, slab(heartOutline(0.042F), 0.009F, 0.002F).paint(ruby), white, 0.0095F); });
    addTrinket("watch_daisy", [] { return watch(darkLeaf, flower(0.023F, white, butter, 8), butter, 0.0105F); });
    addTrinket("watch_star", [] {
        return watch(amethyst, slab(starOutline(0.025F), 0.009F, 0.001F).paint(gold), denim, 0.0095F, white);
    });
    addTrinket("watch_gold", [=] {
        // The pearls circle at 0.0148 and reach from 0.0124 to 0.0172, which fits between the
        // dial's edge at 0.012 and the bezel's at 0.018. Only they are turned by `turnX`, since
        // they were laid out round the y axis.
        Mesh bezel =
            round(0.018F, gold).add(ball(0.0024F, 5).paint(pearl).at(0, 0.0045F, 0.0148F).around(12).turnX(90));
        return watch(gold, bezel, blush, 0.012F);
    });

    addTrinket("bracelet_bangle", [] { return bangle(gold); });
    addTrinket("bracelet_beads", [] { return beads({coral, butter, teal, amethyst}, 12, 0.0075F); });
    addTrinket("bracelet_pearls",
               [] { return beads({pearl}, 16, 0.0056F).add(onWrist(stone(0.008F, sapphire).at(0, 0, 0.004F))); });
    addTrinket("bracelet_daisies",
               [] { return bangle(darkLeaf).add(onWrist(flower(0.012F, white, butter).at(0, 0, 0.002F)).around(6)); });
    addTrinket("bracelet_hearts", [] {
        const Mesh charm = slab(heartOutline(0.017F, 12), 0.005F, 0.0015F).paint(ruby).at(0, -0.007F, 0.003F);
        return bangle(roseGold).add(onWrist(charm).around(5));
    });
    addTrinket("bracelet_cuff", [] {
        Mesh cuff = ring(wrist + 0.001F, 0.0035F, 0.013F, 20)
                        .paint(gold)
                        .add(onWrist(stone(0.0075F, amethyst).at(0, 0, 0.002F)).around(3));
        // Starting at 60 degrees puts these stones at 60, 180 and 300, midway between the
        // amethysts at 0, 120 and 240.
        return cuff.add(onWrist(stone(0.0055F, teal).at(0, 0, 0.002F), 60).around(3));
    });

    addTrinket("ring_band", [] { return ring(finger, 0.002F, 0.0036F, 16).paint(gold); });
    addTrinket("ring_ruby", [] { return fingerRing(gold, stone(0.0075F, ruby)); });
    addTrinket("ring_pearl", [] { return fingerRing(silver, ball(0.0062F, 10).paint(pearl).at(0, 0, 0.002F)); });
    addTrinket("ring_blossom", [] { return fingerRing(darkLeaf.glossy(), flower(0.011F, 0xffa0b8, butter, 5)); });
    addTrinket("ring_heart",
               [] { return fingerRing(roseGold, slab(heartOutline(0.016F), 0.005F, 0.0018F).paint(amethyst)); });
    addTrinket("ring_diamond", [] {
        return fingerRing(
            silver,
            stone(0.009F, {0x9cdcff, 1}).at(0, 0, 0.002F).add(stone(0.004F, sapphire).at(0.0095F, 0, -0.003F).pairX()));
    });

    addTrinket("glasses_round", [] { return glasses(denim, ovalOutline({0.3F, 0.29F}), 0.035F); });
    addTrinket("glasses_hearts", [] { return glasses(ruby, heartOutline(0.7F, 28), 0.04F); });
    addTrinket("glasses_sunny", [] {
        // One outline serves the frame and the lens, so the lens fills its frame whatever the
        // shape.
        const std::vector<vec2> rim = roundedRectangle(0.62F, 0.52F, 0.18F);
        return glasses(0xffa24d, rim, 0.045F, slab(rim, 0.03F, 0.005F).paint(0x6c5c9c, 0.9F));
    });
    addTrinket("glasses_stars", [] {
        Mesh stars = slab(starOutline(0.2F), 0.06F, 0.01F).paint(gold).at(0.26F, 0.28F, 0.04F);
        return glasses(amethyst, ovalOutline({0.31F, 0.26F}), 0.04F, stars);
    });
    addTrinket("glasses_petals", [] {
        // The petals reach from 0.25 to 0.43 from the eye's centre, so their inner ends meet the
        // rim at 0.26.
        Mesh petals = ball({0.09F, 0.035F, 0.09F}, 6).at(0, 0, 0.34F).around(10).turnX(90).paint(0xffa0b8);
        return glasses(butter, ovalOutline(vec2(0.26F)), 0.035F, petals);
    });
}

}  // namespace bake
