/*
 * Builds the shared undercarriages, drawer fronts and screens of the hospital's furniture, each
 * finished in its own paint so that a caller has just to place it.
 */
#include "bake/models/clinic/parts.h"

namespace bake {

using namespace palette;

Mesh wheeledBase(float radius, float columnHeight) {
    Mesh spoke = tube({{0, 0.1F, 0}, {0, 0.055F, radius}}, {0.022F, 0.015F}, 5, 1).paint(white);
    // Spoke and castor are made once along +z and then repeated; the column joins after that, so
    // there is one of it.
    spoke.add(ball(0.03F, 6).paint(lilac.darker(0.3F)).at(0, 0.03F, radius));
    return spoke.around(5).add(rod({0, 0.07F, 0}, {0, columnHeight, 0}, 0.026F, 0.014F, 6).paint(steel));
}

Mesh castors(float x, float z) {
    Mesh wheel = ball({0.025F, 0.05F, 0.05F}, 7).paint(lilac.darker(0.3F)).at(x, 0.05F, z);
    // Mirrored in x and then in z, one castor becomes four. The stems reach 0.14, so they sink
    // 0.04 into whatever rests at 0.1.
    return wheel.add(tube({{x, 0.06F, z}, {x, 0.14F, z}}, {0.016F}, 5, 1).paint(steel)).pairX().pairZ();
}

Mesh drawerFront(float width, float height, Paint colour) {
    return plaque(width, height, 0.025F, 0.02F)
        .paint(colour)
        .add(rod({-0.06F, 0, 0.022F}, {0.06F, 0, 0.022F}, 0.012F, 0, 5).paint(brass));
}

Model screen(float width, float height, const std::string& picture) {
    Model monitor(plaque(width + 0.05F, height + 0.05F, 0.04F, 0.03F).paint(white.glossy(0.3F).glowing(0.2F)));
    return monitor.add(panel(width, height).paint(white.glowing()).picture(picture).at(0, 0, 0.022F));
}

}  // namespace bake
