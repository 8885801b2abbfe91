/*
 * Builds a white picket fence of a chosen width as one mesh: a flat five-cornered picket is
 * repeated along x and joined by two rails.
 */
#include "bake/buildings/furnishing.h"

namespace bake {
using namespace palette;

// Only ever seen from the windows, so its pickets are flat.
FURNISHING("furniture/fence") {
    const float width = with.number("width", 3);
    // A width of 3 gives 9 gaps of 0.333 and so 10 pickets, one at each end. The width must be at
    // least 0.32, or the step divides by zero.
    const int pickets = int(width / 0.32F);
    Mesh picket;
    for (const vec2 corner : {vec2(-0.08, 0), vec2(0.08, 0), vec2(0.08, 0.85), vec2(0, 1), vec2(-0.08, 0.85)})
        picket.vertices.push_back({.position = {corner, 0}, .normal = axisForward});
    picket.indices = {0, 1, 2, 0, 2, 4, 2, 3, 4};
    Mesh fence = picket.repeat(pickets + 1, {width / float(pickets), 0, 0}).at(-width / 2, 0, 0);
    fence.add(panel(width, 0.08, 4).repeat(2, {0, 0.4, 0}).at(0, 0.25, 0)).paint(white.glowing(0.7));
    fence.material.twoSided = true;
    Model model(fence);
    model.occluded = true;
    return model;
}

}  // namespace bake
