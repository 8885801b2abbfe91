// What shows the player where to go. All of it is self-lit, so it reads in any room.
#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

MODEL("markers/ring") {
    Model marker;
    marker.occluded = true;
    marker.add(ring(0.44F, 0.03F, 0.012F, 36).paint(0xffd25a, 0, 1).at(0, 0.03F, 0));
    marker.add(ring(0.35F, 0.012F, 0.008F, 36, 4).paint(0xffffff, 0, 1).at(0, 0.03F, 0));
    marker.add(slab(heartOutline(0.11F, 12), 0.012F).paint(0xf5818a, 0, 1).turnX(-90).at(0, 0.03F, 0.56F).around(8));
    marker.add(disc(0.43F, 36).paint(0xffe9a8, 0, 1).glass(0.5F).at(0, 0.026F, 0));
    return marker;
}

MODEL("markers/heart") {
    Model marker(slab(heartOutline(0.3F, 32), 0.1F, 0.04F).gradient({0xf0607a, 0.8F, 0.4F}, {0xff9fa8, 0.8F, 0.4F}));
    marker.add(ball({0.028F, 0.018F, 0.006F}, 8).paint(0xffffff, 0, 1).turnZ(-35).at(0.075F, 0.06F, 0.05F).around(2));
    marker.occluded = true;
    return marker;
}

}  // namespace bake
