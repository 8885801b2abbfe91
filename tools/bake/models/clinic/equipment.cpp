// Beds and machines. A bed's head is towards -z.
#include <cmath>

#include "bake/buildings/lettering.h"
#include "bake/models/clinic/parts.h"

namespace bake {
namespace {

using namespace palette;

// A mattress 0.5 high with its pillow, and the spots of someone lying and sitting on it.
void makeUp(Model& bed, float width, Paint mattress) {
    // The base at 0.36 plus the thickness of 0.14 gives the top at 0.5. Beds that call this must
    // bring their frame up to about 0.36, and things laid on the mattress count from 0.5.
    bed.add(box(width, 0.14F, 1.9F, 0.06F, 0.4F).paint(mattress.glowing(0.15F)).at(0, 0.36F, 0));
    bed.add(cushion(0.52F, 0.1F, 0.36F).paint(white.glowing(0.3F)).at(0, 0.47F, -0.68F));
    bed.collider({-width / 2, 0, -0.98F}, {width / 2, 0.5F, 0.98F});
    bed.spot("Lie", {0, 0, -0.08F});
    // Near the +x edge and turned a quarter to face out over it: for a width of 0.84 the spot is
    // at x = 0.27.
    bed.spot("Sit", {width / 2 - 0.15F, 0, -0.08F}, 90);
}

// Takes the width of the mattress and hangs 0.015 over each side. Its top at 0.525 stands a little
// above the mattress.
Mesh foldedBlanket(float width, Paint colour) {
    return box(width + 0.03F, 0.15F, 0.26F, 0.06F, 1)
        .paint(colour.glowing(0.15F))
        .at(0, 0.375F, 0.8F)
        .pattern("patterns/gingham", 0.1F);
}

// Four buttons centred on the origin, for the caller to place: a spacing of 0.1 puts them at
// -0.15, -0.05, 0.05 and 0.15.
Mesh buttons(float spacing) {
    Mesh row;
    for (int k = 0; k < 4; ++k)
        row.add(ball({0.022F, 0.014F, 0.022F}, 6).paint(accent(k)).at((float(k) - 1.5F) * spacing, 0, 0));
    return row;
}

}  // namespace

FURNISHING("clinic/scan_bed") {
    const Paint colour = with.colour(blush);
    Model bed(box(0.62F, 0.38F, 1.7F, 0.03F, 0.45F).paint(white.glowing(0.2F)));
    // Turned to face sideways, just outside the box's side at x = 0.31. The two pairings make one
    // front into four, two on each long side.
    bed.add(drawerFront(0.72F, 0.22F, colour.lighter(0.2F)).turnY(90).at(0.312F, 0.19F, 0.4F).pairZ().pairX());
    makeUp(bed, 0.74F, colour);
    // The long z edge is given first because the sheet faces cross(across, along), which is then
    // +y; swapped, it would face the mattress. It lies 0.003 above the top to keep the surfaces
    // apart.
    bed.add(sheet({-0.25F, 0.503F, -0.86F}, {0, 0, 1.72F}, {0.5F, 0, 0}, 0.25F).paint(white.glowing(0.3F)));
    return bed.add(rod({-0.27F, 0.42F, -0.99F}, {0.27F, 0.42F, -0.99F}, 0.05F).paint(white));
}

FURNISHING("clinic/ward_bed") {
    const Paint colour = with.colour(mint);
    Model bed(castors(0.36F, 0.85F));
    bed.add(box(0.86F, 0.12F, 1.92F, 0.02F, 1).paint(colour.lighter(0.3F)).at(0, 0.25F, 0));
    for (const vec2 end : {vec2(-0.98F, 0.85F), vec2(0.98F, 0.55F)}) {  // where, and how tall
        // Half the height is added so that both boards start at 0.13, whatever their height: the
        // head board reaches 0.98 and the foot board 0.68.
        bed.add(plaque(0.92F, end.y, 0.05F, 0.14F).paint(white.glowing(0.2F)).at(0, 0.13F + end.y / 2, end.x));
        bed.add(plaque(0.7F, 0.2F, 0.07F, 0.09F).paint(colour).at(0, end.y - 0.07F, end.x));
    }
    makeUp(bed, 0.84F, white);
    // The blanket and the quilt are alternatives; without the flag the bed is finished here.
    if (!with.flag("quilt")) return bed.add(foldedBlanket(0.84F, colour));
    // Plump and long enough to cover a patient from her bump to her toes.
    Mesh quilt = box(0.9F, 0.46F, 1.3F, 0.17F, 0.6F).paint(colour.glowing(0.15F)).at(0, 0.34F, 0.33F);
    // Narrows the quilt only above the mattress top at 0.5. At its own top, 0.8, x shrinks by
    // 0.15, from 0.45 to about 0.38, while the lower part keeps its full width and still hangs
    // over the sides.
    quilt.each([](Vertex& vertex) { vertex.position.x *= 1 - 0.5F * std::max(vertex.position.y - 0.5F, 0.F); });
    return bed.add(quilt.pattern("patterns/dots", 0.2F));
}

MODEL("clinic/stretcher") {
    Model stretcher(castors(0.3F, 0.75F));
    // The bar slopes up from one end to the other, and its twin in z slopes the opposite way, so
    // the two cross under the bed.
    Mesh frame = tube({{0.3F, 0.12F, -0.75F}, {0.3F, 0.36F, 0.6F}}, {0.018F}, 6, 1).pairZ();
    frame.add(tube(
        {{0.37F, 0.36F, -0.45F}, {0.39F, 0.62F, -0.4F}, {0.39F, 0.64F, 0}, {0.39F, 0.62F, 0.4F}, {0.37F, 0.36F, 0.45F}},
        {0.016F}, 6, 12));
    // The handle stops at x = 0, where its twin from `pairX` meets it to form one bar across the
    // head end.
    frame.add(tube({{0.28F, 0.36F, -0.93F}, {0.28F, 0.8F, -1.02F}, {0.2F, 0.87F, -1.04F}, {0, 0.87F, -1.04F}}, {0.018F},
                   6, 8));
    stretcher.add(frame.pairX().paint(steel)).add(box(0.76F, 0.05F, 1.92F, 0.02F, 1).paint(white).at(0, 0.32F, 0));
    makeUp(stretcher, 0.72F, sky);
    // `makeUp` is used here for the bedding and the spots; the collider it adds is dropped, so the
    // stretcher has none.
    stretcher.colliders.clear();
    stretcher.spot("Push", {0, 0, -1.4F});
    return stretcher;
}

MODEL("clinic/scanner") {
    Model scanner(castors(0.18F, 0.13F));
    scanner.add(box(0.46F, 0.56F, 0.38F, 0.05F, 0.5F).paint(white.glowing(0.2F)).at(0, 0.11F, 0));
    scanner.add(drawerFront(0.36F, 0.19F, sky).at(0, 0.27F, 0.192F).repeat(2, {0, 0.22F, 0}));
    scanner.add(rod({0, 0.6F, -0.08F}, {0, 1.15F, -0.08F}, 0.035F).paint(steel));
    scanner.add(box(0.58F, 0.08F, 0.42F, 0.035F, 0.5F).paint(white.glowing(0.2F)).at(0, 0.76F, 0.04F));
    // The desk's top is at 0.76 + 0.08 = 0.84, the height that everything standing on it uses.
    scanner.add(buttons(0.1F).at(0, 0.842F, 0.17F)).add(ball(0.04F, 8).paint(lilac.glossy()).at(0, 0.84F, 0.06F));
    scanner.add(lathe({{0.024F, 0}, {0.028F, 0.09F}, {0.01F, 0.11F}, {0, 0.15F}}, 8, 1)
                    .paint(teal.glossy())
                    .at(0.22F, 0.84F, 0));
    scanner.add(tube({{-0.28F, 0.8F, 0.1F}, {-0.33F, 0.62F, 0.1F}, {-0.31F, 0.42F, 0.08F}, {-0.22F, 0.42F, 0.05F}},
                     {0.008F}, 4, 8)
                    .paint(lilac));
    scanner.merge(screen(0.64F, 0.48F, "art/pulse"), {0, 1.22F, -0.02F});
    // The collider ends just above the desk, leaving the screen outside it. The spot lies 0.026 in
    // front of the place where the screen is merged.
    scanner.collider({-0.29F, 0, -0.2F}, {0.29F, 0.85F, 0.25F}).spot("Screen", {0, 1.22F, 0.006F});
    return scanner;
}

MODEL("clinic/wheeled_stool") {
    Model stool(wheeledBase(0.21F, 0.36F).add(puck(0.19F, 0.08F, 0.035F).paint(teal).at(0, 0.34F, 0)));
    stool.spot("Sit", vec3(0));
    return stool;
}

MODEL("clinic/monitor") {
    Model monitor(wheeledBase(0.26F, 1.2F));
    monitor.merge(screen(0.44F, 0.28F, "art/pulse"), {0, 1.3F, 0.03F});
    monitor.add(box(0.42F, 0.06F, 0.24F, 0.025F, 0.5F).paint(white).at(0, 0.95F, 0.06F))
        .add(buttons(0.085F).at(0, 1.012F, 0.12F));
    return monitor.collider({-0.22F, 0, -0.22F}, {0.22F, 1, 0.22F});
}

MODEL("clinic/drip_stand") {
    Model stand(wheeledBase(0.2F, 1.7F).add(rod({-0.15F, 1.68F, 0}, {0.15F, 1.68F, 0}, 0.01F, 0, 5).paint(steel)));
    // Standing the cushion up makes its depth of 0.22 the height and its height of 0.05 the
    // thickness, which the z offset then centres. The bag hangs from 1.66 down to 1.44, so the
    // tube starting at 1.45 begins inside it.
    stand.add(cushion(0.13F, 0.05F, 0.22F, 8).turnX(90).paint(0xb8e4f8, 0.6F, 0.4F).at(0.13F, 1.55F, -0.025F));
    stand.add(tube({{0.13F, 1.45F, 0}, {0.15F, 1.1F, 0.02F}, {0.08F, 0.9F, 0.02F}, {0.01F, 1.05F, 0}}, {0.005F}, 3, 8)
                  .paint(white));
    return stand.collider({-0.15F, 0, -0.15F}, {0.15F, 0.9F, 0.15F});
}

FURNISHING("clinic/trolley") {
    Model trolley(castors(0.33F, 0.19F));
    trolley.add(tube({{0.33F, 0.1F, 0.19F}, {0.33F, 0.68F, 0.19F}}, {0.016F}, 6, 2).paint(white).pairX().pairZ());
    // The shelves' tops are at 0.27 and 0.7. The goods merged below and the `Top` spot repeat
    // these heights, so they must move together.
    trolley.add(box(0.76F, 0.05F, 0.48F, 0.02F, 0.3F).paint(with.colour(sky)).at(0, 0.22F, 0).repeat(2, {0, 0.43F, 0}));
    trolley.solid().merge(model("clinic/towels"), {0.12F, 0.27F, 0}).merge(model("decor/jar"), {-0.2F, 0.27F, 0.05F});
    trolley.spot("Top", {0, 0.7F, 0});
    return trolley;
}

MODEL("clinic/locker") {
    Model locker(box(0.46F, 0.6F, 0.4F, 0.025F, 0.35F)
                     .paint(white)
                     .add(box(0.5F, 0.035F, 0.44F, 0.015F).paint(oak).at(0, 0.59F, 0.01F)));
    // The drawers sit at 0.18 and 0.43, a hair in front of the box's face at z = 0.2.
    locker.add(drawerFront(0.38F, 0.22F, sky).at(0, 0.18F, 0.203F).repeat(2, {0, 0.25F, 0})).solid();
    locker.spot("Top", {0, 0.625F, 0});
    return locker;
}

MODEL("clinic/bassinet") {
    Model cot(castors(0.18F, 0.3F)
                  .add(tube({{0.18F, 0.1F, 0.3F}, {0.14F, 0.6F, 0.22F}}, {0.018F}, 6, 1).paint(white).pairX().pairZ()));
    Mesh basket =
        lathe({{0, 0.56F}, {0.22F, 0.57F}, {0.27F, 0.66F}, {0.28F, 0.78F}}, 18, 1).lined().paint(blush.glowing(0.3F));
    basket.add(ring(0.28F, 0.022F, 0, 18, 5).paint(white.glowing(0.3F)).at(0, 0.78F, 0));
    // The basket is made round and stretched along z at the end, so the rim and the bedding become
    // oval with it: 0.28 grows to 0.434. The legs are already in the cot and aren't stretched.
    cot.add(basket.add(ball({0.26F, 0.04F, 0.26F}).paint(cream.glowing(0.4F)).at(0, 0.66F, 0)).scale(1, 1, 1.55F))
        .solid();
    // The top of the bedding, 0.66 + 0.04.
    cot.spot("Lie", {0, 0.7F, 0});
    return cot;
}

// A folding screen of three cloth panels.
FURNISHING("clinic/screen") {
    const Paint cloth = with.colour(mint).glowing(0.3F);
    Model fold(tube({{-0.25F, 0, 0}, {-0.25F, 1.65F, 0}}, {0.016F}, 5, 2).pairX().paint(white));
    fold.add(rod({-0.26F, 0.25F, 0}, {0.26F, 0.25F, 0}, 0.014F, 0, 5).repeat(2, {0, 1.38F, 0}).paint(white));
    // The 8 steps in u go with the 8 in the cosine: the columns fall on its peaks and troughs in
    // turn, giving sharp folds. With 4 steps each column would land on a peak and the cloth would
    // be flat.
    Mesh pleats = grid(8, 2, [](float u, float v) {
        return vec3(0.47F * (u - 0.5F), 0.26F + 1.36F * v, 0.014F * std::cos(u * 8 * pi));
    });
    fold.add(pleats.lined().paint(cloth).picture("patterns/hearts").tile(2, -6));
    Model all;
    // Turning neighbours opposite ways makes a zigzag. A panel 0.5 wide at 20 degrees spans 0.47,
    // so a spacing of 0.475 brings the posts together.
    for (const float k : {-1.F, 0.F, 1.F}) all.merge(fold, {k * 0.475F, 0, 0}, k == 0 ? -20 : 20);
    return all.solid();
}

MODEL("clinic/wheelchair") {
    Mesh side = ring(0.27F, 0.02F, 0, 18, 5).paint(lilac.darker(0.3F));
    // The wheel is made lying flat: one spoke is repeated six times round the axis and a single
    // hub added after that. Then it is stood up and moved to the side, before the frame joins it,
    // since the frame is already given in its final place.
    side.add(tube({vec3(0), {0, 0, 0.26F}}, {0.007F}, 3, 1).around(6).add(ball(0.03F, 6)).paint(white))
        .turnZ(90)
        .at(0.3F, 0.29F, -0.08F);
    side.add(tube({{0.24F, 0.9F, -0.36F},
                   {0.24F, 0.86F, -0.24F},
                   {0.24F, 0.42F, -0.19F},
                   {0.24F, 0.37F, 0.2F},
                   {0.22F, 0.1F, 0.28F}},
                  {0.016F}, 5, 14)
                 .paint(steel));
    side.add(ball({0.02F, 0.055F, 0.055F}, 7).paint(lilac.darker(0.3F)).at(0.22F, 0.055F, 0.28F));
    // One side is doubled first; the seat and back are in the middle and are added afterwards, so
    // there is one of each.
    Model chair(side.pairX().add(cushion(0.48F, 0.08F, 0.44F, 10).paint(coral).at(0, 0.36F, 0)));
    return chair.add(cushion(0.48F, 0.06F, 0.36F, 10).paint(coral).turnX(85).at(0, 0.66F, -0.24F)).solid();
}

// Hangs down from its origin. `Lit` starts hidden.
MODEL("clinic/theatre_lamp") {
    Model lamp(ball({0.16F, 0.06F, 0.16F})
                   .add(tube({vec3(0), {0, -0.3F, 0.3F}, {0, -0.55F, 0.2F}, {0, -0.68F, 0}}, {0.03F}, 6, 9))
                   .paint(white));
    lamp.add(lathe({{0, 0}, {0.42F, 0}, {0.4F, 0.08F}, {0.22F, 0.17F}, {0, 0.2F}}, 18, 1)
                 .paint(white.glowing(0.3F))
                 .add(ring(0.42F, 0.025F).paint(teal))
                 .at(0, -0.85F, 0));
    // Moved out from the axis first, then repeated round it, which gives five bulbs 72 degrees
    // apart.
    Mesh bulbs = ball({0.095F, 0.03F, 0.095F}, 8).at(0, -0.85F, 0.24F).around(5);
    lamp.add(bulbs.paint(sky));
    Model& lit = lamp.part("Lit");
    // The same bulbs, lowered by 0.006 so that the bright ones cover the plain ones when shown.
    // `at` shifts the mesh itself, so the plain set has to be added before this.
    lit.add(bulbs.at(0, -0.006F, 0).paint(0xfffbe0, 0, 1));
    // A faint cone of light that widens from 0.38 just under the lamp to 0.8 at 2.3 below the
    // origin.
    lit.add(lathe({{0.8F, -2.3F}, {0.38F, -0.87F}}, 18, 1).paint(0xfff4c0, 0, 1).glass(0.16F));
    lit.active = false;
    return lamp;
}

// Over the theatre's doors. `Lit` starts hidden.
MODEL("clinic/theatre_sign") {
    Model sign(plaque(1.9F, 0.32F, 0.07F, 0.14F).paint(white.glowing(0.5F)).at(0, 0.16F, 0));
    Mesh face = plaque(1.82F, 0.25F, 0.03F, 0.11F).at(0, 0.16F, 0.028F);
    sign.add(face.paint(denim.lighter(0.15F).glowing(0.5F)))
        .add(lettering("Operation Theatre", 0.12F, 1.6F).at(0, 0.16F, 0.053F));
    Model& lit = sign.part("Lit");
    // The same face again, moved on from 0.028 to 0.033: far enough to cover the plain one, yet
    // still behind the lettering at 0.053, which therefore serves both.
    lit.add(face.at(0, 0, 0.005F).paint(0xff6a74, 0, 1)).active = false;
    return sign;
}

}  // namespace bake
