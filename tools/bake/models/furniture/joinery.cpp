/*
 * Makes the pieces that furniture shares. Some functions return a painted mesh round its own
 * origin, for the caller to place; openFronted, addDrawer and addWorktop instead write colliders,
 * parts and spots straight into the caller's model. A cupboard can take its look from carcass and
 * its solidity from openFronted, which know nothing of each other, so the caller has to pass sizes
 * that agree. Nothing is kept between calls.
 */
#include "bake/models/furniture/joinery.h"

#include <cmath>

namespace bake {
using namespace palette;

// The ball's middle is 0.7 of a radius out, so the back of it sinks into the door and it does not
// seem to hover.
Mesh knob(Paint paint, float radius) { return ball(radius, 6).paint(paint).at(0, 0, radius * 0.7F); }

Mesh dial(Paint paint, float radius) { return puck(radius, 0.022F, 0.007F, 10).paint(paint).turnX(90); }

Mesh pull(float width, Paint paint) {
    return rod({-width / 2, 0, 0.014F}, {width / 2, 0, 0.014F}, 0.013F, 0, 6).paint(paint);
}

Mesh panelled(float width, float height, Paint paint) {
    // Half the thickness forward puts the back on z = 0. A front of 0.25 or more also gets a paler
    // raised field, with a border of 0.055 all round, that stands 14 mm proud.
    Mesh front = box(width, height, 0.026F, 0.011F, 0.45F).paint(paint).at(0, 0, 0.013F);
    if (height < 0.25F) return front;
    return front.add(
        box(width - 0.11F, height - 0.11F, 0.036F, 0.017F, 0.6F).paint(paint.lighter(0.16F)).at(0, 0.055F, 0.022F));
}

Mesh legs(float spreadX, float spreadZ, float height, float radius) {
    // The foot stands out by a twentieth of the height: 0.019 for a leg of 0.38. One leg is
    // mirrored in x and then both in z, which makes four.
    const float splay = height * 0.05F;
    return rod({spreadX + splay, 0, spreadZ + splay}, {spreadX, height, spreadZ}, radius * 0.7F, radius, 6)
        .pairX()
        .pairZ()
        .paint(oak);
}

Mesh carcass(vec3 size, Paint outside, Paint inside, float wall, float rounding) {
    // Deeper by the rounding and moved forward by half of it, so the back stays at -size.z / 2 and
    // the front edge's curve begins at size.z / 2.
    Mesh body = box(size.x, size.y, size.z + rounding, rounding, 0.4F).paint(outside).at(0, 0, rounding / 2);
    // Press the rounded front flat and draw it in, to make a rim round the opening.
    const float front = size.z / 2;
    const vec2 opening = vec2(size) / 2.F - wall, middle(0, size.y / 2);
    std::vector<std::uint32_t> kept;
    // Drops the triangles whose three corners all face forward, which is the flat front, and so
    // cuts the opening.
    for (auto corner = body.indices.begin(); corner != body.indices.end(); corner += 3)
        if (!std::all_of(corner, corner + 3, [&](auto index) { return body.vertices[index].normal.z > 0.99F; }))
            kept.insert(kept.end(), corner, corner + 3);
    body.indices = std::move(kept);
    body.each([&](Vertex& vertex) {
        if (vertex.normal.z > 0.99F) {
            const vec2 flat = vec2(size) / 2.F - rounding;
            // Scales the hole's edge to 4 mm inside the lining's wall, so the rim covers the
            // lining's end. For a width of 0.86, wall 0.06 and rounding 0.055, an edge at x =
            // 0.375 moves to 0.366.
            vertex.position = vec3(middle + (vec2(vertex.position) - middle) / flat * (opening - 0.004F), front);
        }
        vertex.position.z = std::min(vertex.position.z, front);
    });
    // Made as an upright tray and then tipped so that its mouth faces +z. It starts one wall in
    // from the back and ends level with the front.
    Mesh lining = hollow(opening.x * 2, size.z - wall, opening.y * 2, 0.008F, 0.35F).paint(inside);
    return body.add(lining.turnX(90).at(0, middle.y, wall - front));
}

// The model has to be centred on x and z and stand on y = 0. size is the whole outside, legs
// included.
void openFronted(Model& model, vec3 size, float base) {
    const vec3 half = size / 2.F;
    model.collider({-half.x, 0, -half.z}, {half.x, base, half.z});
    model.collider({-half.x, 0, -half.z}, {half.x, size.y, 0.04F - half.z});
    for (const float side : {-1.F, 1.F})
        model.collider({side * half.x, 0, -half.z}, {side * (half.x - 0.03F), size.y, half.z});
    model.collider({-half.x, size.y - 0.06F, -half.z}, {half.x, size.y, half.z});  // a camera slides over the top
}

Model& addDrawer(Model& model, std::string name, vec3 front, vec3 size, Paint paint) {
    Model& drawer = model.movingPart(std::move(name), front);
    // The middle of the tray's bottom. The tray reaches size.z back from the front, so the
    // cupboard must be at least that deep inside.
    const vec3 floor = front + vec3(0, 0.03F, -size.z / 2);
    drawer.add(panelled(size.x, size.y, paint).add(knob(brass, 0.026F).at(0, size.y / 2, 0.03F)).at(front));
    drawer.add(hollow(size.x - 0.07F, size.y * 0.6F, size.z, 0.008F).paint(cream).at(floor));
    // The outside of the tray is a second, flipped shell, 1 cm wider at each side and 1 cm lower.
    // It is also 1 cm taller, so both rims end at the same height.
    drawer.add(
        hollow(size.x - 0.05F, size.y * 0.6F + 0.01F, size.z, 0.008F, 1).flip().paint(oak).at(floor - axisUp * 0.01F));
    drawer.spot("Inside", floor + vec3(0, 0, size.z * 0.18F));
    return drawer;
}

void addWorktop(Model& model, float height, float width, float front) {
    // Things are put down 0.27 behind the front edge, but never behind the middle: a front of 0.33
    // gives 0.06, one of 0.2 gives 0.
    const float z = std::max(0.F, front - 0.27F);
    model.spot("Top", {0, height, z});
    model.spot("Left", {width * 0.32F, height, z});
    model.spot("Right", {-width * 0.32F, height, z});
    model.spot("Stand", {0, 0, front + 0.38F}, 180);
}

Mesh swanTap(float height, float reach) {
    Mesh tap = tube({{0, 0, 0},
                     {0, height * 0.72F, 0},
                     {0, height, reach * 0.45F},
                     {0, height * 0.86F, reach * 0.93F},
                     {0, height * 0.68F, reach}},
                    {0.017F}, 8, 12);
    // The brass paint covers what has been added so far, so the coral and blue caps have to come
    // after it.
    tap.add(puck(0.032F, 0.03F, 0.01F, 10)).add(puck(0.022F, 0.05F, 0.008F, 8).at(0.1F, 0, 0).pairX()).paint(brass);
    tap.add(ball({0.03F, 0.016F, 0.03F}, 8).paint(coral).at(0.1F, 0.058F, 0));
    return tap.add(ball({0.03F, 0.016F, 0.03F}, 8).paint(sky).at(-0.1F, 0.058F, 0));
}

Mesh foldedPile(const std::vector<Paint>& paints, float width) {
    Mesh pile;
    int layer = 0;
    for (const Paint paint : paints) {
        // Layers rise by 0.045 but are 0.048 thick, so they press into each other. Two colours
        // make a pile 0.093 high; an empty list gives an empty mesh.
        pile.add(box(width, 0.048F, width * 0.8F, 0.023F, 1)
                     .paint(paint)
                     .turnY(scatter(layer) * 12 - 6)
                     .at(0, float(layer) * 0.045F, 0));
        ++layer;
    }
    return pile;
}

Mesh hangingCloth(float width, float drop, Paint paint) {
    Mesh cloth = box(width, drop, 0.042F, 0.02F, 1).paint(paint).at(0, 0.022F - drop, 0);
    // The stripe is slightly wider and thicker than the cloth, so it wraps round it and shows on
    // both faces.
    return cloth.add(box(width + 0.003F, 0.028F, 0.046F, 0.01F, 1).paint(white).at(0, 0.07F - drop, 0));
}

Mesh bottle(float radius, float height, Paint body, Paint cap) {
    // The profile stops at the neck and leaves it open. The cap starts a little lower, at 0.8 of
    // the height, and is wider than the neck, 0.52 against 0.42 of the radius, so it covers the
    // hole.
    Mesh made = lathe({{0, 0}, {radius, 0.004F}, {radius, height * 0.62F}, {radius * 0.42F, height * 0.82F}}, 8, 1);
    return made.paint(body.glossy(0.4F))
        .add(rod({0, height * 0.8F, 0}, {0, height, 0}, radius * 0.52F, 0, 8).paint(cap));
}

Mesh dish(float radius, float height, Paint paint, int sides) {
    // One line runs up the outside, over the rim and down the inside to the axis, which gives the
    // dish a thickness. Its floor is at a quarter of the height.
    return lathe({{radius * 0.45F, 0},
                  {radius * 0.85F, height * 0.5F},
                  {radius, height},
                  {radius * 0.88F, height * 0.9F},
                  {radius * 0.55F, height * 0.35F},
                  {0, height * 0.25F}},
                 sides, 1)
        .paint(paint.glossy(0.3F));
}

Mesh basket(float radius, float height, Paint lining) {
    Mesh made;
    // One band for each full 0.07 of height, but at least two: a height of 0.12 gives 1, raised to
    // 2.
    const int bands = std::max(2, int(height / 0.07F));
    for (int band = 0; band < bands; ++band) {
        const float low = float(band) / float(bands), high = float(band + 1) / float(bands);
        // t runs from 0 at the bottom to 1 at the rim, while the radius widens from 80 to 100 per
        // cent. The bulge at each band's middle makes it look woven.
        const auto at = [&](float t, float bulge) { return vec2(radius * (0.8F + 0.2F * t) + bulge, height * t); };
        made.add(lathe({at(low, 0), at((low + high) / 2, 0.009F), at(high, 0)}, 14, 1)
                     .paint(band % 2 == 0 ? oak : oak.mixed(walnut, 0.3F)));
    }
    made.add(
        lathe({{radius * 0.97F, height}, {radius * 0.78F, height * 0.3F}, {0, height * 0.25F}}, 14, 1).paint(lining));
    return made.add(ring(radius, 0.018F, 0.028F, 14, 5).paint(lining).at(0, height - 0.01F, 0));
}

}  // namespace bake
