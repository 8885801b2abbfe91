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
