// What she may drink and eat at any time.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

MODEL("needs/water_flask") {
    Model flask;
    // The water is a part of its own, apart from the glass around it. Its outline stays inside the
    // glass at each height, 0.043 against about 0.049 at the widest, so the two surfaces do not
    // cross.
    flask.part("Water").add(lathe({{0, 0.012F}, {0.04F, 0.016F}, {0.043F, 0.09F}, {0.038F, 0.14F}, {0, 0.145F}}, 12)
                                .paint(0x58b6ee, 0.8F, 0.25F));
    flask.add(lathe({{0.044F, 0.01F}, {0.05F, 0.04F}, {0.049F, 0.13F}, {0.028F, 0.18F}, {0.024F, 0.2F}}, 12)
                  .paint(sky.lighter().glossy(0.9F))
                  .glass(0.4F));
    flask.add(puck(0.05F, 0.018F, 0.006F, 12).paint(white));
    flask.add(puck(0.029F, 0.028F, 0.008F, 12).paint(coral.glossy()).at(0, 0.195F, 0));
    flask.add(ring(0.05F, 0.003F, 0.018F, 12, 4).paint(white).at(0, 0.08F, 0));
    flask.add(slab(heartOutline(0.03F, 12), 0.004F, 0.001F).paint(coral).at(0, 0.08F, 0.053F).pairZ());
    return flask;
}

MODEL("needs/pear") {
    Model pear;
    pear.add(lathe({{0, 0.004F}, {0.036F, 0.008F}, {0.05F, 0.045F}, {0.03F, 0.09F}, {0.02F, 0.118F}, {0, 0.128F}}, 12)
                 .gradient(butter.glossy(0.4F), leaf.glossy(0.4F)));
    pear.add(rod({0, 0.12F, 0}, {0.008F, 0.152F, 0}, 0.004F, 0, 5).paint(walnut));
    // Tilted by 25 degrees, the leaf has its inner tip at about (0.004, 0.137), which is on the
    // slanting stem. Moving either one parts them.
    pear.add(ball({0.022F, 0.004F, 0.011F}, 6).paint(darkLeaf).turnZ(-25).at(-0.016F, 0.146F, 0));
    return pear;
}

MODEL("needs/muffin") {
    Model muffin;
    muffin.add(lathe({{0, 0}, {0.036F, 0}, {0.05F, 0.052F}}, 12, 1).paint(lilac));
    // Each pleat runs along the slope of the case, between nearly the same two points as the
    // lathe's outline, so a change to one needs the other.
    muffin.add(rod({0.036F, 0.002F, 0}, {0.05F, 0.052F, 0}, 0.004F, 0, 3).paint(lilac.lighter()).around(12));
    muffin.add(ball({0.06F, 0.04F, 0.06F}).gradient(oak, butter.mixed(oak, 0.5F)).at(0, 0.064F, 0));
    muffin.add(ball(0.009F, 5).paint(denim).at(0.038F, 0.093F, 0).around(5));
    muffin.add(ball(0.013F, 6).paint(coral.glossy()).at(0, 0.108F, 0));
    return muffin;
}

MODEL("needs/tray") {
    Model tray;
    tray.add(box(0.42F, 0.018F, 0.2F, 0.008F).paint(blush));
    tray.add(puck(0.075F, 0.01F, 0.004F).paint(white).at(0.11F, 0.016F, 0).pairX());
    // Both spots lie on top of the white discs: 0.016 + 0.01 = 0.026.
    tray.spot("Drink", {0.11F, 0.026F, 0});
    tray.spot("Snack", {-0.11F, 0.026F, 0});
    return tray;
}

}  // namespace bake
