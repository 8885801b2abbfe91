// The yoga disc and its case, for the television in the lounge.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// Lies flat, label up. Its picture is a frame of the workout itself.
MODEL("props/yoga_disc") {
    Model disc(puck(0.075F, 0.004F, 0.0015F, 28).paint(steel.glossy(0.8F)));
    disc.add(bake::disc(0.066F, 28).paint(white).picture("art/yoga").at(0, 0.0042F, 0));
    disc.add(ring(0.019F, 0.004F, 0.0006F, 18, 4).paint(lilac).at(0, 0.0045F, 0));
    disc.add(bake::disc(0.012F, 14).paint(cream).at(0, 0.0048F, 0));
    return disc;
}

// The case lies open on the table, the disc in its right half; this is the case alone.
MODEL("props/disc_case") {
    Model disc_case;
    for (const float side : {-1.F, 1.F})
        disc_case.add(box(0.17F, 0.012F, 0.2F, 0.004F).paint(side < 0 ? mint : white).at(0.088F * side, 0, 0));
    disc_case.add(rod({0, 0.006F, -0.1F}, {0, 0.006F, 0.1F}, 0.007F).paint(teal));
    disc_case.add(ring(0.05F, 0.006F, 0.002F, 18, 4).paint(mint).at(0.088F, 0.013F, 0));
    disc_case.add(panel(0.15F, 0.18F).turnY(180).turnX(90).at(-0.088F, 0.0125F, 0).paint(white).picture("art/yoga"));
    return disc_case;
}

// What the television shows while a disc plays: a picture as big as its screen, lit by itself.
MODEL("props/screen_picture") { return Model(panel(1.38F, 0.776F).picture("art/yoga").shaded(Shading::unlit)); }

}  // namespace bake
