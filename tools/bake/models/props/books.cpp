// The study shelf's books: one for each colour, with a sign on the spine that tells them apart without the colour.
#include <cmath>

#include "bake/kit/kit.h"

namespace bake {
using namespace palette;
namespace {

constexpr float thickness = 0.085F, height = 0.28F, depth = 0.2F, board = 0.007F;
constexpr float spine = depth / 2;

std::vector<vec2> leafOutline(float length) {
    std::vector<vec2> outline;
    constexpr int steps = 10;
    for (int i = 0; i <= steps; ++i) {
        const float t = float(i) / steps;
        outline.emplace_back(length * 0.32F * std::sin(pi * t), length * (t - 0.5F));
    }
    for (int i = steps - 1; i > 0; --i) outline.emplace_back(-outline[std::size_t(i)].x, outline[std::size_t(i)].y);
    return outline;
}

// Stands on y = 0 with its spine towards +z.
Model book(Paint cover, Paint bands, const std::vector<vec2>& sign) {
    Model book(box(thickness - 2 * board, height - 0.014F, depth - 0.012F, 0.004F).paint(cream).at(0, 0.007F, -0.006F));
    book.add(box(board, height, depth, 0.003F).paint(cover).at((thickness - board) / 2, 0, 0).pairX());
    book.add(box(thickness, height, 0.016F, 0.006F).paint(cover.glossy(0.25F)).at(0, 0, spine - 0.008F));
    for (const float y : {0.035F, height - 0.05F})
        book.add(box(thickness + 0.003F, 0.014F, 0.019F, 0.004F).paint(bands).at(0, y, spine - 0.0085F));
    if (!sign.empty()) book.add(slab(sign, 0.004F, 0.0015F).paint(cream).at(0, height * 0.52F, spine + 0.001F));
    return book.solid();
}

}  // namespace

MODEL("props/book_red") { return book(0xee6f7c, butter, heartOutline(0.046F)); }
MODEL("props/book_blue") { return book(0x6f9ee0, cream, starOutline(0.027F)); }
MODEL("props/book_yellow") { return book(0xf6c24e, coral, roundedRectangle(0.04F, 0.04F, 0.02F)); }
MODEL("props/book_green") { return book(darkLeaf, butter, leafOutline(0.055F)); }
// Where a book may go: its shape alone, for a slot to show.
MODEL("props/book_space") { return book(white, white, {}); }

}  // namespace bake
