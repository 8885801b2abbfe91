// Tables, desks and stands.
#include <cmath>

#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

MODEL("furniture/dining_table") {
    constexpr float radius = 0.62;
    Model table(legs(0.3, 0.3, tableHeight - 0.03, 0.036));
    // The cloth is one sheet: `u` runs once around the table, and `v` goes from the hem at 0 to
    // the middle at 1.
    Mesh cloth = grid(48, 6, [](float u, float v) {
        // How far the cloth has dropped: 1 at the hem, easing to 0 at v = 0.5, and 0 from there to
        // the middle, where it lies flat.
        const float hang = 1 - engine::smoothStep(0, 0.5, v);
        // From the middle to v = 0.5 the radius grows from 0 to 0.62, and `min` holds it there
        // while the cloth falls. The skirt then flares by 0.025, with waves of 0.014. There are
        // twelve whole waves in a round, so both ends of the sheet meet at the seam.
        const float out = std::min(1.F, (1 - v) * 2) * radius + hang * (0.025F + 0.014F * std::cos(u * 24 * pi));
        return vec3(out * std::sin(u * 2 * pi), tableHeight - hang * 0.13F, out * std::cos(u * 2 * pi));
    });
    // The pattern is laid on from above, by x and z, at 7 to the metre. The skirt hardly moves in
    // x and z as it falls, so the drop stretches the coordinates, by 1.208 at the hem where it is
    // 0.13. This reads finished positions, so it has to run before the cloth is moved.
    cloth.paint(coral.lighter(0.1)).picture("patterns/gingham").each([](Vertex& vertex) {
        vertex.uv = vec2(vertex.position.x, vertex.position.z) * (1 + (tableHeight - vertex.position.y) * 1.6F) * 7.F;
    });
    // A sheet has no underside of its own, so a disc of oak, turned to face down, closes the table
    // from below.
    table.add(cloth).add(disc(radius).flip().paint(oak).at(0, tableHeight - 0.04, 0));
    table.spot("Top", {0, tableHeight, 0});
    table.spot("HerPlace", {0.38, tableHeight, 0}, 90);
    table.spot("HisPlace", {-0.38, tableHeight, 0}, -90);
    table.spot("Front", {0, tableHeight, 0.34});
    table.spot("Stand", {0, 0, 1.02}, 180);
    // Two crossed boxes follow the round top better than one. Their corners are about 0.68 from
    // the middle, where a square around the radius of 0.62 would reach 0.88.
    return table.collider({-0.58, 0, -0.36}, {0.58, tableHeight, 0.36})
        .collider({-0.36, 0, -0.58}, {0.36, tableHeight, 0.58});
}

MODEL("furniture/sofa_table") {
    Model table(legs(0.46, 0.2, 0.38, 0.03));
    // The outline is drawn upright and laid flat by the turn. With a thickness of 0.05 around
    // 0.395 the surface comes to 0.42, the height used for the worktop and the collider below.
    table.add(slab(roundedRectangle(1.3, 0.66, 0.22), 0.05, 0.015)
                  .paint(cream.glossy(0.2).glowing(0.15))
                  .turnX(90)
                  .at(0, 0.395, 0));
    table.add(box(0.95, 0.025, 0.42, 0.01).paint(oak).at(0, 0.14, 0))
        .add(foldedPile({lilac, butter}, 0.3).at(0.2, 0.165, 0));
    addWorktop(table, 0.42, 1.3, 0.27);
    return table.collider({-0.62, 0, -0.3}, {0.62, 0.42, 0.3});
}

FURNISHING("furniture/desk") {
    const Paint paint = with.colour(denim.lighter(0.3));
    Model desk(box(1.6, 0.05, 0.7, 0.018, 0.16).paint(oak).at(0, tableHeight - 0.05, 0));
    desk.add(box(0.42, 0.6, 0.6, 0.015, 0.5).paint(paint.darker(0.12)).at(-0.55, 0.06, 0));
    // Three fronts of 0.175 at steps of 0.19, each with its pull, from 0.08 up to 0.635. The pull
    // is added before repeating, so it is copied too.
    desk.add(
        panelled(0.38, 0.175, paint).add(pull(0.13).at(0, 0.09, 0.026)).repeat(3, {0, 0.19, 0}).at(-0.55, 0.08, 0.3));
    desk.add(legs(0.7, 0.25, tableHeight - 0.04, 0.03));
    addWorktop(desk, tableHeight, 1.7, 0.35);
    return desk.collider({-0.8, 0, -0.35}, {0.8, tableHeight, 0.35});
}

MODEL("furniture/laptop") {
    Model laptop(box(0.38, 0.018, 0.26, 0.008).paint(steel));
    laptop.add(box(0.32, 0.004, 0.11, 0.001).paint(lilac.darker(0.3)).at(0, 0.017, -0.03));
    // The lid is built standing on its own lower edge, so the tilt of -14 degrees turns it about
    // the hinge. Only then is it carried to the back of the keyboard. The picture lies 1 mm in
    // front of the lid's face.
    Model lid(box(0.38, 0.26, 0.014, 0.006).paint(steel));
    lid.add(panel(0.34, 0.21).paint(white.glowing()).picture("art/hills").at(0, 0.135, 0.008));
    return laptop.merge(lid.transform(engine::toMatrix({0, 0.012, -0.125}, engine::euler(-14, 0, 0))));
}

FURNISHING("furniture/sideboard") {
    const int count = with.count(3);
    const Paint paint = with.colour(sky);
    // Three doors give 3 * 0.45 + 0.04 = 1.39. The doors are `height - 0.22` tall, so a height has
    // to be well above 0.22.
    const float width = float(count) * 0.45F + 0.04F, height = with.number("height", counterHeight);
    Model board(box(width, height - 0.17F, 0.42, 0.015, 0.6).paint(paint.darker(0.12)).at(0, 0.14, 0));
    board.add(legs(width / 2 - 0.08F, 0.14, 0.16, 0.03))
        .add(box(width + 0.05F, 0.04, 0.47, 0.015, 0.16).paint(oak).at(0, height - 0.04F, 0.015));
    // The first door is set from the left end: at a width of 1.39 it lands on -0.45, and the
    // others on 0 and 0.45. The row stays centred for other counts as well.
    board.add(panelled(0.43, height - 0.22F, paint)
                  .add(knob().at(0, height - 0.25F, 0.028))
                  .repeat(count, {0.45, 0, 0})
                  .at(0.245F - width / 2, 0.16, 0.21));
    addWorktop(board, height, width, 0.25);
    return board.collider({-width / 2, 0, -0.22}, {width / 2, height, 0.24});
}

// A narrow table with a board of hooks above it, for the keys and whatever else comes home in a pocket.
FURNISHING("furniture/key_stand") {
    const Paint paint = with.colour(butter);
    Model stand(legs(0.5, 0.13, 0.66));
    stand.add(box(1.12, 0.13, 0.36, 0.012, 0.6).paint(paint).at(0, 0.62, 0)).add(knob().at(0.25, 0.685, 0.18).pairX());
    stand.add(box(1.22, 0.04, 0.42, 0.015, 0.16).paint(white).at(0, 0.74, 0));
    // A board in the shape of a little house, with its peak at 1.12 + 0.36 = 1.48. The coral rods
    // run down from 1.49 as its roof.
    stand.add(slab({{-0.24, 0}, {0.24, 0}, {0.24, 0.2}, {0, 0.36}, {-0.24, 0.2}}, 0.03, 0.01)
                  .paint(cream)
                  .at(0, 1.12, -0.215));
    stand.add(rod({0, 1.49, -0.2}, {0.28, 1.3, -0.2}, 0.022, 0, 6).pairX().paint(coral));
    stand.add(slab(heartOutline(0.09, 14), 0.012).paint(coral).at(0, 1.35, -0.197));
    // Three hooks at x = -0.15, 0 and 0.15, each rising 0.02 towards its tip. `Hook` marks the
    // middle one.
    stand.add(rod({0, 0, -0.2}, {0, 0.02, -0.13}, 0.011, 0, 6).paint(brass).repeat(3, {0.15, 0, 0}).at(-0.15, 1.19, 0));
    stand.spot("Hook", {0, 1.19, -0.15});
    addWorktop(stand, 0.78, 1.22, 0.21);
    return stand.collider({-0.6, 0, -0.2}, {0.6, 0.78, 0.2});
}

FURNISHING("furniture/mirror") {
    // The corner radius stays just under half the shorter side, so that opposite corners don't
    // meet: 0.6 by 0.8 gives 0.288.
    const float width = with.number("width", 0.6), height = with.number("height", 0.8),
                round = std::min(width, height) * 0.48F;
    // The frame is 0.08 larger each way and its radius 0.04 larger, so the border is 0.04 wide
    // around the corners too. The glass stands on y = 0, and the frame reaches 0.04 below that.
    Model mirror(slab(roundedRectangle(width + 0.08F, height + 0.08F, round + 0.04F, 5), 0.03, 0.012)
                     .paint(with.colour(brass))
                     .at(0, height / 2, 0.015));
    mirror.add(slab(roundedRectangle(width, height, round, 5), 0.004, 0)
                   .gradient(Paint(0xb8dcf0, 0.5, 0.7), 0xe8f8ff)
                   .at(0, height / 2, 0.032));
    // Two slanting streaks of light. `shift` moves the second one aside and also makes it thinner,
    // 0.017 against 0.035, and shorter, 0.37 of the width against 0.55.
    for (const float shift : {0.F, 0.09F})
        mirror.add(panel(0.035F - shift * 0.2F, width * (0.55F - shift * 2))
                       .paint(white.glowing())
                       .turnZ(35)
                       .at(width * 0.1F - shift, height * 0.62F - shift * 0.4F, 0.036));
    return mirror;
}

MODEL("furniture/coat_stand") {
    Model stand(puck(0.2, 0.04, 0.015, 12).add(rod({0, 0, 0}, {0, 1.7, 0}, 0.024)).paint(oak));
    // One arm with its ball, copied four times around the pole.
    stand.add(rod({0, 1.48, 0}, {0, 1.62, 0.17}, 0.014, 0, 5)
                  .paint(oak)
                  .add(ball(0.026, 6).paint(walnut).at(0, 1.62, 0.17))
                  .around(4));
    // A turned shape flattened to 0.45 of its depth makes the hanging coat. It is scaled before it
    // is moved, or its distance from the pole would shrink as well.
    stand.add(lathe({{0, 0.62}, {0.2, 0.64}, {0.17, 1.1}, {0.15, 1.42}, {0.03, 1.56}}, 10)
                  .scale(1, 1, 0.45)
                  .paint(teal)
                  .at(0, 0, 0.13));
    stand.add(knob(butter, 0.016).repeat(3, {0, -0.16, 0.003}).at(0, 1.32, 0.198));
    Mesh hat = ball({0.19, 0.02, 0.19}, 12).add(ball({0.1, 0.09, 0.1}, 10).at(0, 0.02, 0)).paint(butter);
    // The hat is tilted about its own origin and set on the pole's end afterwards, at 1.7.
    stand.add(hat.add(ring(0.1, 0.008, 0.018, 10, 4).paint(coral).at(0, 0.035, 0)).turnZ(15).at(0, 1.7, 0));
    return stand.collider({-0.2, 0, -0.2}, {0.2, 1.7, 0.2});
}

MODEL("furniture/shoe_bench") {
    Model bench(legs(0.48, 0.13, 0.36));
    bench.add(box(1.1, 0.04, 0.38, 0.015).paint(oak).at(0, 0.33, 0))
        .add(box(1.04, 0.07, 0.34, 0.033).paint(coral).at(0, 0.36, 0));
    Mesh boot =
        rod({0, 0.02, -0.04}, {0, 0.24, -0.04}, 0.045, 0.05).add(ball({0.05, 0.045, 0.11}, 8).at(0, 0.04, 0.02));
    // Changes `boot` itself: moved off the middle and mirrored, it is a pair from here on.
    boot.at(0.06, 0, 0.04).pairX();
    // The first pair is a copy, because the next line paints, scales and moves `boot` itself.
    bench.add(Mesh(boot).paint(butter.glossy()).at(0.24, 0, 0))
        .add(boot.paint(denim.glossy()).scale(1.12).at(-0.2, 0, 0));
    bench.spot("Sit", {0, 0, 0});
    bench.spot("Top", {0, 0.43, 0});
    return bench.collider({-0.55, 0, -0.19}, {0.55, seatHeight, 0.19});
}

}  // namespace bake
