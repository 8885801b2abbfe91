// The lounge: somewhere to sit, something to watch, and the treadmill.
#include "bake/models/furniture/joinery.h"

namespace bake {
using namespace palette;

FURNISHING("furniture/couch") {
    const Paint cloth = with.colour(teal);
    // The legs are 0.12 high and the base starts at 0.09, so their tops are hidden in it.
    Model couch(legs(1.02, 0.26, 0.12, 0.04));
    couch.add(box(2.2, 0.2, 0.68, 0.05, 0.4).paint(cloth.darker(0.08)).at(0, 0.09, 0));
    couch.add(box(2.2, 0.72, 0.18, 0.08, 0.4).paint(cloth.darker(0.08)).at(0, 0.14, -0.29));
    couch.add(box(0.22, 0.52, 0.74, 0.1, 0.4).paint(cloth).at(1.1, 0.1, 0).pairX());
    // Cushions 0.66 wide at steps of 0.665 leave 5 mm between them. `repeat` starts from the first
    // one, so the row is moved back by one step to centre it. Subtracting the thickness puts the
    // tops at `seatHeight`.
    couch.add(box(0.66, 0.15, 0.56, 0.06, 0.2)
                  .paint(cloth.lighter(0.14))
                  .repeat(3, {0.665, 0, 0})
                  .at(-0.665, seatHeight - 0.15, 0.08));
    couch.add(
        cushion(0.66, 0.2, 0.52).paint(cloth.lighter(0.14)).turnX(80).repeat(3, {0.665, 0, 0}).at(-0.665, 0.66, -0.27));
    // Tipped up first and then turned towards the middle of the couch; the other order would lean
    // it another way.
    couch.add(cushion(0.36, 0.14, 0.36, 12).paint(butter).turnX(68).turnY(-50).at(0.95, 0.57, -0.05));
    couch.add(cushion(0.36, 0.14, 0.36, 12).paint(coral).turnX(68).turnY(50).at(-0.95, 0.57, -0.05));
    couch.spot("Sit", {0, 0, 0.15});
    // Left and right are those of someone sitting here and facing +z, so left is +x.
    couch.spot("SitLeft", {0.5, 0, 0.15});
    couch.spot("SitRight", {-0.5, 0, 0.15});
    couch.spot("Top", {0, seatHeight, 0.12});
    couch.spot("Stand", {0, 0, 0.75});
    // Two boxes, a low one up to the seat and a tall one for the back only, leave the space above
    // the cushions free for a sitter.
    return couch.collider({-1.2, 0, -0.38}, {1.2, seatHeight, 0.34}).collider({-1.2, 0, -0.38}, {1.2, 0.88, -0.15});
}

MODEL("furniture/television") {
    // The front face is at z = 0.04. The screen lies at 0.043 and the streaks at 0.045, since
    // surfaces in one plane would flicker through each other.
    Model set(box(1.5, 0.88, 0.08, 0.035, 0.6).paint(cream.glossy(0.3)).at(0, 0.08, 0));
    // One splayed foot, mirrored both ways into four before it is painted.
    set.add(rod({0.45, 0.12, 0}, {0.52, 0, 0.1}, 0.016, 0, 6).pairX().pairZ().paint(walnut));
    set.add(knob(coral.glowing(0.6), 0.01).at(-0.6, 0.112, 0.036));
    // Switched off it is dark glass, with the room's light lying across it in two soft streaks.
    set.part("Screen", {0, 0.53, 0.043})
        .add(panel(1.38, 0.776).gradient(Paint(0x1f1c2b, 0.9), Paint(0x3a3550, 0.9)).named("screen").at(0, 0.53, 0.043))
        .add(panel(0.2, 0.66).turnZ(-34).paint(white).glass(0.06).at(-0.3, 0.55, 0.045))
        .add(panel(0.07, 0.52).turnZ(-34).paint(white).glass(0.045).at(-0.08, 0.55, 0.045));
    return set.solid();  // a camera keeps out of it
}

MODEL("furniture/disc_player") {
    Model player(box(0.5, 0.1, 0.3, 0.022, 1).paint(lilac.glossy(0.4)).at(0, 0.01, 0));
    player.add(legs(0.2, 0.1, 0.02, 0.02).paint(plum)).add(dial(cream, 0.024).at(-0.19, 0.06, 0.14));
    player.add(box(0.06, 0.03, 0.006, 0.002).paint(0x9ff0d8, 0, 1).at(-0.115, 0.045, 0.15));
    // The tray is modelled shut: its plate lies inside the box and its cream front sits at the
    // player's face, z = 0.15. Opening it means moving this part along +z.
    Model& tray = player.movingPart("Tray", {0.08, 0.06, 0.15});
    tray.add(box(0.24, 0.014, 0.25, 0.005).paint(plum).at(0.08, 0.046, 0.025))
        .add(box(0.26, 0.04, 0.014, 0.006).paint(cream).at(0.08, 0.04, 0.152));
    // The spot belongs to the tray, so a disc laid there travels with it. It is 1 mm above the
    // plate, whose top is at 0.06.
    tray.spot("Disc", {0.08, 0.061, 0.035});
    return player;
}

namespace {

// Adds to a model it is given, so that the telephone's moving part and the loose prop share one
// shape. `at.x` has to be 0: the end piece is moved first and mirrored about x = 0 afterwards, so
// a sideways shift would pull the two ends away from the bar.
void addHandset(Model& handset, const Paint& shell, vec3 at) {
    handset.add(tube({{-0.11, 0.125, 0}, {-0.06, 0.16, 0}, {0.06, 0.16, 0}, {0.11, 0.125, 0}}, {0.018}, 6, 8)
                    .paint(shell)
                    .at(at));
    handset.add(ball({0.042, 0.03, 0.042}, 8).paint(shell).at(vec3(0.115, 0.115, 0) + at).pairX());
}

}  // namespace

MODEL("furniture/telephone") {
    const Paint shell = coral.glossy(0.6);
    Model phone(box(0.22, 0.1, 0.22, 0.04).paint(shell));
    // One finger hole is copied eight times around the upright axis while the dial still lies
    // flat. The tilt comes last and takes the holes with it.
    phone.add(puck(0.062, 0.016, 0.006, 12)
                  .paint(cream)
                  .add(disc(0.009, 6).paint(plum).at(0.042, 0.017, 0).around(8))
                  .turnX(25)
                  .at(0, 0.095, 0.045));
    addHandset(phone.movingPart("Handset", {0, 0.15, -0.05}), shell, {0, 0, -0.05});
    return phone;
}

// The handset alone, lying as it does in its cradle, for a hand to hold.
MODEL("props/handset") {
    Model handset;
    // Lowers the shape until it rests on y = 0: the end pieces have their middle at 0.115 and are
    // 0.03 in half height, and 0.115 - 0.085 - 0.03 is 0.
    addHandset(handset, coral.glossy(0.6), {0, -0.085, 0});
    return handset;
}

// Whoever walks on it faces -z, towards the console.
MODEL("furniture/treadmill") {
    Model mill(box(0.8, 0.1, 1.6, 0.045, 0.5).paint(lilac).at(0, 0.01, 0));
    mill.add(box(0.98, 0.2, 0.3, 0.07, 1).paint(white.glossy(0.3)).at(0, 0.01, -0.68));
    // The handrails stand wide of the belt, so that her swinging hands pass inside them.
    mill.add(
        tube({{0.45, 0.1, -0.68}, {0.45, 0.6, -0.62}, {0.45, 0.93, -0.5}, {0.45, 0.95, -0.25}, {0.45, 0.93, -0.05}},
             {0.028}, 6, 12)
            .paint(teal)
            .pairX());
    // The grips are 0.036 thick against the rail's 0.028, so they enclose it.
    mill.add(rod({0.45, 0.955, -0.32}, {0.45, 0.925, -0.02}, 0.036).paint(coral).pairX());
    // Whatever sits on the console is laid out upright around the console's own origin and then
    // tilted and lifted by this one matrix. Change it and the picture and the button follow.
    const mat4 console = engine::toMatrix({0, 0.92, -0.5}, engine::euler(-40, 0, 0));
    mill.add(box(0.86, 0.32, 0.07, 0.033, 1).paint(lilac).transform(console));
    mill.add(panel(0.3, 0.2).paint(0x4f5f8a, 0, 1).picture("art/pulse").at(0.12, 0.165, 0.037).transform(console));
    // The part's point is wanted in the model's coordinates, so the matrix is applied by hand
    // here. The 1 at the end makes the matrix's shift count; with 0 the point would only be
    // turned.
    mill.part("Button", console * vec4(-0.17, 0.165, 0.04, 1))
        .add(puck(0.065, 0.03, 0.012, 12).paint(coral.glossy()).turnX(90).at(-0.17, 0.165, 0.03).transform(console));
    // The belt's surface is at 0.12 and the stripes float 2 mm above it. They are 0.2 apart, so a
    // slide of 0.2 puts each stripe where the next one was, and even then the last one ends at z =
    // 0.695, short of the belt's end at 0.74.
    mill.add(box(0.6, 0.014, 1.28, 0.005, 0.5).paint(plum.lighter(0.12)).at(0, 0.106, 0.1));
    // Slide `Stripes` 0.2 along +z, over and over, and the belt runs.
    mill.movingPart("Stripes", {0, 0.12, 0})
        .add(sheet({-0.28, 0.122, -0.53}, {0, 0, 0.025}, {0.56, 0, 0}, 1).paint(lilac).repeat(6, {0, 0, 0.2}));
    mill.spot("Belt", {0, 0.12, 0.08}, 180);
    mill.spot("Stand", {0, 0, 1.2}, 180);
    return mill.collider({-0.49, 0, -0.83}, {0.49, 0.5, 0.8});
}

MODEL("furniture/fireplace") {
    Model hearth(carcass({1.3, 1, 0.3}, cream, Paint(0xb0705c).glowing(0.3), 0.24, 0.02));
    hearth.add(box(1.5, 0.06, 0.38, 0.02, 0.2).paint(oak).at(0, 1, 0.04))
        .add(box(1.4, 0.24, 0.42, 0.03, 0.4).paint(clay).at(0, 0, 0.06));
    hearth.add(rod({-0.25, 0.29, 0.04}, {0.25, 0.29, 0.12}, 0.05)
                   .add(rod({-0.2, 0.35, 0.12}, {0.22, 0.33, 0}, 0.04))
                   .paint(walnut));
    // The outline gives radius and height, from the foot to a point at 0.28, and is spun around
    // the upright axis.
    const Mesh flame =
        lathe({{0, 0}, {0.07, 0.07}, {0.04, 0.17}, {0, 0.28}}, 8).gradient(Paint(0xffe27a, 0, 1), 0xff8a5c);
    // `at` and `scale` change the mesh they are called on, so each use takes a copy of `flame`.
    // The small flames are scaled before they are moved; otherwise their height of 0.34 would
    // shrink too.
    hearth.add(Mesh(flame).at(0, 0.35, 0.06)).add(Mesh(flame).scale(0.65).at(0.12, 0.34, 0.08).pairX());
    addWorktop(hearth, 1.06, 1.5, 0.27);
    return hearth.collider({-0.7, 0, -0.15}, {0.7, 1.06, 0.27});
}

}  // namespace bake
