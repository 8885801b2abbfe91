// For scrubbing the oven: a sponge with a scouring side, and the grime that it takes off.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

MODEL("props/sponge") {
    Model sponge(box(0.12F, 0.035F, 0.08F, 0.012F).paint(butter).at(0, 0.012F, 0));
    sponge.add(box(0.118F, 0.014F, 0.078F, 0.005F).paint(darkLeaf).at(0, 0, 0));
    for (int k = 0; k < 5; ++k)
        sponge.add(ball(0.005F + 0.003F * scatter(k), 5)
                       .paint(butter.darker(0.2F))
                       .at(-0.04F + 0.02F * float(k), 0.047F, -0.02F + 0.04F * scatter(k + 7)));
    return sponge;
}

// A sheet that lies over a surface and carries the grime as a picture of its own: rubbed out, the surface shows.
MODEL("props/oven_grime") {
    Mesh film = panel(0.56F, 0.4F, 0.05F).paint(white).named("grime");
    film.material.transparent = true;
    film.material.twoSided = true;
    Model grime(film);
    grime.occluded = true;
    return grime;
}

}  // namespace bake
