// What hangs on a wall or in a doorway. The origin is at the middle of the lower edge.
#include <cmath>

#include "bake/buildings/lettering.h"
#include "bake/models/decor/parts.h"

namespace bake {
namespace {

using namespace palette;

// The knob is towards +x, and both faces are alike.
Mesh doorKnobs(float width) {
    // Mirroring in z puts the same knob and stem on the other face. They sit 0.09 in from the +x
    // edge: for a width of 1.27, at x = 0.545.
    return ball(0.036F, 8)
        .at(0, 0, 0.07F)
        .add(rod(vec3(0), {0, 0, 0.06F}, 0.014F, 0, 6))
        .paint(brass)
        .at(width / 2 - 0.09F, 0.95F, 0)
        .pairZ();
}

}  // namespace

FURNISHING("decor/picture") {
    // With no height given the picture is square.
    const float width = with.number("width", 0.5F), height = with.number("height", width);
    // Frame, mount and picture shrink by 0.06 at each step, 0.5, 0.44 and 0.38 by default, so both
    // sides must be over 0.12. Their faces lie at z = 0.018, 0.02 and 0.023, since surfaces in one
    // plane would flicker.
    Model picture(plaque(width, height, 0.036F, 0.035F).paint(with.colour(oak).glowing(0.2F)).at(0, height / 2, 0));
    picture.add(panel(width - 0.06F, height - 0.06F).paint(white.glowing(0.6F)).at(0, height / 2, 0.02F));
    Mesh art =
        panel(width - 0.12F, height - 0.12F).paint(white.glowing(0.7F)).picture("art/" + with.text("art", "rainbow"));
    return picture.add(art.at(0, height / 2, 0.023F));
}

FURNISHING("decor/sign") {
    const float width = with.number("width", 1.2F), height = with.number("height", 0.28F);
    const std::string arrow = with.text("arrow");
    // An empty arrow gives 0, which means no arrow and centred text. Any other word than "left"
    // counts as right.
    const float side = arrow.empty() ? 0.0F : (arrow == "left" ? 1.0F : -1.0F);  // the reader's left is +x
    Model board(plaque(width, height, 0.03F, height * 0.45F).paint(white.glowing(0.6F)));
    board.add(plaque(width - 0.04F, height - 0.04F, 0.04F, height * 0.39F)
                  .paint(with.colour(teal).glowing(0.6F))
                  .at(0, 0, 0.006F));
    // An arrow takes 1.5 heights from the room for the text, against 0.7 without. On the default
    // board, 1.2 by 0.28, that leaves 0.78 or about 1.0, and the text moves 0.098 away from the
    // arrow.
    board.add(lettering(with.text("text", "Welcome"), height * 0.43F, width - height * (side != 0 ? 1.5F : 0.7F))
                  .at(-side * height * 0.35F, 0, 0.03F));
    if (side != 0) {
        Mesh head =
            slab({{0.3F, 0}, {0, 0.26F}, {0, 0.1F}, {-0.26F, 0.1F}, {-0.26F, -0.1F}, {0, -0.1F}, {0, -0.26F}}, 0.03F);
        // The outline points to +x, so a negative side mirrors it as well as moving it to the
        // other end.
        board.add(head.scale(side * height, height, height)
                      .paint(white.glowing())
                      .at(side * (width / 2 - height * 0.55F), 0, 0.028F));
    }
    // Everything above is centred on the board's middle; merging it half a height up brings the
    // origin to the lower edge.
    return Model().merge(board, {0, height / 2, 0});
}

FURNISHING("decor/clock") {
    // The clock is built lying on its back, with the face towards +y and twelve o'clock towards
    // -z. The last line stands it up and lifts it by 0.19 + 0.026, so that the rim rests on y = 0.
    Mesh clock = ring(0.19F, 0.026F, 0.026F, 20, 5).paint(with.colour(coral).glossy(0.3F));
    clock.add(disc(0.19F, 20).paint(white.glowing(0.6F)));
    clock.add(disc(0.011F, 5).paint(teal).at(0, 0.003F, 0.14F).around(12));
    // The shorter rod is the hour hand. With +x on the reader's left it points 56 degrees before
    // twelve and the longer one 55 degrees after, which reads as some nine minutes past ten.
    clock.add(rod({0, 0.01F, 0}, {0.075F, 0.01F, -0.05F}, 0.009F, 0, 4)
                  .add(rod({0, 0.01F, 0}, {-0.1F, 0.01F, -0.07F}, 0.007F, 0, 4))
                  .paint(plum));
    return Model(clock.add(ball(0.016F, 6).paint(brass).at(0, 0.01F, 0)).turnX(90).at(0, 0.216F, 0));
}

// It hangs down from its origin.
FURNISHING("decor/bunting") {
    // About one swag for each 1.6 of width, and at least one, however narrow. The default 2.4
    // rounds up from 1.5 to two.
    const float width = with.number("width", 2.4F), swags = std::max(1.F, std::round(width / 1.6F));
    const auto string = [=](float t) {
        // The absolute sine makes every swag hang down from y = 0, by 0.17 at its lowest, and
        // return to 0 at both ends. Cord and flags both use this function, so they stay together.
        return vec3((t - 0.5F) * width, -0.17F * std::abs(std::sin(t * swags * pi)), 0.02F);
    };
    Model bunting(sweep(
                      string, [](float) { return vec2(0.005F); }, [](vec3) { return axisForward; }, 3, int(swags) * 8)
                      .paint(white));
    const int flags = int(swags) * 7;
    for (int k = 0; k < flags; ++k) {
        Mesh flag = grid(1, 1, [&](float u, float v) {
            // At the top, v = 1, a flag fills 0.83 of its share of the string; at v = 0 it narrows
            // to 0.03 and hangs 0.18 lower. Both top corners lie on the cord, so the flags tilt
            // with it.
            return string((float(k) + 0.5F + (u - 0.5F) * 0.8F * (v + 0.04F)) / float(flags)) -
                   axisUp * 0.18F * (1 - v);
        });
        bunting.add(flag.paint(accent(k).glowing(0.6F)));
    }
    return bunting;
}

FURNISHING("decor/door") {
    const float width = with.number("width", 1.27F), height = with.number("height", 2.13F);
    const Paint paint = with.colour(white).glowing(0.2F);
    Model door(box(width, height, 0.05F, 0.012F, 1.2F).paint(paint).add(doorKnobs(width)));
    const float pane = width / 2 - 0.2F;
    // Each span is the bottom and top of a pair of panels. At 0.076 they are thicker than the 0.05
    // leaf and stand out on both faces. The upper pair needs a height over 1.24 and both need a
    // width over 0.4.
    for (const vec2 span : {vec2(0.18F, 0.84F), vec2(1.06F, height - 0.18F)})
        door.add(box(pane, span.y - span.x, 0.076F, 0.025F, 1.2F)
                     .paint(paint.lighter(0.25F))
                     .at(pane / 2 + 0.05F, span.x, 0)
                     .pairX());
    return door.solid();
}

FURNISHING("decor/glazed_door") {
    const float width = with.number("width", 1), height = with.number("height", 2.13F);
    const Paint paint = with.colour(teal).glowing(0.25F);
    Model door(box(0.13F, height, 0.055F, 0.012F, 1.2F).paint(paint).at(width / 2 - 0.065F, 0, 0).pairX());
    // Lower and upper rail, each running 0.03 into the uprights at both ends so that no gap shows
    // at the joints.
    door.add(box(width - 0.2F, 0.82F, 0.05F, 0.01F, 1)
                 .add(box(width - 0.2F, 0.15F, 0.05F, 0.01F, 1).at(0, height - 0.15F, 0))
                 .paint(paint));
    // The extra 0.05 of width shifts the knobs to 0.065 from the edge, the middle of the 0.13
    // upright, instead of 0.09.
    door.add(box(width - 0.38F, 0.5F, 0.076F, 0.025F, 1).paint(paint.lighter(0.3F)).at(0, 0.17F, 0))
        .add(doorKnobs(width + 0.05F));
    // The glass runs from 0.8 to height - 0.1, so it is tucked 0.02 into the lower rail and 0.05
    // into the upper one at any height.
    door.add(panel(width - 0.2F, height - 0.9F)
                 .lined()
                 .paint(0xe4f6fc, 0.5F, 0.8F)
                 .glass(0.3F)
                 .at(0, (height + 0.7F) / 2, 0));
    door.add(slab(heartOutline(0.2F, 14), 0.012F, 0.003F).paint(blush.glowing(0.7F)).at(0, 1.45F, 0));
    return door.solid();
}

}  // namespace bake
