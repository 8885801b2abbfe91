// Bottles that levels fill and drink from.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// Her own bottle, slim enough for her hand to close round: the water rises in `Water` from the bottom, and `Cap` comes
// off to fill it.
MODEL("props/water_bottle") {
    Model bottle;
    bottle.part("Water").add(lathe({{0, 0.012F}, {0.036F, 0.016F}, {0.039F, 0.09F}, {0.034F, 0.14F}, {0, 0.145F}}, 12)
                                 .paint(0x58b6ee, 0.8F, 0.25F));
    bottle.add(lathe({{0.04F, 0.01F}, {0.045F, 0.04F}, {0.044F, 0.13F}, {0.028F, 0.18F}, {0.024F, 0.2F}}, 12)
                   .paint(sky.lighter().glossy(0.9F))
                   .glass(0.4F));
    bottle.add(puck(0.045F, 0.018F, 0.006F, 12).paint(white));
    bottle.add(ring(0.045F, 0.003F, 0.018F, 12, 4).paint(white).at(0, 0.08F, 0));
    bottle.add(slab(heartOutline(0.027F, 12), 0.004F, 0.001F).paint(coral).at(0, 0.08F, 0.048F).pairZ());
    bottle.add(ring(0.026F, 0.004F, 0.006F, 12, 4).paint(white).at(0, 0.19F, 0));
    bottle.part("Cap").add(puck(0.029F, 0.028F, 0.008F, 12).paint(coral.glossy()).at(0, 0.195F, 0));
    return bottle;
}

}  // namespace bake
