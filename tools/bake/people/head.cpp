// Heads are made in units of their radius. Only skull, cheeks, chin and nose are sculpted; the face is a picture.
#include <cmath>
#include <map>

#include "bake/people/faces.h"
#include "bake/people/figure.h"

namespace bake {
namespace {

// Shared by skull() and beard(), so that the same direction meets the same point of the skin in
// both. It has to lie inside the sculpted form.
constexpr vec3 rayStart{0, -0.3F, 0};

// Angles are in radians. Zero for both looks straight ahead along +z, a positive azimuth turns
// towards +x, and an elevation of pi / 2 points straight up.
vec3 direction(float azimuth, float elevation) {
    return {std::sin(azimuth) * std::cos(elevation), std::sin(elevation), std::cos(azimuth) * std::cos(elevation)};
}

// Rosy cheeks are in the vertices, so that they suit any skin tone.
vec3 complexion(const FaceLook& face, vec3 p) {
    // eyeY counts in hundredths of a radius, downwards, so an eyeY of 10 puts the cheek's centre
    // at y = -0.38. Dividing by 0.7 makes the patch wider than it is tall.
    const float cheek = glm::length(vec2(std::abs(p.x) - 0.54F, (p.y + (face.eyeY + 28) / 100) / 0.7F));
    const float nose = glm::length(vec2(p.x, p.y + 0.33F));
    // The steps run backwards: the flush is full at the centre of a patch and fades to nothing at
    // a distance of 0.29 for a cheek and 0.14 for the nose.
    const float flush =
        smoothStep(0.29F, 0, cheek) * (face.lashes || !face.teeth ? 1 : 0.55F) + smoothStep(0.14F, 0, nose) * 0.6F;
    // The distances ignore depth, so without the test on z the back of the head would blush as
    // well.
    return mixClamped(vec3(1), vec3(1, 0.78F, 0.82F), p.z > 0 ? flush : 0);
}

// A sphere of rays, with its rows and columns bunched on the face, where faults in the lighting would show.
Mesh skull(const Person& person, const Sculpt& form) {
    return grid(person.steps(40), person.steps(28),
                [&](float u, float v) {
                    // The cubic terms do the bunching while the ends still reach the full sphere.
                    // At a = 0.5 the azimuth is 0.26 pi, about 47 degrees instead of 90; at b =
                    // 0.5 the elevation is about 28 degrees instead of 45.
                    const float a = u * 2 - 1, b = v * 2 - 1;
                    return form.exit(rayStart,
                                     direction(pi * (0.36F * a + 0.64F * a * a * a), (b + b * b * b) * pi / 4));
                })
        .each([&](Vertex& vertex) {
            // Normals come from the form, not the triangles. They are set before cutOut() splits
            // the skull, so both copies of a vertex on a seam are lit alike.
            vertex.normal = form.normal(vertex.position, 0.03F);
            vertex.colour = complexion(person.head.face, vertex.position);
            vertex.gloss = 0.05F;
        });
}

enum class Region { eyes, mouth, rest };

// Gives a point exactly one region, so the three cuts share out the triangles with none lost or
// doubled. The mouth is tested before the eyes because they overlap in height: at y = -0.45, x =
// 0.2 is mouth but x = 0.5 is eyes.
Region regionOf(vec3 p) {
    if (p.z < 0.2F || p.y > 0.48F || p.y < -0.92F) return Region::rest;
    if (std::abs(p.x) < 0.33F && p.y < -0.38F) return Region::mouth;
    return p.y > -0.5F ? Region::eyes : Region::rest;
}

// The skull's triangles in one region, with a picture projected on to them from the front.
Mesh cutOut(const Mesh& whole, Region region, const FaceWindow& window) {
    Mesh piece;
    // From an index in the whole skull to its index in the piece, so that triangles within a piece
    // go on sharing vertices.
    std::map<std::uint32_t, std::uint32_t> renumbered;
    for (std::size_t first = 0; first < whole.indices.size(); first += 3) {
        // A triangle goes by its centre, so the border between regions follows the edges of the
        // grid.
        vec3 centre{0};
        for (std::size_t i = first; i < first + 3; ++i) centre += whole.vertices[whole.indices[i]].position / 3.F;
        if (regionOf(centre) != region) continue;
        for (std::size_t i = first; i < first + 3; ++i) {
            // The size before the push is the index that a new vertex is about to get. For one
            // already copied, try_emplace leaves the old entry alone.
            const auto [entry, isNew] = renumbered.try_emplace(whole.indices[i], piece.vertices.size());
            if (isNew) piece.vertices.push_back(whole.vertices[whole.indices[i]]);
            piece.indices.push_back(entry->second);
        }
    }
    return piece.each([&](Vertex& vertex) {
        // To the picture's units: hundredths of a radius, with y downwards. Corners of border
        // triangles can stick out of the window, and the clamp holds them just inside the
        // picture's edge.
        const vec2 onFace = vec2(vertex.position) * vec2(100, -100);
        vertex.uv = glm::clamp((onFace - window.corner) / window.size, 0.01F, 0.99F);
    });
}

Mesh ears(const Person& person) {
    return lathe({{0, -0.06F}, {0.15F, -0.04F}, {0.17F, 0.03F}, {0.11F, 0.055F}, {0, 0.01F}}, person.steps(12), 1)
        .each([](Vertex& vertex) {
            // Measured from the lathe's axis, so this must come before the turns below. The hollow
            // is tinted and fades to plain skin at the rim.
            const float out = smoothStep(0.03F, 0.14F, std::hypot(vertex.position.x, vertex.position.z));
            if (vertex.position.y > 0) vertex.colour = mixClamped(vec3(0.95F, 0.75F, 0.72F), vec3(1), out);
        })
        .turnX(90)
        .scale(0.9F, 1.1F, 1)
        .turnY(48)
        .at(0.92F, -0.22F, 0.04F)
        .pairX();
}

Mesh beard(const Person& person, const Sculpt& form) {
    return grid(person.steps(32), person.steps(8), [&](float u, float v) {
        // In degrees, the upper edge climbs from -32 at the middle of the face to 20 at the sides.
        const float aside = std::abs(u * 2 - 1), edge = spline<float>({-32, -31, -24, -15, -6, 20}, aside);
        // The lower edge rises from -80 under the chin to -42 at the sides. v * (2 - v) is already
        // 0.75 halfway, which packs the rows towards the upper edge.
        const float elevation = glm::mix(glm::mix(-80.F, -42.F, aside * aside * aside), edge, v * (2 - v));
        const vec3 way = direction(glm::radians(u * 164 - 82), glm::radians(elevation));
        // Falls to nothing along all four borders, where the 0.004 taken off below tucks the beard
        // under the skin. The max() keeps a sine that rounds to just below zero from giving a NaN.
        const float thickness = 0.06F * std::sqrt(std::max(std::sin(v * pi), 0.F)) * (1 - std::pow(aside, 6.F));
        return form.exit(rayStart, way) + way * (thickness - 0.004F);
    });
}

Mesh moustache() { return ball({0.17F, 0.07F, 0.07F}, 8).turnZ(-16).turnY(18).at(0.14F, -0.46F, 0.88F).pairX(); }

Mesh nurseCap(unsigned heartColour) {
    Mesh cap = box(1.05F, 0.5F, 0.5F, 0.16F).paint(palette::white).at(0, 0, 0.2F);
    cap.add(slab(heartOutline(0.24F), 0.04F, 0.01F).paint(heartColour).at(0, 0.29F, 0.46F));
    return cap.turnX(-8).at(0, 0.9F, 0.12F);
}

}  // namespace

// The chin falls by the whole of jawDrop and the cheeks by three quarters: at 0.1 their centres
// are at -0.77 and -0.435. A chin of 0 or less adds no egg.
Sculpt skullForm(const SkullLook& look) {
    const float drop = look.jawDrop;
    Sculpt form;
    form.egg({0, 0.08F, -0.03F}, {0.93F, 0.92F, 0.93F});
    form.egg({0, -0.36F - drop * 0.75F, 0.16F}, {look.cheeks, 0.55F, 0.72F}, 0.17F);
    if (look.chin > 0) form.egg({0, -0.67F - drop, 0.46F}, {look.chin, 0.22F, 0.30F}, 0.18F + drop * 0.6F);
    if (look.noseBridge) return form.limb({0, -0.12F, 0.84F}, {0, -0.30F, 0.95F}, 0.05F, look.nose, 0.1F);
    return form.egg({0, -0.33F, 0.915F}, {look.nose, 0.07F, 0.085F}, 0.11F);
}

// Takes a mesh from head units to the body's. It must be scaled before it is moved, or headY would
// be scaled too.
Mesh onHead(const Person& person, Mesh mesh) {
    return mesh.scale(person.build.headRadius).at(0, person.build.headY, 0.012F).bind(Head);
}

// The first point is not repeated at the end; spectacles() closes the loop itself.
std::vector<vec2> ovalOutline(vec2 radii, int steps) {
    std::vector<vec2> outline;
    for (int i = 0; i < steps; ++i) {
        const float angle = 2 * pi * float(i) / float(steps);
        outline.push_back(radii * vec2(std::cos(angle), std::sin(angle)));
    }
    return outline;
}

// Needs a rim with at least one point, since it repeats the first to close the loop.
Mesh spectacles(Paint frame, const std::vector<vec2>& rim, float thickness, int sides) {
    std::vector<vec3> loop;
    loop.reserve(rim.size() + 1);
    for (const vec2 point : rim) loop.emplace_back(point, 0);
    loop.push_back(loop.front());
    Mesh half = sweep([&](float t) { return spline(loop, t); }, [&](float) { return vec2(thickness); },
                      [](vec3) { return axisForward; }, sides, int(rim.size()));
    half.turnY(12).at(0.39F, -0.13F, 0.96F);
    // Added before pairX(), so this side piece is mirrored along with its rim. The bridge spans
    // the middle and joins after the mirroring, or it would be there twice.
    half.add(tube({{0.68F, -0.08F, 0.89F}, {0.9F, -0.04F, 0.55F}, {0.96F, -0.04F, 0.05F}}, {thickness}, sides, 4));
    half.pairX().add(
        tube({{-0.11F, -0.08F, 1.01F}, {0, -0.04F, 1.03F}, {0.11F, -0.08F, 1.01F}}, {thickness}, sides, 4));
    return half.paint(frame.glossy());
}

// Returns eyes, mouth, the rest of the skin and what is worn, in that order. The eyes and mouth
// stay apart because each carries its own picture; hair, whiskers, glasses and the like are
// painted first and then merged into one mesh.
std::vector<Mesh> headMeshes(const Person& person) {
    const HeadLook& look = person.head;
    const Sculpt form = skullForm(look.skull);
    const Mesh whole = skull(person, form);
    Mesh eyes = cutOut(whole, Region::eyes, eyesWindow).picture("faces/" + person.name + "/eyes_open");
    Mesh mouth = cutOut(whole, Region::mouth, mouthWindow).picture("faces/" + person.name + "/mouth_smile");
    Mesh rest = cutOut(whole, Region::rest, eyesWindow);
    if (look.hair != HairStyle::headscarf) rest.add(ears(person));

    Mesh worn = hairMesh(person);
    const Paint whiskers = Paint(look.hairColour, 0.12F).lighter(0.06F);
    if (look.whiskers == Whiskers::beard) worn.add(beard(person, form).paint(whiskers));
    if (look.whiskers == Whiskers::moustache) worn.add(moustache().paint(whiskers));
    if (look.glasses != 0)
        worn.add(spectacles(look.glasses, ovalOutline({0.31F, 0.285F}, person.steps(22)), 0.02F, person.steps(6)));
    if (look.earrings != 0) worn.add(ball(0.07F, 6).paint(look.earrings, 0.6F).at(0.96F, -0.42F, 0.08F).pairX());
    if (look.nurseCap) worn.add(nurseCap(look.ribbon));

    return {onHead(person, asSkin(eyes, person, "Eyes")), onHead(person, asSkin(mouth, person, "Mouth")),
            onHead(person, asSkin(rest, person)), onHead(person, worn)};
}

}  // namespace bake
