// A salad from scratch: a carrot and a beet root, whole and chopped. Their bowl is the salad bowl, empty.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint carrotOrange{0xff9a3c, 0.35F}, carrotCore{0xffc072, 0.3F};
constexpr Paint beetSkin{0xb8336a, 0.45F}, beetFlesh{0xd94f86, 0.5F}, beetStalk{0xe0608f, 0.3F};

// Each leaf grows up from the origin, leans, and is then turned to its place in the circle: 5
// leaves stand 72 degrees apart before the scatter. The tuft points along +y, so callers turn and
// place it.
Mesh leafTuft(int leaves, float length, Paint stalk, Paint leafPaint) {
    Mesh tuft;
    for (int k = 0; k < leaves; ++k) {
        const float lean = 18 + 14 * scatter(k + 3);
        Mesh leafy = rod({0, 0, 0}, {0, length, 0}, 0.003F, 0.002F, 4).paint(stalk);
        leafy.add(ball({0.012F, length * 0.28F, 0.004F}, 6).paint(leafPaint).at(0, length * 0.8F, 0));
        tuft.add(leafy.turnX(lean).turnY(float(k) * 360 / float(leaves) + 20 * scatter(k)));
    }
    return tuft;
}

}  // namespace

// Lying along z with its leaves towards -z.
MODEL("props/carrot") {
    Mesh root =
        lathe({{0, -0.13F}, {0.008F, -0.11F}, {0.016F, -0.04F}, {0.021F, 0.06F}, {0.02F, 0.1F}, {0, 0.105F}}, 10, 2)
            .paint(carrotOrange);
    for (int k = 0; k < 5; ++k)
        root.add(ring(0.019F - 0.003F * float(k), 0.0015F, 0, 10, 3)
                     .paint(carrotOrange.darker(0.1F))
                     .at(0, 0.07F - 0.04F * float(k), 0));
    // The root was shaped along y with its thin tip at -0.13. This turn sends +y to -z, which
    // points the tip at +z and puts the thick end at z = -0.105, where the leaves start. Raised by
    // its largest radius, 0.021, it rests on y = 0.
    Model carrot(root.turnX(-90).at(0, 0.021F, 0));
    carrot.add(leafTuft(5, 0.07F, darkLeaf, leaf).turnX(-90).at(0, 0.021F, -0.105F));
    return carrot;
}

MODEL("props/beet_root") {
    Mesh bulb = ball({0.045F, 0.042F, 0.045F}, 12).paint(beetSkin).at(0, 0.043F, 0);
    // The tail is made hanging down and then swung forward, so that it ends in front of the bulb
    // at about y = 0.03 and not below the ground.
    bulb.add(
        rod({0, 0.01F, 0}, {0.006F, -0.03F, 0.02F}, 0.006F, 0.001F, 5).paint(beetSkin).turnX(-70).at(0, 0.02F, 0.03F));
    Model beet(bulb);
    beet.add(leafTuft(4, 0.08F, beetStalk, darkLeaf).at(0, 0.08F, 0));
    return beet;
}

// Coins of carrot in a little heap, as on a board or in a bowl.
MODEL("props/carrot_pieces") {
    Model pieces;
    for (int k = 0; k < 14; ++k) {
        Mesh coin = puck(0.018F, 0.007F, 0.002F, 10).paint(carrotOrange);
        coin.add(disc(0.009F, 8).paint(carrotCore).at(0, 0.0072F, 0));
        // Eight coins, 45 degrees apart, make the outer ring; the other six, 60 apart, lie higher
        // and further in. The limit of 8 recurs below and must agree in each place.
        const float ring = k < 8 ? 0.04F : 0.018F;
        pieces.add(coin.turnX(-25 + 50 * scatter(k))
                       .turnZ(-20 + 40 * scatter(k + 30))
                       .at(ring, 0.006F + (k < 8 ? 0 : 0.01F), 0)
                       .turnY(float(k) * (k < 8 ? 45.F : 60.F) + 20 * scatter(k + 60)));
    }
    return pieces;
}

// Fine cubes of beet root in a heap.
MODEL("props/beet_pieces") {
    Model pieces;
    for (int k = 0; k < 16; ++k) {
        const float ring = k < 9 ? 0.038F : 0.016F;
        // The last turn about y comes after the move, so it swings the cube around the heap,
        // whereas the first only twists it where it stands.
        pieces.add(box(0.016F, 0.016F, 0.016F, 0.004F, 1)
                       .paint(k % 3 ? beetFlesh : beetSkin)
                       .turnY(40 * scatter(k + 5))
                       .turnX(30 * scatter(k + 9))
                       .at(ring, 0.002F + (k < 9 ? 0 : 0.013F), 0)
                       .turnY(float(k) * (k < 9 ? 40.F : 72.F) + 15 * scatter(k)));
    }
    return pieces;
}

}  // namespace bake
