// The newborn, in a bear suit and in a diaper. Both stand at rest like everyone else; their clips lay them down.
#include "bake/people/baby.h"

#include <cmath>

#include "bake/people/faces.h"
#include "bake/people/figure.h"

namespace bake {
namespace {

constexpr Paint suit{0xa5dccb}, lining{0xfff6ea};
constexpr float softness = 0.011F;

// Padding is added to every radius, so the same shape serves as bare skin at 0 and as a suit at
// 0.005.
Sculpt trunkClay(float padding) {
    Sculpt clay;
    clay.egg({0, 0.288F, 0}, vec3(0.068F, 0.056F, 0.054F) + padding, 0.01F, Chest);
    return clay.egg({0, 0.21F, 0.004F}, vec3(0.076F, 0.08F, 0.066F) + padding, 0.035F, Hips);
}

// sleeveEnd is the share of the forearm that gets covered, measured from the elbow: 0.6 for the
// suit, 0.9 for the bare body.
Sculpt bodyClay(float padding, float sleeveEnd) {
    Sculpt clay = trunkClay(padding);
    for (const float side : bothSides) {
        const auto chubby = [&](int bone, float end, float from, float to, float blend) {
            // The limb runs towards the joint of the next bone number, so this relies on the bones
            // of an arm or leg being numbered in order from the trunk outwards.
            const vec3 start = babyBuild.joint(onSide(bone, side)), next = babyBuild.joint(onSide(bone + 1, side));
            clay.limb(start, glm::mix(start, next, end), from + padding, to + padding, blend, onSide(bone, side));
        };
        chubby(RightArm, 1, 0.026F, 0.022F, 0.012F);
        chubby(RightForearm, sleeveEnd, 0.022F, 0.016F, 0.002F);
        chubby(RightThigh, 1, 0.035F, 0.029F, 0.008F);
        // The shin stops at 0.85 of its length; foot() supplies the rest as a mesh of its own.
        chubby(RightShin, 0.85F, 0.029F, 0.02F, 0.002F);
    }
    return clay;
}

Mesh foot(float side, float padding) {
    const int bone = onSide(RightFoot, side);
    Mesh mesh = ball(vec3(0.02F, 0.016F, 0.033F) + padding, 10).at(0, 0.002F, 0.012F);
    // Toes appear only on a bare foot, where padding is exactly 0. They shrink and step back along
    // the row: the first has radius 0.0075 at z 0.043, the fourth 0.0054 at z 0.037.
    for (int toe = 0; toe < 4 && padding == 0; ++toe)
        mesh.add(ball(0.0075F - 0.0007F * float(toe), 6)
                     .at(-0.01F + 0.0075F * float(toe), 0.002F, 0.043F - 0.002F * float(toe)));
    // Mirroring comes before the move to the joint. The other way round, the position of the joint
    // would be mirrored as well.
    return mesh.scale(side, 1, 1).at(babyBuild.joint(bone)).bind(bone);
}

// A ball left open at the front. At v = 0 it closes at the back, at z = -1.08; at v = 1 the angle
// is 1.9, a little past a quarter turn, which leaves a rim of radius 1.04 at z = 0.35. The ring of
// lining at 0.33 hides that edge.
Mesh hood() {
    Mesh mesh = grid(24, 10, [](float u, float v) {
                    const float r = 1.1F * std::sin(v * 1.9F);
                    return vec3(r * std::cos(u * 2 * pi), r * std::sin(u * 2 * pi), -1.08F * std::cos(v * 1.9F));
                }).paint(suit);
    mesh.add(ring(1, 0.12F, 0, 32, 8).paint(lining).turnX(90).at(0, 0, 0.33F));
    // The inner ear reaches 0.11 + 0.08 = 0.19 forward against 0.16 for the outer one, so it shows
    // in front instead of being buried.
    Mesh ear =
        ball({0.3F, 0.3F, 0.16F}).paint(suit).add(ball({0.18F, 0.18F, 0.08F}).paint(0xffb9b4).at(0.02F, 0.03F, 0.11F));
    return mesh.add(ear.at(0.76F, 0.93F, 0).pairX());
}

// The common start of both babies: skeleton, head with its two anchor spots, and hands. The hand
// is sculpted once and used for both sides.
Model withHeadAndHands() {
    Model figure = bareSkeleton(babyBuild);
    Model& head = boneNode(figure, Head);
    const vec3 centre{0, babyBuild.headY, 0.012F};
    dress(head.part("FaceLower", head.pose.position), headMeshes(baby()));
    head.spot("GlassesAnchor", centre);
    head.spot("Mouth", centre + vec3(0, -0.58F, 0.85F) * babyBuild.headRadius);
    const Mesh clay = handShape(420, 1.35F);
    for (const float side : bothSides) dress(figure["Body"], {hand(baby(), side, clay)});
    return figure;
}

// A film just off the skin for foam, lotion and powder to be painted on. It covers only what faces the player.
void addPaintLayer(Model& node, Mesh film) {
    // The film is plain white, and its node starts inactive, so the layer stays out of sight until
    // it is switched on.
    film.paint(0xffffff).named("paint").material.transparent = true;
    node.active = false;
    dress(node, {film});
}

Mesh scalpFilm() {
    const Sculpt form = skullForm(baby().head.skull);
    Mesh film = grid(16, 12, [&](float u, float v) {
        const vec2 square = vec2(u, v) * 2.F - 1.F;
        // Bends the square of the grid into a disc, so the patch gets a round outline. The corner
        // (1, 1) lands at (0.71, 0.71), on the unit circle, while (1, 0) stays where it is.
        const vec2 disc = square * glm::sqrt(1.F - vec2(square.y, square.x) * vec2(square.y, square.x) / 2.F);
        // The disc becomes directions from the middle of the skull: pitch from -14 to -102
        // degrees, yaw up to 76 degrees either way. The surface is found along each direction, and
        // 0.11 more lifts the film off it.
        const vec3 way = engine::euler(-58 - disc.y * 44, 0, 0) * (engine::euler(0, disc.x * 76, 0) * axisForward);
        return form.exit(vec3(0), way) + way * 0.11F;
    });
    return onHead(baby(), film.each([](Vertex& vertex) { vertex.uv = 1.F - vertex.uv; }));
}

// The front half of the body, unwrapped by looking straight at it: no two places share a texel.
Mesh bodyFilm(const Mesh& body) {
    Mesh film = body;
    // Only the triangles are chosen anew. The vertices all stay, so the old indices remain valid
    // and the film keeps the bone weights of the skin below it.
    film.indices.clear();
    for (std::size_t i = 0; i < body.indices.size(); i += 3) {
        const auto corner = [&](std::size_t k) { return body.vertices[body.indices[i + k]].position; };
        // The sign of z tells whether a triangle faces forward; the length of the cross product
        // does not matter.
        if (glm::cross(corner(1) - corner(0), corner(2) - corner(0)).z > 0)
            for (std::size_t k = 0; k < 3; ++k) film.indices.push_back(body.indices[i + k]);
    }
    return film.each([](Vertex& vertex) {
        // A square of 0.36 fills the texture: x = 0 gives u = 0.5, x = 0.18 gives 0, and y = 0.36
        // gives v = 0. The uv is taken before the vertex is pushed out along its normal, so the
        // lift does not shift the picture.
        vertex.uv = {0.5F - vertex.position.x / 0.36F, 1 - vertex.position.y / 0.36F};
        vertex.position += vertex.normal * 0.003F;
    });
}

Mesh diaper() {
    Sculpt clay;
    clay.egg({0, 0.172F, 0.004F}, {0.09F, 0.066F, 0.078F}).egg({0, 0.135F, 0.004F}, {0.03F, 0.04F, 0.058F}, 0.02F);
    // Cuts the shape off at height 0.198: above it p.y - 0.198 is positive, which counts as
    // outside. The waistband at 0.195 covers the cut.
    clay.trim = [](vec3 p, float distance) { return smoothMax(distance, p.y - 0.198F, 0.008F); };
    Mesh mesh = clay.mesh(0.006F, 600).paint(palette::white);
    mesh.add(ring(0.078F, 0.007F, 0.009F, 20).scale(1.03F, 1, 0.9F).at(0, 0.195F, 0.004F).paint(palette::sky));
    mesh.add(ball({0.017F, 0.01F, 0.005F}, 8).paint(palette::butter).turnY(38).at(0.054F, 0.176F, 0.066F).pairX());
    return mesh.bind(Hips);
}

}  // namespace

// Built on the first call and kept for the whole run, so the reference stays valid. The language
// makes this first call sound even when several workers make it at once.
const Person& baby() {
    static const Person person{.name = "baby",
                               .build = babyBuild,
                               .skin = 0xffd9c2,
                               .head = {.skull = {.cheeks = 0.89F, .chin = 0, .jawDrop = 0.02F, .nose = 0.09F},
                                        .face = {.iris = 0x4f8cc8,
                                                 .brow = 0xcc9870,
                                                 .lip = 0xee8088,
                                                 .eyeSize = 1.02F,
                                                 .eyeX = 41,
                                                 .eyeY = 18,
                                                 .browWeight = 1.4F,
                                                 .mouthY = 57,
                                                 .mouthSize = 0.72F,
                                                 .lashes = false,
                                                 .teeth = false},
                                        .hair = HairStyle::wisp,
                                        .hairColour = 0xb9794e}};
    return person;
}

JOB("faces/baby") { saveFaces(job, baby()); }

MODEL("people/baby") {
    Model figure = withHeadAndHands();
    Model &body = figure["Body"], &head = boneNode(figure, Head);
    const Sculpt clay = bodyClay(0.005F, 0.6F), trunk = trunkClay(0.005F);
    // A round patch laid on the front of the trunk. v = 0 is the rim with radius 0.044 and v = 1
    // the centre. The rim stands off by 0.001 and the inside by 0.005, so the edge dips towards
    // the suit instead of floating.
    Mesh tummy = grid(16, 3, [&](float u, float v) {
        const vec2 rim = vec2(std::cos(u * 2 * pi), std::sin(u * 2 * pi)) * 0.044F * (1 - v);
        return trunk.exit({rim.x, 0.235F + rim.y, 0}, axisForward) + axisForward * (v > 0 ? 0.005F : 0.001F);
    });
    dress(body, {clay.mesh(0.0115F, 0, softness).paint(suit),
                 tummy.paint(lining).each([&](Vertex& vertex) { clay.skin(vertex, softness); })});
    for (const float side : bothSides)
        dress(body, {foot(side, 0.007F).paint(lining),
                     cuff(baby(), onSide(RightArm, side), 0.94F, 0.015F, 0.006F, 0.008F).paint(lining)});
    dress(head.part("Hood", head.pose.position), {onHead(baby(), hood())});
    // Shading comes after all the dressing, since it takes the finished nodes together.
    shadeFigure({&body, &head["Hood"], &head["FaceLower"]}, {}, 0.03F);
    return figure;
}

MODEL("people/baby_bath") {
    Model figure = withHeadAndHands();
    Model &head = boneNode(figure, Head), &body = figure.part("BodyLower"), &nappy = figure.part("Diaper");
    Model& film = figure.part("BodyUpper");
    body.skinned = nappy.skinned = film.skinned = true;
    const Sculpt clay = bodyClay(0, 0.9F);
    const Mesh skin = clay.mesh(0.01F, 0, softness);
    // Works on a copy, because bodyFilm() needs the plain mesh again below.
    dress(body, {asSkin(Mesh(skin), baby())});
    for (const float side : bothSides) dress(body, {asSkin(foot(side, 0), baby())});
    dress(nappy, {diaper()});
    addPaintLayer(film, bodyFilm(skin));
    addPaintLayer(head.part("FaceUpper", head.pose.position), scalpFilm());
    // The two paint layers are left out of the list on purpose of their plain white: shading is
    // given only the body, the diaper and the face.
    shadeFigure({&figure["Body"], &body, &nappy, &head["FaceLower"]}, {}, 0.03F);
    return figure;
}

}  // namespace bake
