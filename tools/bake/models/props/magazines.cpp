// Something light to read: a glossy magazine about babies, lying shut or held open.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

// Lies flat, the top of its cover towards +z.
MODEL("props/magazine") {
    Model magazine;
    magazine.add(box(0.25F, 0.014F, 0.32F, 0.004F).paint(white).at(0, 0, 0));
    magazine.add(box(0.252F, 0.004F, 0.322F, 0.002F).paint(coral).at(0, 0.012F, 0));
    magazine.add(
        panel(0.24F, 0.31F).turnY(180).turnX(90).at(0, 0.0165F, 0).paint(white).picture("papers/magazine_cover"));
    magazine.add(rod({-0.126F, 0.008F, -0.16F}, {-0.126F, 0.008F, 0.16F}, 0.0085F).paint(coral.darker(0.1F)));
    return magazine;
}

// Held open by its edges, centred on its spine, the spread towards -z (the reader) and the cover towards +z.
MODEL("props/open_magazine") {
    Model magazine;
    for (const float side : {-1.F, 1.F}) {  // as the reader sees it: -1 the left page, +1 the right
        const float bend = 14 * side;
        magazine.add(
            box(0.25F, 0.32F, 0.006F, 0.002F).paint(coral.glossy(0.3F)).at(0.125F * side, -0.16F, 0).turnY(bend));
        magazine.add(box(0.24F, 0.31F, 0.006F, 0.002F).paint(white).at(0.122F * side, -0.155F, -0.005F).turnY(bend));
        magazine.add(panel(0.232F, 0.3F)
                         .turnY(180)
                         .paint(white)
                         .picture(side < 0 ? "papers/magazine_left" : "papers/magazine_right")
                         .at(0.122F * side, 0, -0.0095F)
                         .turnY(bend));
    }
    // Open, the front cover is the outside of the right page.
    magazine.add(panel(0.24F, 0.31F).paint(white).picture("papers/magazine_cover").at(0.125F, 0, 0.0035F).turnY(14));
    return magazine;
}

}  // namespace bake
