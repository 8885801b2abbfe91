// The entrance, the counters and the waiting corners.
#include <cmath>

#include "bake/buildings/lettering.h"
#include "bake/models/decor/parts.h"

namespace bake {
namespace {

using namespace palette;

// The clinic's flower, centred on the origin and facing +z.
Mesh bloom(float radius) {
    // Petals are laid out flat round the y axis, the first at z = -0.58. Turning by 90 about x
    // then sends +y to +z and -z to +y, so the flower stands up facing the front with one petal at
    // the top.
    Mesh flower = puck(0.42F, 0.12F, 0.015F, 14).paint(0xf79aa0, 0, 0.45F).at(0, 0, -0.58F).around(5);
    flower.add(puck(0.44F, 0.18F, 0.015F, 14).paint(butter.glowing(0.5F))).turnX(90);
    Mesh heart = slab(heartOutline(0.46F, 16), 0.05F).paint(white.glowing(0.8F));
    // The heart is already upright, so it joins after the turn; subtracting the centre of its
    // bounds puts it on the origin whatever the outline's own offset. Scaling comes last because
    // everything above is in units of the radius: a petal reaches 0.58 + 0.42 = 1.
    return flower.add(heart.at(-heart.bounds().centre()).at(0, -0.02F, 0.19F)).scale(radius);
}

Mesh fish(Paint colour) {
    // Nose towards -x, tail fin towards +x. The eye joins after the body is painted, or it would
    // take the body's colour, and it is on the +z side alone, so a fish is to be seen from the
    // front.
    Mesh body =
        ball({0.055F, 0.036F, 0.016F}, 8).add(slab({{0.03F, 0}, {0.09F, 0.035F}, {0.09F, -0.035F}}, 0.008F, 0.002F));
    return body.paint(colour.glowing(0.7F)).add(ball(0.007F, 4).paint(plum).at(-0.03F, 0.008F, 0.013F));
}

}  // namespace

// Visitors stand on the +z side.
FURNISHING("clinic/counter") {
    const Paint colour = with.colour(teal).glowing(0.15F);
    Model counter(box(2.9F, 0.72F, 0.3F, 0.12F, 0.5F).paint(white.glowing(0.2F)).at(0, 0.07F, 0.1F));
    counter.add(box(0.5F, 0.79F, 0.58F, 0.1F, 0.5F).paint(colour).at(1.25F, 0, 0).pairX());
    // The plinth ends at z = 0.21 and the white body above it at 0.25, which leaves a shallow
    // recess for the toes under the body's lower edge at y = 0.07.
    counter.add(box(2.2F, 0.12F, 0.24F, 0.01F, 0.6F).paint(colour.darker(0.1F)).at(0, 0, 0.09F));
    // The outline is drawn upright and turned flat. Centred at 0.8025 and 0.055 thick, the top
    // runs from 0.775 to 0.83, so the side blocks, 0.79 high, sink into it. The collider and the
    // three spots on the counter use the same 0.83; change them together.
    counter.add(
        slab(roundedRectangle(3.15F, 0.68F, 0.2F), 0.055F, 0.02F).turnX(90).paint(oak.glossy(0.1F)).at(0, 0.8025F, 0));
    counter.add(plaque(1.3F, 0.3F, 0.04F, 0.14F).paint(colour.glowing(0.5F)).at(0, 0.5F, 0.255F));
    counter.add(lettering(with.text("text", "Reception"), 0.135F, 1.1F).at(0, 0.5F, 0.28F));
    counter.add(bloom(0.11F).at(0.82F, 0.5F, 0.25F).pairX());
    counter.collider({-1.55F, 0, -0.32F}, {1.55F, 0.83F, 0.32F});
    counter.spot("Top", {0, 0.83F, 0.08F});
    counter.spot("Left", {-1.15F, 0.83F, 0});
    counter.spot("Right", {0.8F, 0.83F, -0.02F});
    counter.spot("Staff", {0, 0, -0.8F});
    // The turn of 180 makes the visitor look back at the counter, while the staff spot, on the
    // other side, keeps the unturned +z direction.
    counter.spot("Visitor", {0, 0, 0.68F}, 180);
    return counter;
}

MODEL("clinic/logo") {
    Model logo(plaque(2.6F, 0.72F, 0.04F, 0.34F).paint(white.glowing(0.6F)).at(0, 0.42F, 0));
    // Smaller than the white board by 0.1 both ways, which leaves a rim of 0.05 all round. Its
    // face is at z = 0.033 against the white one's 0.02, and the lettering at 0.038 clears both.
    logo.add(plaque(2.5F, 0.62F, 0.05F, 0.3F).paint(teal.glowing(0.55F)).at(0, 0.42F, 0.008F));
    // The flower covers x = 0.56 to 1.4, past the board's end at 1.3. Both lines of text are
    // centred on -0.3 to keep out of its way: words 1.55 wide would end at 0.475.
    logo.add(bloom(0.42F).at(0.98F, 0.42F, 0.03F));
    logo.add(lettering("Little Bloom", 0.2F, 1.55F).at(-0.3F, 0.52F, 0.038F));
    return logo.add(lettering("Maternity Hospital", 0.105F, 1.5F).at(-0.3F, 0.27F, 0.038F));
}

// Stands against the outer wall, over the main door.
MODEL("clinic/porch") {
    Model porch;
    // Eleven stripes of 0.3 centred on x = 0 span -1.65 to 1.65. Even ones are coral, so both ends
    // are coral. Each slopes from y = 2.42 at the front up to 2.87 at the wall.
    for (int stripe = 0; stripe < 11; ++stripe) {
        const float x = 0.3F * float(stripe - 5);
        const Paint cloth = (stripe % 2 ? white : coral).glowing(0.6F);
        porch.add(sheet({x - 0.15F, 2.42F, 1.1F}, {0.3F, 0, 0}, {0, 0.45F, -1.1F}, 2).lined().paint(cloth));
        // A disc as wide as its stripe is set across the front edge, so its lower half hangs down
        // as a scallop.
        porch.add(disc(0.15F, 10).turnX(90).lined().paint(cloth).at(x, 2.4F, 1.1F));
    }
    // The sign is fetched by name rather than rebuilt. Its flower reaches down to its origin, so
    // 2.95 keeps the whole sign above the awning's highest edge at 2.87.
    return porch.merge(model("clinic/logo"), {0, 2.95F, 0.55F}, 0, 1.25F);
}

FURNISHING("clinic/bench") {
    const Paint cloth = with.colour(coral);
    Model bench(splayedLegs(0.82F, 0.14F, 0.31F, 0.028F)
                    .add(box(1.9F, 0.05F, 0.46F, 0.02F, 0.7F).at(0, 0.29F, 0))
                    .paint(oak)
                    .at(0, 0, -0.03F));
    // Half of the frame: up from the front of the seat, back along the arm and round to the middle
    // of the back. The path has to end at x = 0, where its mirrored twin meets it.
    bench.add(tube({{0.94F, 0.32F, 0.14F},
                    {0.96F, 0.56F, 0.12F},
                    {0.96F, 0.6F, -0.1F},
                    {0.94F, 0.58F, -0.27F},
                    {0.5F, 0.58F, -0.31F},
                    {0, 0.58F, -0.31F}},
                   {0.02F}, 6, 12)
                  .paint(oak)
                  .pairX());
    // Seats are centred at x = -0.61, 0 and 0.61; being 0.58 wide, they leave gaps of 0.03. The
    // spots are named Sit1 to Sit3 from -x to +x and lie at floor level, not on the cushions.
    for (int seat = 0; seat < 3; ++seat) {
        const float x = 0.61F * float(seat - 1);
        const Paint tone = seat == 1 ? cloth.lighter(0.35F) : cloth;
        bench.add(box(0.58F, 0.1F, 0.45F, 0.048F, 1).paint(tone).at(x, 0.32F, -0.01F));
        bench.add(
            slab(roundedRectangle(0.56F, 0.38F, 0.12F), 0.09F, 0.035F).paint(tone).turnX(-8).at(x, 0.66F, -0.235F));
        bench.spot("Sit" + std::to_string(seat + 1), {x, 0, 0});
    }
    return bench.collider({-0.97F, 0, -0.33F}, {0.97F, 0.8F, 0.24F});
}

MODEL("clinic/aquarium") {
    Model tank(box(1.2F, 0.72F, 0.44F, 0.03F, 0.6F).paint(white));
    // The knob is added once the door is in place, so its position is the cabinet's, near the
    // middle where the doors meet. Mirroring afterwards gives the other door its own knob.
    tank.add(box(0.52F, 0.54F, 0.03F, 0.012F, 0.6F)
                 .paint(sky)
                 .at(0.28F, 0.1F, 0.22F)
                 .add(ball(0.02F, 6).paint(brass).at(0.08F, 0.5F, 0.25F))
                 .pairX());
    // One board caps the cabinet at 0.7 and its copy, 0.66 higher, is the lid. The glass box runs
    // from 0.745 to 1.365, so both its ends are buried in oak.
    tank.add(box(1.24F, 0.05F, 0.48F, 0.02F, 1.3F).paint(oak).at(0, 0.7F, 0).repeat(2, {0, 0.66F, 0}));
    tank.add(box(1.14F, 0.07F, 0.38F, 0.02F, 1.2F).paint(0xffe8b8, 0, 0.8F).at(0, 0.74F, 0));
    tank.add(panel(1.16F, 0.62F).gradient(Paint(0x7cd0e0, 0, 1), Paint(0xc8f2f4, 0, 1)).at(0, 1.05F, -0.2F));
    for (int k = 0; k < 7; ++k) {
        // Weeds stand 0.15 apart, rooted at 0.8, just below the bed's surface at 0.81. Even with
        // scatter at 1 a weed ends at 0.8 + 0.43 = 1.23, under the lid.
        const float x = 0.15F * float(k - 3), tall = 0.18F + 0.25F * scatter(k);
        tank.add(tube({{x, 0.8F, -0.1F}, {x + 0.03F, 0.8F + tall / 2, -0.1F}, {x - 0.01F, 0.8F + tall, -0.1F}},
                      {0.012F, 0.026F, 0.004F}, 4, 4)
                     .paint((k % 3 == 1 ? coral : darkLeaf).glowing(0.8F)));
    }
    tank.add(fish(0xffa24d).at(0.3F, 1.15F, 0.08F))
        .add(fish(coral).mirrorX().at(-0.28F, 1.03F, 0.1F))
        .add(fish(butter).at(-0.05F, 1.24F, 0));
    tank.add(box(1.18F, 0.62F, 0.42F, 0.012F, 1.3F).paint(0xa8e8f4, 0.6F, 0.8F).glass(0.3F).at(0, 0.745F, 0));
    return tank.solid();
}

MODEL("clinic/water_cooler") {
    Model cooler(box(0.36F, 0.95F, 0.34F, 0.05F, 0.9F).paint(white.glossy(0.3F)));
    cooler.add(plaque(0.24F, 0.26F, 0.02F, 0.04F).paint(sky).at(0, 0.7F, 0.168F));
    cooler.add(ball(0.022F, 6).paint(coral).at(0.055F, 0.77F, 0.19F))
        .add(ball(0.022F, 6).paint(denim).at(-0.055F, 0.77F, 0.19F));
    // The bottle stands on its neck, which starts at 0.94, a little inside the 0.95 high body. The
    // profile ends at radius 0, which closes the top.
    cooler.add(lathe({{0.05F, 0}, {0.14F, 0.07F}, {0.145F, 0.18F}, {0.14F, 0.33F}, {0, 0.37F}}, 12)
                   .paint(0x9cdcf8, 0.8F, 0.5F)
                   .at(0, 0.94F, 0));
    return cooler.solid();
}

MODEL("clinic/bell") {
    Model bell(puck(0.06F, 0.016F, 0.006F, 10).paint(walnut));
    return bell.add(
        ball({0.05F, 0.045F, 0.05F}, 10).at(0, 0.02F, 0).add(ball(0.012F, 5).at(0, 0.074F, 0)).paint(brass));
}

MODEL("clinic/balloons") {
    Model bunch(box(0.12F, 0.1F, 0.12F, 0.02F).paint(butter));
    for (int k = 0; k < 3; ++k) {
        // The knots are 120 degrees apart, 0.17 from the middle, at heights 1.3, 1.47 and 1.64, so
        // the balloons are staggered.
        const vec3 knot = engine::turn(float(k) * 120, axisUp) * vec3(0, 1.3F + 0.17F * float(k), 0.17F);
        // The middle point has 0.55 of the knot's height but 0.3 of its distance outwards, which
        // bows the string instead of drawing it straight.
        bunch.add(tube({{0, 0.1F, 0}, knot * vec3(0.3F, 0.55F, 0.3F), knot}, {0.004F}, 3, 3).paint(white));
        bunch.add(lathe({{0.012F, 0}, {0.11F, 0.1F}, {0.145F, 0.23F}, {0.1F, 0.33F}, {0, 0.36F}}, 12)
                      .paint(accent(k * 2).glossy(0.7F).glowing(0.3F))
                      .at(knot));
    }
    return bunch;
}

}  // namespace bake
