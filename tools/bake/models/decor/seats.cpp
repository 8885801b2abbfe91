// Seats, small tables, shelves and rugs.
#include <cmath>

#include "bake/models/decor/parts.h"

namespace bake {
namespace {

using namespace palette;

// Gives a seat its square collider and its "Sit" spot, which is at floor level under the middle.
// It changes the caller's model in place and hands back the same one.
Model& sittable(Model& seat, float halfWidth, float height) {
    seat.collider({-halfWidth, 0, -halfWidth}, {halfWidth, height, halfWidth}).spot("Sit", vec3(0));
    return seat;
}

// Bands of colour inside one another. `outline` gives the edge `inset` metres in, once round as t goes from 0 to 1.
Model bandedRug(Options& with, float smallestRadius, int steps,
                const std::function<vec2(float t, float inset)>& outline) {
    const Paint first = with.colour(coral), second = with.colour(mint, "second");
    const std::vector<Paint> bands{first, cream, first.lighter(0.45F), cream, second, second.lighter(0.55F)};
    // Five bands of at most an eighth of the smallest radius leave at least three eighths for the
    // middle. A rug 1.8 across has bands of 0.075, and its middle starts 0.375 in.
    const float bandWidth = std::min(0.075F, smallestRadius / 8);
    Model rug;
    for (std::size_t k = 0; k < bands.size(); ++k) {
        const bool middle = k + 1 == bands.size();
        // The last band goes on to the full radius, where the outline has shrunk to a point or a
        // line, so the rug has no hole.
        const float from = float(k) * bandWidth, to = middle ? smallestRadius : from + bandWidth;
        Mesh band = grid(steps, middle ? 4 : 1, [&](float u, float v) {
            const vec2 at = outline(u, glm::mix(from, to, v));
            // The outermost band climbs from 0.002 to 0.01 and the rest lie level at 0.01, so the
            // rug has a thin sloping edge and its bands join without a step.
            return vec3(at.x, k == 0 ? 0.002F + 0.008F * v : 0.01F, at.y);
        });
        // Normals are set straight up so that the sloping edge and the collapsed middle are lit
        // like the rest.
        rug.add(band.each([](Vertex& vertex) { vertex.normal = axisUp; })
                    .paint(bands[k])
                    .pattern("patterns/carpet", 0.09F));
    }
    return rug;
}

}  // namespace

FURNISHING("decor/chair") {
    Mesh frame = splayedLegs(0.13F, 0.13F, 0.37F, 0.022F).add(puck(0.21F, 0.035F, 0.014F).at(0, 0.355F, 0));
    // One bent tube makes both uprights and the top rail. It starts and ends at 0.37, inside the
    // seat, which spans 0.355 to 0.39.
    frame.add(tube({{-0.17F, 0.37F, -0.11F},
                    {-0.19F, 0.64F, -0.17F},
                    {-0.12F, 0.8F, -0.21F},
                    {0.12F, 0.8F, -0.21F},
                    {0.19F, 0.64F, -0.17F},
                    {0.17F, 0.37F, -0.11F}},
                   {0.019F}, 6, 15));
    // The three slats stand 0.8 as far apart at the seat as at the rail, so they fan out a little.
    for (const float x : {-0.08F, 0.F, 0.08F})
        frame.add(tube({{x * 0.8F, 0.38F, -0.18F}, {x, 0.81F, -0.21F}}, {0.01F}, 5, 1));
    Model chair(frame.paint(oak).add(puck(0.185F, 0.04F, 0.019F).paint(with.colour(teal)).at(0, 0.383F, 0)));
    return sittable(chair, 0.21F, 0.6F);
}

FURNISHING("decor/armchair") {
    const Paint cloth = with.colour(butter);
    Model chair(splayedLegs(0.27F, 0.2F, 0.15F, 0.028F).paint(oak).at(0, 0, -0.08F));
    chair.add(box(0.66F, 0.18F, 0.58F, 0.03F, 0.4F).paint(cloth.darker(0.06F)).at(0, 0.13F, -0.08F));
    chair.add(box(0.66F, 0.66F, 0.17F, 0.08F, 0.4F).paint(cloth).turnX(-8).at(0, 0.24F, -0.28F));
    chair.add(box(0.14F, 0.42F, 0.6F, 0.065F, 0.5F).paint(cloth).at(0.33F, 0.16F, -0.08F).pairX());
    chair.add(cushion(0.54F, 0.15F, 0.48F, 14).paint(cloth.lighter(0.35F)).at(0, 0.28F, -0.02F));
    // The seat isn't square about its origin, since the back reaches further behind than the front
    // does forwards, so it sets its own collider instead of using the shared helper.
    chair.collider({-0.4F, 0, -0.42F}, {0.4F, 0.7F, 0.22F}).spot("Sit", vec3(0));
    return chair;
}

FURNISHING("decor/stool") {
    // At a height of 0.16 the splayed legs are some 0.117 out on each axis, which is 0.165 from
    // the middle, so the ring of 0.16 meets all four.
    Model stool(splayedLegs(0.1F, 0.1F, 0.37F, 0.022F).add(ring(0.16F, 0.01F, 0, 12, 4).at(0, 0.16F, 0)).paint(oak));
    stool.add(puck(0.18F, 0.07F, 0.03F).paint(with.colour(coral)).at(0, 0.35F, 0));
    return sittable(stool, 0.18F, 0.42F);
}

FURNISHING("decor/pouffe") {
    const Paint cloth = with.colour(lilac);
    Model pouffe(lathe({{0.19F, 0}, {0.255F, 0.12F}, {0.255F, 0.3F}, {0.19F, 0.41F}, {0, 0.415F}}).paint(cloth));
    pouffe.add(ring(0.26F, 0.01F, 0, 16, 4)
                   .at(0, 0.21F, 0)
                   .add(ball({0.03F, 0.012F, 0.03F}, 6).at(0, 0.415F, 0))
                   .paint(cream));
    return sittable(pouffe, 0.24F, 0.42F);
}

FURNISHING("decor/side_table") {
    Model table(splayedLegs(0.15F, 0.15F, 0.44F, 0.024F).add(puck(0.3F, 0.03F, 0.012F, 20).at(0, 0.43F, 0)).paint(oak));
    table.add(puck(0.32F, 0.03F, 0.012F, 20).paint(with.colour(white)).at(0, 0.45F, 0)).solid();
    // The upper disc starts at 0.45 and is 0.03 thick, so 0.48 is its surface.
    table.spot("Top", {0, 0.48F, 0});
    return table;
}

FURNISHING("decor/shelf") {
    const float width = with.number("width", 0.8F);
    Model shelf(box(width, 0.035F, 0.22F, 0.014F, 0.15F).paint(with.colour(oak)));
    // Brackets stay 0.12 in from the ends: for a width of 0.8, at x = 0.28 on either side. The
    // width has to exceed 0.24, or they would cross over.
    const float x = width / 2 - 0.12F;
    shelf.add(tube({{x, -0.13F, -0.1F}, {x, -0.04F, -0.04F}, {x, 0, 0.07F}}, {0.011F}, 5, 4).paint(brass).pairX());
    shelf.spot("Top", {0, 0.035F, 0});
    return shelf.solid();  // at head height, where a camera comes
}

namespace {

// Four shelves; a bare one holds nothing, for a puzzle to fill.
Model bookcase(float width, Paint wood, bool filled) {
    // The inside is what two side boards of 0.04 leave.
    const float inner = width - 0.08F;
    Model bookcase(box(0.04F, 1.5F, 0.32F, 0.014F, 0.8F).paint(wood).at(width / 2 - 0.02F, 0, 0).pairX());
    bookcase.add(box(width + 0.05F, 0.04F, 0.35F, 0.015F, 0.6F).paint(oak).at(0, 1.49F, 0.01F));
    bookcase.add(panel(inner, 1.5F, 0.2F).paint(mint.glowing(0.3F)).at(0, 0.75F, -0.14F));
    for (int level = 0; level < 4; ++level) {
        // The value y is a shelf's upper surface, 0.06, 0.42, 0.78 and 1.14; the board itself
        // hangs below it. The side alternates from level to level, so books and ornaments swap
        // ends.
        const float y = 0.06F + 0.36F * float(level), side = level % 2 ? 1 : -1;
        bookcase.add(box(inner, 0.035F, 0.3F, 0.01F, 0.6F).paint(wood).at(0, y - 0.035F, 0));
        if (!filled) continue;
        // With an inside width of 1, books on the +x side cover -0.065 to 0.485. The gap's centre
        // is at -0.28 and a box there covers -0.445 to -0.115, so the two don't touch.
        bookcase.add(bookRow(inner * 0.55F, level, 0.25F).at(side * inner * 0.21F, y, 0.06F));
        const vec3 gap(-side * inner * 0.28F, y, 0.03F);
        // Level 1 gets the vase and level 3 the cactus; levels 0 and 2 get a coloured box.
        if (level % 2)
            bookcase.merge(model(level == 1 ? "decor/vase" : "decor/cactus"), gap);
        else
            bookcase.add(box(inner * 0.33F, 0.2F, 0.22F, 0.025F).paint(accent(level).lighter()).at(gap));
    }
    // Nobody walks up to the bare one, and its books are taken by touch.
    if (filled) bookcase.solid();
    bookcase.spot("Top", {0, 1.53F, 0});
    return bookcase;
}

}  // namespace

FURNISHING("decor/bookcase") { return bookcase(with.number("width", 1), with.colour(white), true); }

// The study's bookcase with its shelves cleared, where it stands in the house.
MODEL("puzzles/bare_bookcase") { return bookcase(1.5F, white, false); }

FURNISHING("decor/round_rug") {
    const float width = with.number("width", 1.8F);
    // Without a depth the rug is a circle.
    const vec2 half = vec2(width, with.number("depth", width)) / 2.F;
    const float least = std::min(half.x, half.y);
    return bandedRug(with, least, 36, [=](float t, float inset) {
        // The inset is turned into a fraction of the shorter half, so it shrinks the whole outline
        // to a point when it equals that half. On an oval the bands are therefore wider along the
        // long axis: with halves of 0.9 and 0.6, a band of 0.075 becomes 0.1125 there.
        return vec2(std::sin(t * 2 * pi), std::cos(t * 2 * pi)) * half * (1 - inset / least);
    });
}

FURNISHING("decor/rug") {
    const vec2 half = vec2(with.number("width", 2), with.number("depth", 1.4F)) / 2.F;
    // Each quarter takes 7 steps, 3 round the bend and 4 along the side, which makes 28. The
    // branches below rely on this split.
    constexpr int stepsPerCorner = 4, steps = 4 * (stepsPerCorner + 3);
    return bandedRug(with, std::min(half.x, half.y), steps, [=](float t, float inset) {
        const vec2 edge = half - inset;
        // The corner radius shrinks with what is left of the rug, or deep insets would fold the
        // corners over. On the default 2 by 1.4, an inset of 0.7 leaves edges of 0.3 and 0 and a
        // radius of 0: a line.
        const float radius = std::min({0.1F, edge.x, edge.y});
        const auto onCorner = [&](int corner, float part) {
            const float middle = (float(corner) + 0.5F) * pi / 2, angle = (float(corner) + part) * pi / 2;
            // The sign of the corner's middle direction picks the quadrant. Sine and cosine
            // repeat, so corner 4 is corner 0 again and the outline closes.
            return glm::sign(vec2(std::sin(middle), std::cos(middle))) * (edge - radius) +
                   vec2(std::sin(angle), std::cos(angle)) * radius;
        };
        // Rounding turns t back into a whole step, as a plain cast could drop to the step below.
        // At t = 0.5 the step is 14, so corner 2 at its start; at t = 1 it is 28, corner 4.
        const int step = int(std::lround(t * steps)), corner = step / (steps / 4), past = step % (steps / 4);
        constexpr int bend = stepsPerCorner - 1;
        if (past <= bend) return onCorner(corner, float(past) / bend);
        // Steps 4, 5 and 6 lie at 0.25, 0.5 and 0.75 of the straight side; the next corner's first
        // step is its end.
        return glm::mix(onCorner(corner, 1), onCorner(corner + 1, 0), float(past - bend) / 4);
    });
}

}  // namespace bake
