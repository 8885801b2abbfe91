// What goes in and around the baby's tub.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

Model squeezyBottle(Paint body, Paint cap, const std::vector<vec2>& emblem) {
    Model bottle(
        lathe({{0, 0}, {0.028F, 0.003F}, {0.034F, 0.035F}, {0.028F, 0.085F}, {0.014F, 0.108F}}).paint(body.glossy()));
    bottle.add(lathe({{0.018F, 0.104F}, {0.018F, 0.122F}, {0.007F, 0.128F}, {0.005F, 0.142F}, {0, 0.143F}}, 12, 1)
                   .paint(cap.glossy()));
    bottle.add(ball({0.021F, 0.026F, 0.009F})
                   .paint(white)
                   .add(slab(emblem, 0.006F, 0.002F).paint(cap).at(0, 0, 0.008F))
                   .at(0, 0.048F, 0.028F)
                   .pairZ()
                   .turnY(90));
    bottle.spot("Nozzle", {0, 0.142F, 0});
    return bottle;
}

}  // namespace

MODEL("props/baby_shampoo") { return squeezyBottle(0xffb53f, teal, starOutline(0.015F)); }
MODEL("props/baby_wash") { return squeezyBottle(0xb79cf0, coral, heartOutline(0.026F)); }
MODEL("props/baby_lotion") { return squeezyBottle(0x9fdcc8, butter, heartOutline(0.026F)); }

// A round shaker of baby powder with a pierced cap, 12 cm high.
MODEL("props/baby_powder") {
    Model shaker(
        lathe({{0, 0}, {0.03F, 0.002F}, {0.032F, 0.02F}, {0.03F, 0.095F}, {0.024F, 0.104F}}).paint(white.glossy()));
    shaker.add(puck(0.025F, 0.016F, 0.006F).paint(sky.glossy()).at(0, 0.104F, 0));
    for (int hole = 0; hole < 6; ++hole)
        shaker.add(ball(0.0025F, 5).paint(sky.darker(0.35F)).at(0.012F, 0.12F, 0).turnY(float(hole) * 60));
    shaker.add(slab(starOutline(0.02F), 0.004F, 0.001F).paint(butter).turnY(90).at(0.031F, 0.055F, 0));
    shaker.spot("Nozzle", {0, 0.121F, 0});
    return shaker;
}

// A soft towel spread out flat, with its hood folded at one end, towards -x.
MODEL("props/bath_towel") {
    Model towel(cushion(0.62F, 0.014F, 0.5F, 12).paint(white).pattern("cloth/hearts", 0.12F));
    towel.add(
        slab({{-0.31F, -0.16F}, {-0.31F, 0.16F}, {-0.17F, 0}}, 0.02F, 0.006F).turnX(90).paint(blush).at(0, 0.016F, 0));
    return towel;
}

// Folded small in the hand, to pat her dry.
MODEL("props/hand_towel") { return Model(cushion(0.12F, 0.04F, 0.09F, 10).paint(butter).pattern("cloth/dots", 0.05F)); }

// A little towel laid over her tummy and hips, to keep her warm and covered.
MODEL("props/tummy_towel") {
    return Model(ball({0.075F, 0.03F, 0.085F}, 12).paint(sky.lighter(0.3F)).pattern("cloth/stars", 0.06F));
}

// The towel wrapped round her from her chest to her toes, in her mother's arms; she lies along +z, head at -z.
MODEL("props/towel_bundle") {
    Model bundle(ball({0.088F, 0.072F, 0.18F}, 14).paint(white).pattern("cloth/hearts", 0.1F).at(0, 0.07F, 0.1F));
    bundle.add(ring(0.075F, 0.018F, 0, 18, 6).turnX(90).paint(blush).at(0, 0.075F, -0.045F));
    return bundle;
}

// A dollop of lather, about 4 cm across.
MODEL("props/foam") {
    constexpr Paint lather{0xffffff, 0.5F, 0.3F};
    Mesh foam = ball(0.0135F, 10).at(0, 0.002F, 0);
    for (int bubble = 0; bubble < 4; ++bubble)
        foam.add(ball(0.006F + 0.005F * scatter(bubble), 8).at(0.014F, 0.001F, 0).turnY(float(bubble) * 83));
    foam.gradient(lather.mixed(sky, 0.8F), lather);
    Model dollop(foam.add(ball(0.005F, 6).paint(lather.mixed(blush, 0.3F)).at(0.006F, 0.014F, 0.004F)));
    dollop.occluded = true;
    return dollop;
}

// A flower of sponge that the baby lies back on.
MODEL("props/bath_cushion") {
    Mesh petals =
        ball({0.075F, 0.022F, 0.085F}).gradient(coral.lighter(0.2F), blush).turnX(-8).at(0, 0.014F, 0.115F).around(7);
    return Model(petals.add(ball({0.11F, 0.02F, 0.11F}).paint(cream).at(0, 0.014F, 0)));
}

}  // namespace bake
