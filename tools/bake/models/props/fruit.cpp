// An apple for her, whole and then in slices, and the knife that cuts it.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint skin{0xf0636e, 0.5F};
constexpr Paint flesh{0xfff1cf, 0.2F};

// One wedge, lying on its skin, its point towards the origin.
Mesh wedge(float length) {
    Mesh peel = ball({0.018F, 0.014F, length * 0.5F}, 8).paint(skin).at(0, 0.012F, 0);
    peel.add(ball({0.016F, 0.012F, length * 0.48F}, 8).paint(flesh).at(0, 0.017F, 0));
    peel.add(ball({0.004F, 0.002F, 0.003F}, 4).paint(walnut).at(0, 0.03F, -length * 0.12F));
    return peel.at(0, 0, length * 0.55F);
}

}  // namespace

MODEL("props/apple") {
    Model apple;
    apple.add(lathe({{0, 0.006F}, {0.03F, 0.004F}, {0.052F, 0.03F}, {0.05F, 0.07F}, {0.028F, 0.094F}, {0, 0.086F}}, 14)
                  .gradient(skin, coral.glossy(0.5F)));
    apple.add(rod({0, 0.084F, 0}, {0.004F, 0.112F, 0}, 0.0035F, 0, 5).paint(walnut));
    apple.add(ball({0.02F, 0.003F, 0.01F}, 6).paint(darkLeaf).turnZ(-20).at(-0.016F, 0.104F, 0));
    return apple;
}

// Six slices fanned in a little heap, as on a board or a plate.
MODEL("props/apple_slices") {
    Model slices;
    for (int i = 0; i < 6; ++i) slices.add(wedge(0.07F).turnY(float(i) * 60 + 15).at(0, float(i % 2) * 0.006F, 0));
    return slices;
}

MODEL("props/kitchen_knife") {
    Model knife;
    knife.add(box(0.024F, 0.022F, 0.1F, 0.01F).paint(coral.glossy()).at(0, -0.011F, -0.03F));
    knife.add(ball(0.006F, 6).paint(brass).at(0, 0.001F, -0.005F).repeat(2, {0, 0, -0.045F}));
    knife.add(slab({{-0.004F, 0}, {0.004F, 0}, {0.004F, 0.15F}, {-0.02F, 0.11F}, {-0.024F, 0.02F}}, 0.003F, 0.001F)
                  .paint(steel.glossy())
                  .turnX(90)
                  .turnZ(90)
                  .at(0, 0, 0.02F));
    return knife;
}

}  // namespace bake
