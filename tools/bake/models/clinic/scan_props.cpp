#include "bake/kit/kit.h"

namespace bake {

using namespace palette;

// Held by its middle, with its head downwards; its cable rises from the top, arcs away behind and falls to the floor.
MODEL("clinic/probe") {
    Model probe(
        lathe({{0.02F, -0.07F}, {0.019F, -0.02F}, {0.022F, 0.03F}, {0.008F, 0.075F}}, 10).paint(white.glossy()));
    probe.add(ball({0.05F, 0.032F, 0.026F}).paint(lilac.glossy()).at(0, -0.075F, 0));
    return probe.add(tube({{0, 0.07F, 0},
                           {0, 0.11F, -0.02F},
                           {0, 0.13F, -0.1F},
                           {0, 0.09F, -0.26F},
                           {0, 0, -0.42F},
                           {0, -0.15F, -0.5F},
                           {0, -0.45F, -0.56F},
                           {0, -0.8F, -0.58F}},
                          {0.006F}, 5, 12)
                         .paint(lilac));
}

// Hers, left beside the bed.
MODEL("clinic/shoes") {
    Mesh shoe = ball({0.046F, 0.036F, 0.07F})
                    .at(0, 0.036F, 0.035F)
                    .add(ring(0.034F, 0.011F, 0.028F, 12).scale(1, 1, 1.4F).at(0, 0.04F, -0.035F));
    shoe.paint(0xe0707c, 0.25F).add(ball({0.048F, 0.014F, 0.1F}).paint(cream).at(0, 0.014F, 0.008F));
    return Model(shoe.turnY(8).at(0.06F, 0, 0).pairX());
}

// Lies over the scanner's screen while the video plays.
MODEL("clinic/scan_picture") { return Model(panel(0.64F, 0.48F).picture("art/scan").shaded(Shading::unlit)); }

}  // namespace bake
