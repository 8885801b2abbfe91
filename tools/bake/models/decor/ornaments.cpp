// The small things that stand on shelves and tables.
#include "bake/models/decor/parts.h"

namespace bake {

using namespace palette;

// The row works out its number of books by dividing the width by this same 0.042, so five asked
// for are five made.
FURNISHING("decor/books") { return Model(bookRow(0.042F * float(with.count(5)), 0)); }

FURNISHING("decor/book_pile") {
    Model pile;
    const int count = with.count(3);
    for (int k = 0; k < count; ++k) {
        Mesh book = box(0.22F, 0.036F, 0.16F, 0.008F).paint(accent(k + 1));
        // A cream strip 0.001 in front of the cover's face at z = 0.08 stands for the pages.
        book.add(panel(0.2F, 0.022F).paint(cream).at(0, 0.018F, 0.081F));
        // Each book lies exactly one thickness, 0.036, above the last, turned by up to 20 degrees
        // either way as scatter goes from 0 to 1.
        pile.add(book.turnY(40 * scatter(k) - 20).at(0, 0.036F * float(k), 0));
    }
    return pile;
}

FURNISHING("decor/magazines") {
    const std::vector<std::string> covers{"art/tulips", "art/hills", "art/mother"};
    Model fan;
    const int count = with.count(3);
    for (int k = 0; k < count; ++k) {
        Mesh magazine = box(0.19F, 0.008F, 0.25F, 0.003F).paint(accent(k));
        // The panel is made upright and laid on its back, 0.001 above the magazine's 0.008. The
        // remainder lets covers repeat when more than three are asked for.
        Mesh cover =
            panel(0.16F, 0.17F).picture(covers[std::size_t(k) % covers.size()]).turnX(-90).at(0, 0.009F, 0.025F);
        // Both parts go through the same moves, or the cover would slide off. The shift of 0.03
        // before the turn makes each swing about a point off its centre: turns of -30, 2 and 34
        // degrees, each 0.009 higher than the last.
        for (Mesh* part : {&magazine, &cover})
            fan.add(part->at(0.03F, 0.009F * float(k), 0).turnY(float(k) * 32 - 30).at(0.05F * float(k) - 0.07F, 0, 0));
    }
    return fan;
}

FURNISHING("decor/mug") {
    // The profile climbs the outside, crosses the lip and comes back down inside to 0.07. The
    // drink at 0.072 covers the opening, so no deeper inside is needed.
    Mesh mug = lathe({{0.032F, 0}, {0.044F, 0.03F}, {0.044F, 0.085F}, {0.036F, 0.085F}, {0.035F, 0.07F}}, 10, 1);
    mug.add(ring(0.025F, 0.007F, 0, 8, 4).turnX(90).at(0.052F, 0.045F, 0)).paint(with.colour(coral).glossy(0.3F));
    return Model(mug.add(disc(0.037F, 10).paint(walnut).at(0, 0.072F, 0)));
}

FURNISHING("decor/jar") {
    Model jar(puck(0.055F, 0.13F, 0.015F, 10).paint(with.colour(mint).glossy(0.3F)));
    return jar.add(puck(0.058F, 0.022F, 0.007F, 10).paint(oak).at(0, 0.128F, 0))
        .add(ball(0.014F, 6).paint(walnut).at(0, 0.16F, 0));
}

FURNISHING("decor/teddy") {
    Mesh limbs = ball(0.027F, 7).at(0.055F, 0.265F, 0).add(ball({0.032F, 0.032F, 0.055F}, 7).at(0.055F, 0.032F, 0.06F));
    // Mirroring here doubles the ear, leg and arm gathered so far. Body and head have to be added
    // after it, or they would be doubled too.
    limbs.add(ball({0.026F, 0.048F, 0.028F}, 7).turnZ(30).at(0.078F, 0.105F, 0.02F)).pairX();
    limbs.add(ball({0.075F, 0.085F, 0.065F}, 9).at(0, 0.08F, 0))
        .add(ball({0.075F, 0.066F, 0.065F}, 11).at(0, 0.21F, 0.005F));
    Model teddy(limbs.paint(with.colour(0xe2ac74).glowing(0.15F)));
    teddy.add(ball({0.03F, 0.023F, 0.02F}, 7).paint(cream).at(0, 0.195F, 0.062F));
    // The eyes are mirrored before the nose joins them, so there is one nose.
    teddy.add(ball(0.0075F, 5).at(0.03F, 0.225F, 0.062F).pairX().add(ball(0.009F, 5).at(0, 0.204F, 0.08F)).paint(plum));
    return teddy.add(ball({0.022F, 0.014F, 0.01F}, 5).paint(coral).at(0.02F, 0.148F, 0.052F).pairX());
}

FURNISHING("decor/blocks") {
    // The dot is on the +z face alone, which is why the blocks are turned by no more than 20
    // degrees.
    const auto block = [](Paint colour) {
        return box(0.09F, 0.09F, 0.09F, 0.012F)
            .paint(colour)
            .add(disc(0.025F, 10).paint(white).turnX(90).at(0, 0.045F, 0.046F));
    };
    Model blocks(block(with.colour(coral)).at(-0.055F, 0, 0));
    return blocks.add(block(sky).turnY(20).at(0.055F, 0, 0.02F)).add(block(mint).turnY(-15).at(0, 0.09F, 0));
}

FURNISHING("decor/cushion") {
    // Turned by 72 degrees, the cushion stands almost upright, as if propped against something
    // behind it.
    Mesh pillow = cushion(0.36F, 0.13F, 0.36F, 14).paint(with.colour(blush)).turnX(72).at(0, 0.16F, -0.06F);
    return Model(pillow.pattern("patterns/dots", 0.12F));
}

FURNISHING("decor/bin") {
    Model bin(lathe({{0.11F, 0}, {0.13F, 0.15F}, {0.135F, 0.32F}}, 12, 1).paint(with.colour(mint).glossy(0.3F)));
    bin.add(ball({0.142F, 0.05F, 0.142F}).paint(white).at(0, 0.32F, 0));
    return bin.add(ball({0.04F, 0.012F, 0.04F}, 6).paint(steel).at(0, 0.025F, 0.13F)).solid();
}

FURNISHING("decor/photo") {
    // Lifting before turning puts the hinge at the lower edge, so the frame leans back without
    // leaving the table. The picture takes the same two steps to stay parallel, and the strut
    // meets the frame's back near y = 0.15.
    Model photo(plaque(0.17F, 0.2F, 0.02F, 0.02F).paint(with.colour(white)).at(0, 0.1F, 0).turnX(-10));
    photo.add(panel(0.13F, 0.16F).picture("art/heart").at(0, 0.1F, 0.012F).turnX(-10));
    return photo.add(rod({0, 0, -0.09F}, {0, 0.15F, -0.03F}, 0.007F, 0, 4).paint(oak));
}

}  // namespace bake
