// What lies about the lounge and the study after a busy day, and goes back in its place.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

// The piping follows the middle of the cushion: radius 0.23 is half its 0.46 width and y = 0.08 is
// half its 0.16 height. The button is centred on the top, so half of it sinks in. A new cushion
// size needs these numbers changed by hand.
Model scatterCushion(Paint cover, Paint piping, const char* pattern) {
    Model pillow(::bake::cushion(0.46F, 0.16F, 0.46F).paint(cover).pattern(pattern, 0.11F));
    pillow.add(ring(0.23F, 0.012F, 0, 24, 5).scale(1, 1, 1).paint(piping).at(0, 0.08F, 0));
    pillow.add(ball({0.03F, 0.012F, 0.03F}, 8).paint(piping).at(0, 0.16F, 0));
    return pillow;
}

}  // namespace

MODEL("props/cushion_coral") { return scatterCushion(coral, cream, "patterns/hearts"); }
MODEL("props/cushion_mint") { return scatterCushion(mint, butter, "patterns/dots"); }

// Folded in three, with a fringe at each end.
MODEL("props/folded_throw") {
    Model throwRug(box(0.42F, 0.07F, 0.3F, 0.03F).paint(lilac).pattern("patterns/checks", 0.08F));
    throwRug.add(box(0.4F, 0.012F, 0.28F, 0.005F).paint(lilac.lighter()).at(0, 0.064F, 0));
    // Nine strands 0.045 apart span 0.36, so starting at x = -0.18 centres the row. The copy for
    // the other end is made last, after the row has been moved out to z = 0.15.
    throwRug.add(rod({0, 0.005F, 0}, {0, 0.005F, 0.045F}, 0.005F, 0, 4)
                     .paint(cream)
                     .repeat(9, {0.045F, 0, 0})
                     .at(-0.18F, 0.03F, 0.15F)
                     .pairZ());
    return throwRug;
}

MODEL("props/mug") {
    // The outline climbs the outside, crosses the rim at y = 0.11 and comes down the inside to a
    // floor at 0.02, which makes the mug hollow with a wall of its own.
    Model mug(
        lathe({{0, 0}, {0.045F, 0}, {0.05F, 0.012F}, {0.05F, 0.11F}, {0.044F, 0.11F}, {0.042F, 0.02F}, {0, 0.02F}}, 18,
              1)
            .paint(butter.glossy()));
    mug.add(ring(0.049F, 0.006F, 0.012F, 18, 4).paint(coral).at(0, 0.085F, 0));
    mug.add(tube({{0.05F, 0.09F, 0}, {0.085F, 0.085F, 0}, {0.085F, 0.035F, 0}, {0.05F, 0.03F, 0}}, {0.009F}, 6, 8)
                .paint(butter.glossy()));
    // The drink stands 2 cm below the rim. Its radius stays under that of the inner wall, about
    // 0.0436 at this height, so it does not cut through the mug.
    mug.add(disc(0.041F, 16).paint(walnut.glossy(0.6F)).at(0, 0.09F, 0));
    return mug;
}

MODEL("props/remote") {
    Model remote(box(0.07F, 0.028F, 0.22F, 0.013F).paint(lilac.darker(0.2F)));
    remote.add(puck(0.012F, 0.01F, 0.003F, 10).paint(coral).at(0, 0.03F, 0.07F));
    // The second repeat copies the whole row of three, which gives nine buttons: x = -0.02, 0 and
    // 0.02, with z = 0.02, -0.01 and -0.04.
    remote.add(puck(0.008F, 0.008F, 0.003F, 8)
                   .paint(cream)
                   .repeat(3, {0.02F, 0, 0})
                   .repeat(3, {0, 0, -0.03F})
                   .at(-0.02F, 0.028F, 0.02F));
    return remote;
}

MODEL("props/picture_book") {
    Model book(box(0.22F, 0.035F, 0.26F, 0.008F).paint(teal));
    // Shifted by 0.01, the pages reach x = 0.1125, past the cover's 0.11, and so show white at the
    // edge away from the spine.
    book.add(box(0.205F, 0.03F, 0.25F, 0.004F).paint(white).at(0.01F, 0.0025F, 0));
    book.add(slab(starOutline(0.045F), 0.004F, 0.001F).paint(butter).turnX(-90).at(0, 0.036F, 0.02F));
    book.add(rod({-0.112F, 0.018F, -0.13F}, {-0.112F, 0.018F, 0.13F}, 0.018F, 0, 8).paint(coral));
    return book;
}

// The desk.

MODEL("props/pencil_pot") {
    Model pot(lathe({{0, 0}, {0.045F, 0}, {0.048F, 0.11F}, {0.042F, 0.11F}, {0.04F, 0.01F}, {0, 0.01F}}, 14, 1)
                  .paint(teal.glossy(0.3F))
                  .pattern("patterns/stripes", 0.05F));
    const Paint leads[] = {coral, butter, sky, lilac};
    // Each pencil takes one entry of `leads`, so the count here must not pass the number of
    // colours.
    for (int pencil = 0; pencil < 4; ++pencil) {
        const float angle = float(pencil) * 1.6F;
        const vec3 foot{0.018F * std::cos(angle), 0.02F, 0.018F * std::sin(angle)};
        // The tip keeps the angle of its foot but lies 0.035 further out, at radius 0.053, so the
        // pencils lean apart. Odd ones stand 0.015 taller.
        const vec3 tip =
            foot + vec3(0.035F * std::cos(angle), 0.16F + 0.015F * float(pencil % 2), 0.035F * std::sin(angle));
        pot.add(rod(foot, tip, 0.006F, 0.005F, 6).paint(leads[pencil]));
        pot.add(ball(0.006F, 5).paint(cream).at(tip));
    }
    return pot;
}

MODEL("props/notebook") {
    Model notebook(box(0.2F, 0.02F, 0.27F, 0.006F).paint(coral));
    notebook.add(box(0.188F, 0.016F, 0.262F, 0.003F).paint(white).at(0.006F, 0.002F, 0));
    notebook.add(
        ring(0.011F, 0.003F, 0, 10, 4).turnZ(90).paint(steel).repeat(7, {0, 0, 0.035F}).at(-0.1F, 0.01F, -0.105F));
    notebook.add(box(0.1F, 0.003F, 0.05F, 0.002F).paint(cream).at(0.02F, 0.021F, 0.06F));
    return notebook;
}

MODEL("props/stapler") {
    Model stapler(box(0.06F, 0.025F, 0.17F, 0.01F).paint(cream));
    // Turning by -4 lifts the front end, towards +z, by nearly 6 mm and leaves the arm low at the
    // back.
    stapler.add(box(0.055F, 0.035F, 0.16F, 0.016F).paint(mint.darker(0.15F)).turnX(-4).at(0, 0.022F, 0.005F));
    stapler.add(puck(0.012F, 0.05F, 0.004F, 8).turnZ(90).paint(steel).at(0, 0.03F, -0.07F));
    return stapler;
}

MODEL("props/photo_frame") {
    Model frame(box(0.2F, 0.16F, 0.025F, 0.01F).paint(teal));
    frame.add(box(0.16F, 0.12F, 0.01F, 0.003F).gradient(sky.lighter(), sky).at(0, 0.02F, 0.012F));
    frame.add(slab(heartOutline(0.05F), 0.004F, 0.001F).paint(coral).at(0, 0.085F, 0.018F));
    frame.add(ball({0.025F, 0.03F, 0.004F}, 8).paint(butter).at(0.045F, 0.06F, 0.018F));
    frame.add(ball({0.025F, 0.03F, 0.004F}, 8).paint(walnut).at(-0.045F, 0.06F, 0.018F));
    frame.add(rod({0, 0.02F, -0.012F}, {0, 0, -0.06F}, 0.006F, 0, 4).paint(teal.darker()));
    return frame;
}

MODEL("props/sticky_notes") {
    Model pad(box(0.09F, 0.03F, 0.09F, 0.004F).paint(butter));
    pad.add(box(0.09F, 0.004F, 0.09F, 0.002F).paint(blush).turnY(12).at(0, 0.03F, 0));
    // The lines take the same 12 degrees as the sheet beneath them; change both together.
    pad.add(box(0.05F, 0.002F, 0.006F, 0.001F).paint(coral).repeat(2, {0, 0, 0.02F}).turnY(12).at(0, 0.035F, -0.01F));
    return pad;
}

}  // namespace bake
