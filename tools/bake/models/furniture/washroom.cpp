// The washroom's china and brass.
#include <cmath>

#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

namespace {

constexpr Paint china = white.glossy(0.45).glowing(0.2), water = Paint(0x8fd4f4, 0.8, 0.4);

// Stretches a turned shape into a stadium, longer by `extra` along x.
Mesh stretched(Mesh& mesh, float extra) {
    // Pushes each half outwards by `extra / 2` and leaves straight sides between. Within 0.04 of
    // the middle the push fades to nothing: at x = 0.02 it is half as large. The sign of x decides
    // the direction, so the shape has to be centred on x = 0 when it comes here, before it is
    // moved into place. The mesh is changed in place.
    return mesh.each(
        [&](Vertex& vertex) { vertex.position.x += glm::clamp(vertex.position.x * 25, -1.F, 1.F) * extra / 2; });
}

Mesh tubShell(float radius, float height, float extra, Paint outside) {
    Mesh shell = lathe({{0, 0}, {radius * 0.7F, height * 0.06F}, {radius * 0.93F, height * 0.5F}, {radius, height}}, 22)
                     .paint(outside.glossy(0.4));
    shell.add(ring(radius - 0.01F, 0.035, 0.025, 22).paint(china).at(0, height, 0));
    // The inside is listed from the rim down to the middle, against the order of the outer wall,
    // so that its faces look inwards. Its floor lies at 0.16 of the height.
    shell.add(lathe({{radius - 0.03F, height},
                     {radius * 0.84F, height * 0.5F},
                     {radius * 0.62F, height * 0.2F},
                     {0, height * 0.16F}},
                    22)
                  .paint(china));
    // Stretched last, so that wall, rim and inside lengthen alike and stay joined.
    return stretched(shell, extra);
}

// Sits on y = 0 and looks towards +z; the callers turn it from there.
Mesh duck() {
    Mesh bird =
        ball({0.045, 0.036, 0.058}, 8).at(0, 0.034, 0).add(ball(0.031, 8).at(0, 0.085, 0.025)).paint(butter.glossy());
    bird.add(ball({0.016, 0.007, 0.016}, 6).paint(0xffa04d).at(0, 0.08, 0.057));
    return bird.add(ball(0.005, 4).paint(plum).at(0.017, 0.095, 0.048).pairX());
}

// The origin is the middle of the face the water leaves, which looks down. Tilting a rose
// therefore turns it about that face.
Mesh showerRose(float radius) {
    Mesh rose = lathe({{radius, 0}, {radius * 0.9F, radius * 0.25F}, {0.018, radius * 0.6F}}, 12, 1).paint(brass);
    return rose.add(disc(radius, 12).flip().paint(white.glowing(0.4)));
}

}  // namespace

MODEL("props/rubber_duck") { return Model(duck()); }

MODEL("furniture/basin") {
    constexpr float top = 0.72;
    Model basin(box(1.3, top - 0.16, 0.58, 0.015, 0.6).paint(sky.darker(0.12)).at(0, 0.12, -0.01));
    basin.add(legs(0.56, 0.22, 0.14, 0.035))
        .add(box(1.38, 0.045, 0.64, 0.016, 0.13).paint(oak).at(0, top - 0.045, 0.02));
    // The knob is off the door's middle by -0.265, which puts it at x = 0.05. The mirrored door
    // has its own at -0.05, so the two open from the centre.
    basin.add(panelled(0.61, 0.5, sky).add(knob().at(-0.265, 0.42, 0.026)).at(0.315, 0.15, 0.28).pairX());
    Mesh bowl = tubShell(0.22, 0.12, 0.2, china);
    // The bowl's floor is at 0.715 + 0.16 * 0.12, about 0.734, and the brass plug starts just
    // above it at 0.736. A deeper bowl needs a new height for the plug.
    basin.add(bowl.at(0, top - 0.005, 0.045)).add(puck(0.028, 0.006, 0.003, 8).paint(brass).at(0, top + 0.016, 0.045));
    basin.part("Tap", {0, top, -0.24}).add(swanTap(0.44, 0.24).at(0, top, -0.24));
    basin.spot("Spout", {0, top + 0.3, 0});
    basin.spot("Inside", {0, top + 0.03, 0.045});
    basin.spot("Left", {0.52, top, 0.1});
    basin.spot("Right", {-0.52, top, 0.1});
    basin.spot("Stand", {0, 0, 0.62}, 180);
    return basin.collider({-0.69, 0, -0.3}, {0.69, top, 0.33});
}

MODEL("furniture/toilet") {
    // One outline makes both sides: up the outside, over the rim at about 0.38, and down the
    // inside to the middle at 0.2.
    Mesh bowl = lathe({{0.16, 0}, {0.13, 0.1}, {0.17, 0.24}, {0.215, 0.38}, {0.17, 0.385}, {0.14, 0.28}, {0, 0.2}}, 16)
                    .paint(china);
    // The seat is added before the scaling, so bowl and seat turn into the same oval. The shift to
    // z = 0.1 comes after and isn't stretched.
    Model toilet(
        bowl.add(ring(0.185, 0.042, 0.02, 16).paint(mint.glossy(0.3)).at(0, 0.4, 0)).scale(1, 1, 1.2).at(0, 0, 0.1));
    toilet.add(box(0.26, 0.38, 0.26, 0.04).paint(china).at(0, 0, -0.2))
        .add(box(0.48, 0.42, 0.2, 0.045).paint(china).at(0, 0.37, -0.26));
    toilet.add(box(0.51, 0.04, 0.22, 0.018).paint(mint).at(0, 0.78, -0.255));
    // The lid is modelled open, standing against the cistern, with its pivot at the lower edge.
    // Closing it means turning it forward from this rest position.
    toilet.movingPart("Lid", {0, 0.42, -0.14})
        .add(puck(0.2, 0.025, 0.011).paint(mint.glossy(0.3)).scale(1, 1, 1.05).turnX(90).at(0, 0.62, -0.155));
    toilet.part("Button", {0, 0.82, -0.255}).add(puck(0.05, 0.025, 0.01, 12).paint(brass).at(0, 0.815, -0.255));
    // Has the bowl's stretch of 1.2 and its shift of 0.1, and a radius that just meets the inner
    // wall at height 0.29. Change the bowl and this has to follow.
    toilet.movingPart("Water", {0, 0.29, 0.1}).add(disc(0.145).scale(1, 1, 1.2).paint(water).at(0, 0.29, 0.1));
    toilet.spot("Sit", {0, 0, 0.14});
    toilet.spot("Stand", {0, 0, 0.8}, 180);
    return toilet.collider({-0.24, 0, -0.36}, {0.24, seatHeight, 0.36});
}

// For a corner, with walls behind it and on its right as one faces it. The tray is low enough to walk on to.
MODEL("furniture/shower") {
    constexpr float half = 0.72;
    Model shower(box(half * 2, 0.03, half * 2, 0.014, 0.2).paint(china));
    shower.add(puck(0.05, 0.006, 0.003, 10).paint(brass).at(0, 0.03, 0));
    shower.add(
        tube({{0, 1, -0.68}, {0, 1.6, -0.68}, {0, 2.1, -0.66}, {0, 2.22, -0.42}, {0, 2.12, -0.2}}, {0.018}, 6, 14)
            .paint(brass));
    // The rose is 0.09 high, so from 2.04 it reaches up over the pipe's end at 2.12.
    shower.add(showerRose(0.15).at(0, 2.04, -0.19));
    // The bar is thickened before the knobs are added, so that they stay round. Coral and sky mark
    // the two ends.
    shower.part("Tap", {0, 1.05, -0.68})
        .add(pull(0.26)
                 .scale(1, 2.2, 2.2)
                 .add(knob(coral, 0.035).at(0.14, 0, 0))
                 .add(knob(sky, 0.035).at(-0.14, 0, 0))
                 .at(0, 1.05, -0.71));
    shower.add(box(0.34, 0.025, 0.12, 0.01).paint(oak).at(0.42, 1.2, -0.66));
    shower.add(
        bottle(0.035, 0.18, coral, white).add(bottle(0.03, 0.14, lilac, white).at(0.1, 0, 0)).at(0.37, 1.225, -0.66));
    // The rail runs along the side at x = `half` and then across the front.
    shower.add(rod({half, 2.2, -half}, {half, 2.2, half}, 0.015, 0, 6)
                   .add(rod({half, 2.2, half}, {-half, 2.2, half}, 0.015, 0, 6))
                   .paint(brass));
    // `u` runs from the loose edge to the back and makes five folds; `v` runs from the hem at 0.15
    // up to 2.18, just below the rail. The curtain is pushed back: it ends near z = -0.08 at the
    // hem and 0.04 at the top, so the front half stays open.
    Mesh curtain = grid(20, 4, [](float u, float v) {
        return vec3(half + 0.035 * std::cos(u * 10 * pi), 0.15 + v * 2.03, (0.62 + 0.12 * v) * (1 - u) - half + 0.02);
    });
    // The curtain is a single sheet, seen from within the shower and from outside.
    curtain.material.twoSided = true;
    shower.add(curtain.paint(coral.lighter(0.25).glowing(0.3)).picture("patterns/dots").tile(4, 8));
    shower.spot("Spout", {0, 2.03, -0.19});
    shower.spot("Inside", {0, 0.03, -0.1});
    shower.spot("Stand", {0, 0, 1.1}, 180);
    // Covers just the gathered curtain, so that the tray can be walked on to.
    return shower.collider({half - 0.03, 0, -half}, {half + 0.03, 2.1, 0});
}

MODEL("furniture/bath") {
    // Stands 0.1 above the floor on its feet, which puts the rim at 0.6 and the inner floor at
    // 0.18. The things on the rim and the spots depend on these heights.
    Model bath(tubShell(0.42, 0.5, 0.95, blush).at(0, 0.1, 0));
    bath.add(ball({0.06, 0.1, 0.06}, 8).paint(brass).at(0.55, 0.09, 0.22).pairX().pairZ());
    bath.add(swanTap(0.24, 0.16).at(0, 0.61, -0.4)).add(duck().scale(1.3).turnY(-30).at(0.62, 0.62, 0.37));
    bath.add(hangingCloth(0.34, 0.3, teal).scale(1, 1, 2.1).at(-0.25, 0.615, 0.415));
    bath.spot("Inside", {0, 0.2, 0});
    bath.spot("Stand", {0, 0, 0.85}, 180);
    return bath.collider({-0.9, 0, -0.44}, {0.9, 0.6, 0.44});
}

// Goes on top of the bath.
MODEL("furniture/drawn_bath") {
    // Stretched by the same 0.95 as the bath, and set at 0.5, which is 0.1 below the rim. Radius
    // 0.38 reaches the inner wall at that height, so a change to the bath's shell has to be
    // repeated here.
    Model drawn(stretched(disc(0.38, 22).paint(water), 0.95).at(0, 0.5, 0));
    // Sixteen balls of foam spread evenly from x = -0.64 to 0.635. Their size and their z come
    // from `scatter`; adding 40 asks it for other values, so that the two aren't tied together.
    for (int i = 0; i < 16; ++i)
        drawn.add(ball(0.06F + 0.06F * scatter(i), 8)
                      .paint(white.glowing(0.5))
                      .at(float(i) * 0.085F - 0.64F, 0.51, scatter(i + 40) * 0.4F - 0.2F));
    drawn.add(tube({{-0.3, 0.6, -0.41}, {-0.3, 1.1, -0.42}, {-0.3, 1.3, -0.33}, {-0.3, 1.26, -0.2}}, {0.015}, 6, 10)
                  .paint(brass));
    return drawn.add(showerRose(0.08).at(-0.3, 1.22, -0.2));
}

// On a stand at counter height, with room at each end for the soap and the towel.
MODEL("furniture/baby_tub") {
    constexpr float top = 0.6;
    Model stand(legs(0.7, 0.27, top - 0.02, 0.034));
    stand.add(box(1.6, 0.04, 0.72, 0.015, 0.16).paint(cream).at(0, top - 0.04, 0))
        .add(box(1.42, 0.025, 0.56, 0.01).paint(oak).at(0, 0.18, 0));
    stand.add(foldedPile({butter, white, mint}).at(0.35, 0.205, 0.05))
        .add(foldedPile({lilac, white}).at(-0.3, 0.205, 0.05));
    // The shell's foot is at `top`, and its floor 0.032 higher. `Inside` and the water's height
    // are counted from the same `top`.
    stand.add(tubShell(0.3, 0.2, 0.42, butter).at(0, top, 0)).add(duck().turnY(-25).at(0.66, top, -0.24));
    Mesh surface = disc(0.255, 22).paint(water).glass(0.55);
    Model& filled = stand.movingPart("Water", {0, top + 0.11, 0});
    // Stretched by the tub's own 0.42 before it is moved. The water starts inactive, so the tub is
    // empty until `active` is set.
    filled.add(stretched(surface, 0.42).at(0, top + 0.11, 0)).active = false;

    stand.add(rod({-0.62, top, -0.3}, {-0.62, top + 0.36, -0.3}, 0.014, 0, 6).paint(brass));
    // The pivot is the top of the post, where the hand shower rests.
    Model& handShower = stand.movingPart("HandShower", {-0.62, top + 0.36, -0.27});
    handShower.add(rod({-0.62, top + 0.26, -0.28}, {-0.62, top + 0.47, -0.25}, 0.02).paint(teal));
    // The face looks down at first; the turn of -60 brings it round to look forward and 30 degrees
    // down.
    handShower.add(showerRose(0.06).turnX(-60).at(-0.62, top + 0.47, -0.21));
    // Belongs to the hand shower, so it moves along when that is lifted. The turn of 30 points its
    // +z the way the rose looks.
    handShower.part("Spout", {-0.62, top + 0.47, -0.21}, {30, 0, 0});
    stand.spot("Inside", {0, top + 0.04, 0});
    stand.spot("Left", {0.67, top, 0.12});
    stand.spot("Right", {-0.67, top, 0.12});
    stand.spot("Stand", {0, 0, 0.72}, 180);
    return stand.collider({-0.8, 0, -0.36}, {0.8, top, 0.36});
}

MODEL("furniture/washing_machine") {
    Model machine(box(0.66, counterHeight, 0.6, 0.04, 0.3).paint(china));
    // Ring and bulging glass are put together lying flat, and one turn stands them up to face the
    // front at z = 0.3.
    machine.add(ring(0.19, 0.035, 0.03, 16)
                    .paint(teal.glossy())
                    .add(ball({0.18, 0.03, 0.18}).gradient(water, 0x5f9fd0))
                    .turnX(90)
                    .at(0, 0.38, 0.3));
    machine.add(box(0.58, 0.1, 0.02, 0.009, 1).paint(mint).at(0, 0.68, 0.297))
        .add(dial(coral, 0.032).at(-0.19, 0.73, 0.303));
    machine.add(knob(white, 0.014).repeat(3, {0.06, 0, 0}).at(0.08, 0.73, 0.303));
    addWorktop(machine, counterHeight, 0.6, 0.3);
    return machine.solid();
}

FURNISHING("furniture/towel_rail") {
    // The knobs are drawn out along z before they are moved, to hold the rail away from the wall.
    Model rail(pull(0.85).at(0, 0.55, 0.03).add(knob().scale(1, 1, 1.6).at(0.4, 0.55, 0).pairX()));
    rail.add(hangingCloth(0.32, 0.55, with.colour(coral)).at(0.18, 0.55, 0.045));
    // The key "second" gives this towel a colour of its own, apart from the first one's.
    return rail.add(hangingCloth(0.32, 0.48, with.colour(butter, "second")).at(-0.18, 0.55, 0.045));
}

MODEL("furniture/toiletries") {
    Model row(bottle(0.036, 0.19, teal, white).at(0.1, 0, 0));
    row.add(bottle(0.03, 0.14, coral, cream).at(0.01, 0, 0.01));
    // The lid starts 5 mm below the jar's top and is 3 mm wider all round, so it closes over the
    // edge.
    return row.add(puck(0.045, 0.05, 0.01, 8)
                       .paint(butter)
                       .add(puck(0.048, 0.02, 0.006, 8).paint(white).at(0, 0.045, 0))
                       .at(-0.09, 0, 0));
}

// Takes its colours as the towel rail does, one without a key and one under "second".
FURNISHING("furniture/towels") { return Model(foldedPile({with.colour(coral), white, with.colour(sky, "second")})); }

}  // namespace bake
