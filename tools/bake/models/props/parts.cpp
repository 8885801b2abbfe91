/*
 * Builds the tray from its floor upwards, placing walls and handles from the given width and
 * depth, while the caller alone decides where the heart goes, height included.
 */
#include "bake/models/props/parts.h"

namespace bake {

using namespace palette;

Model servingTray(float width, float depth, vec3 heart) {
    Model tray;
    tray.add(box(width, 0.018F, depth, 0.008F).paint(oak));
    tray.add(box(width - 0.06F, 0.004F, depth - 0.06F, 0.002F).paint(cream).at(0, 0.018F, 0));
    // The walls are 0.018 thick, so their centres lie 0.009 inside the edge and their outer faces
    // end flush with the floor.
    const float wallX = width / 2 - 0.009F, wallZ = depth / 2 - 0.009F, handleX = width / 2 - 0.01F;
    const float grip = depth * 0.183F;  // a handle spans a third of its end
    for (const float side : {-1.F, 1.F}) {
        tray.add(box(width, 0.045F, 0.018F, 0.008F).paint(walnut.lighter()).at(0, 0.012F, side * wallZ));
        tray.add(box(0.018F, 0.045F, depth, 0.008F).paint(walnut.lighter()).at(side * wallX, 0.012F, 0));
        tray.add(
            tube({{side * handleX, 0.05F, -grip}, {side * (handleX + 0.03F), 0.07F, 0}, {side * handleX, 0.05F, grip}},
                 {0.009F}, 6, 8)
                .paint(coral));
    }
    tray.add(slab(heartOutline(0.05F), 0.003F).turnX(-90).paint(blush).at(heart));
    return tray;
}

}  // namespace bake
