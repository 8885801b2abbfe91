// Hair is a cap under plump leaf-shaped locks, each with its own tone. Units are the head's radius.
#include <cmath>

#include "bake/people/figure.h"

namespace bake {
namespace {

// The origin of the polar places that scalp() turns into points. It lies a little above and behind
// the origin of the head's units, so the place {0, 0, 1} comes out as {0, 0.08, 0.97}.
constexpr vec3 skullCentre{0, 0.08F, -0.03F};

// A place near the scalp is (degrees round from the nose, degrees up, distance from the centre of the skull).
vec3 scalp(vec3 place) {
    const float round = glm::radians(place.x), up = glm::radians(place.y);
    return skullCentre + vec3(std::sin(round) * std::cos(up), std::sin(up), std::cos(round) * std::cos(up)) * place.z;
}

// Unlike scalp(), this takes the height as it is, and the radius is the distance from the upright
// line through the skull's centre. Hair that hangs below the head needs this, since a polar place
// would draw in under the chin as it went down.
vec3 atHeight(float degrees, float radius, float y) {
    return {std::sin(glm::radians(degrees)) * radius, y, std::cos(glm::radians(degrees)) * radius + skullCentre.z};
}

struct Leaf {
    // Locks give these in order and may stop early: {0.18F} sets the width alone and leaves the
    // rest at their defaults.
    float width, depth = 0.11F;
    float root = 0.45F, tip = 0.04F;  // how much of that size is left at either end
    // The fraction of the length at which the lock has its full size. It must stay below 1,
    // because the closing part divides by 1 - widest.
    float widest = 0.42F;

    vec2 operator()(float t) const {
        // Swells along a quarter sine from root to full size, then closes along a cosine to tip.
        // With {0.25, 0.13, 0.5, 0.3} the width is 0.125 at t = 0, 0.25 at t = 0.42 and 0.075 at t
        // = 1. The cosine can round to just below 0 at the very tip, where pow would give NaN,
        // hence the max.
        const float closing = std::pow(std::max(std::cos((t - widest) / (1 - widest) * pi / 2), 0.F), 0.8F);
        return vec2(width, depth) *
               (t < widest ? glm::mix(root, 1.F, std::sin(t / widest * pi / 2)) : glm::mix(tip, 1.F, closing));
    }
};

// Builds one head of hair in head units. styled() picks a style, and the style adds its cap, locks
// and trimmings to mesh_, mostly through lock() and pulled(), which both end in strand(). The
// object is for one use: a second styled() would add the hair again on top of the first. It keeps
// a reference to the person, who must outlive it.
class Hair {
public:
    explicit Hair(const Person& person) : person_(person), colour_(Paint(person.head.hairColour).colour) {}

    Mesh styled() {
        // There is no default, so a style without a case here gives a mesh with no hair in it.
        switch (person_.head.hair) {
            case HairStyle::halfUp: halfUp(); break;
            case HairStyle::quiff: quiff(); break;
            case HairStyle::bun: bun(66); break;
            case HairStyle::lowBun: bun(2); break;
            case HairStyle::bob: bob(); break;
            case HairStyle::curls: curls(0.3F, -38, true); break;
            case HairStyle::shortCurls: curls(0.2F, 8, false); break;
            case HairStyle::ponytail: ponytail(); break;
            case HairStyle::crop: crop(); break;
            case HairStyle::balding: balding(); break;
            case HairStyle::headscarf: headscarf(); break;
            case HairStyle::wisp: wisp(); break;
        }
        return mesh_;
    }

private:
    // Normals lean towards the skull's, so that the locks light as one head of hair.
    void strand(const std::function<vec3(float)>& path, const Leaf& leaf, bool hangs = false) {
        // The way out from the head at a point. For hanging hair the height is cut off at 0, so
        // that a lock beside the neck faces sideways and not down: (0.8, -0.9, 0) gives (0.8, 0,
        // 0). A path must not run through the origin, where there is no direction to normalise.
        const auto outward = [hangs](vec3 p) { return vec3(p.x, hangs ? std::max(p.y, 0.F) : p.y, p.z); };
        // The tone depends on the strand's number, so a lock added or removed in the middle of a
        // style changes the tone of the locks made after it.
        const float tone = 0.93F + 0.17F * scatter(strands_++);
        const int sides = person_.detail < 1 ? 4 : 6;
        mesh_.add(sweep(path, leaf, outward, sides, person_.steps(hangs ? 11 : 9)).each([&](Vertex& vertex) {
            vertex.normal = glm::normalize(vertex.normal + glm::normalize(outward(vertex.position)) * 0.45F);
            vertex.colour = colour_ * tone * glm::mix(0.9F, 1.16F, vertex.uv.y);
            vertex.gloss = 0.34F;
        }));
    }

    void lock(std::vector<vec3> places, const Leaf& leaf) {
        // Places become points before the spline runs, so a lock may cross the back of the head
        // where the angle jumps. From 100 to -130 degrees it takes the short way over the back;
        // blended as angles it would swing round past the nose.
        for (vec3& place : places) place = scalp(place);
        strand([&](float t) { return spline(places, t); }, leaf);
    }

    // A lock that hugs the skull from the hairline to a tie.
    void pulled(vec2 from, vec2 to, float width, float rise = 0.11F) {
        // At distance 1, less the centre, both ends are unit directions. Blending and normalising
        // them follows the skull instead of cutting through it. The ends must not be opposite each
        // other, or the blend would pass through zero.
        const vec3 a = scalp({from, 1}) - skullCentre, b = scalp({to, 1}) - skullCentre;
        strand(
            [&](float t) {
                // The lock starts close to 0.9, sunk at the hairline, and has its full height from
                // t = 0.28 on: 1.01 with the default rise, 1.1 with 0.2.
                return skullCentre + glm::normalize(glm::mix(a, b, t)) * (0.9F + rise * smoothStep(-0.05F, 0.28F, t));
            },
            {width, 0.11F, 0.7F, 0.35F});
    }

    // The hairline is the elevation at the front, the temple, the ear, behind it and at the nape.
    void cap(const std::vector<float>& hairline, float radius = 1) {
        mesh_.add(grid(person_.steps(24), person_.steps(8), [&](float u, float v) {
                      // The angle runs from -180 to 180, so the seam is at the back, and its
                      // absolute value makes both sides alike.
                      const float round = u * 360 - 180, edge = spline(hairline, std::min(std::abs(round) / 180, 1.F));
                      // The rows crowd towards the hairline: halfway up the grid, an edge at 44
                      // degrees has climbed only 0.375 of the way to the crown, to about 61. The
                      // rim is tucked in to 0.88 and comes out to the full radius by v = 0.13,
                      // which at full detail is about one row.
                      return scalp({round, glm::mix(edge, 90.F, v * (0.5F + v / 2)),
                                    glm::mix(0.88F, radius, smoothStep(0, 0.13F, v))});
                  }).paint({colour_ * 0.88F, 0.1F}));
    }

    // Loose hair: each lock leaves the crown, swells past the jaw and turns in at the tip.
    void curtain(float length, float raggedness) {
        // Eleven locks span 84 to 276 degrees, evenly about the back at 180. The wave is +8
        // degrees for the first, 0 for the middle and -8 for the last, so the tips gather towards
        // the back; the sine makes the middle locks the longest, by as much as raggedness allows.
        for (int i = 0; i < 11; ++i) {
            const auto k = float(i);
            const float a = 84 + k * 19.2F, wave = (5 - k) * 1.6F;
            const float drop = length + raggedness * (std::sin(k * pi / 10) + scatter(i + 4));
            const std::vector path{atHeight(a, 0.45F, 0.85F),
                                   atHeight(a, 0.84F, 0.52F),
                                   atHeight(a, 1.03F, 0),
                                   atHeight(a + wave * 0.3F, 1.08F, -drop * 0.38F),
                                   atHeight(a + wave, 1.04F, 0.26F - drop),
                                   atHeight(a + wave * 2.4F, 0.76F, -drop - 0.06F)};
            strand([&](float t) { return spline(path, t); }, {0.3F, 0.17F, 0.5F, 0.1F, 0.66F}, true);
        }
        // A darker mass behind the neck fills the space inside the locks. It grows with length, so
        // that it stays behind them.
        mesh_.add(ball({0.86F, length * 0.6F, 0.56F}, person_.steps(12))
                      .paint(colour_ * 0.9F)
                      .at(0, -length * 0.43F, -0.42F));
        // A lock before each ear frames the face. Its last elevation follows the length: -54
        // degrees for 1.08, -42 for 0.84.
        for (const float s : bothSides)
            lock({{s * 50, 52, 0.98F},
                  {s * 68, 22, 1.08F},
                  {s * 73, -10, 1.06F},
                  {s * 70, -36, 1.12F},
                  {s * 58, -50 * length, 1.22F}},
                 {0.18F});
    }

    // The parting is on the +x side, about 20 degrees from the nose: three locks cross the brow to
    // -x, and two fall the short way to +x.
    void sweptFringe() {
        lock({{24, 68, 0.95F}, {-8, 60, 1.12F}, {-48, 44, 1.15F}, {-76, 18, 1.16F}, {-94, -10, 1.1F}}, {0.28F, 0.14F});
        lock({{26, 58, 0.95F}, {0, 43, 1.11F}, {-32, 27, 1.12F}, {-60, 8, 1.12F}, {-80, -10, 1.1F}}, {0.26F, 0.13F});
        lock({{26, 54, 0.94F}, {12, 38, 1.06F}, {-8, 25, 1.05F}, {-36, 14, 1.01F}}, {0.18F, 0.09F});
        lock({{20, 58, 0.94F}, {38, 45, 1.1F}, {56, 25, 1.12F}, {72, 4, 1.13F}, {86, -12, 1.1F}}, {0.23F, 0.13F});
        lock({{18, 70, 0.95F}, {54, 57, 1.12F}, {80, 33, 1.15F}, {98, 2, 1.1F}}, {0.26F, 0.13F});
    }

    void pulledBack(float tieElevation) {
        cap({44, 28, -8, -46, -60}, 1.02F);
        // A low tie leaves out the last two places, which lie behind the ear and at the nape,
        // below the tie.
        const bool high = tieElevation > 30;
        const std::vector<vec2> hairline{{14, 56}, {56, 42}, {84, 16}, {106, -16}, {134, -38}, {166, -46}};
        for (const float s : bothSides)
            for (std::size_t i = 0; i < (high ? 6U : 4U); ++i)
                pulled(hairline[i] * vec2(s, 1), {180, tieElevation}, 0.31F);
    }

    // Two twists meet under a ribbon at the back, which is the side the player sees most.
    void halfUp() {
        cap({42, 28, -20, -44, -50}, 1.03F);
        curtain(1.08F, 0.12F);
        sweptFringe();
        for (const float s : bothSides)
            for (const vec2 from : {vec2(18, 66), {56, 58}, {76, 42}, {88, 22}})
                pulled(from * vec2(s, 1), {180, 14}, 0.27F, 0.2F);
        // The bow sits at the place where the pulled locks end, 180 degrees round and 14 up, and
        // at 1.25 it stands clear of their 1.1. Move both together.
        mesh_.add(bow(person_.head.ribbon).turnX(-12).turnY(180).at(scalp({180, 14, 1.25F})));
    }

    void bob() {
        cap({42, 28, -20, -44, -50}, 1.03F);
        curtain(0.84F, 0.02F);
        for (const float a : {-48.F, -24.F, 0.F, 24.F, 48.F})
            lock(
                {{a * 0.6F, 88, 1}, {a * 0.9F, 62, 1.07F}, {a, 38, 1.07F}, {a * 1.06F, 19 - std::abs(a) * 0.1F, 0.97F}},
                {0.25F, 0.1F, 0.4F, 0.5F, 0.65F});
        // The turn of 58 degrees matches the place it is put, so that it lies flat to the head
        // there.
        mesh_.add(ball({0.05F, 0.17F, 0.05F}, 8)
                      .paint(person_.head.ribbon, 0.4F)
                      .turnZ(-50)
                      .turnY(58)
                      .at(scalp({58, 28, 1.19F})));
    }

    void bun(float elevation) {
        pulledBack(elevation);
        for (const float s : bothSides) {
            // Both locks start 3 degrees across the middle, so that the two sides overlap at the
            // parting and leave no gap.
            lock({{-s * 3, 50, 0.95F},
                  {s * 26, 41, 1.07F},
                  {s * 56, 23, 1.08F},
                  {s * 80, 0, 1.05F},
                  {s * 104, -10, 0.98F}},
                 {0.23F, 0.13F, 0.5F, 0.3F});
            lock({{-s * 3, 64, 0.96F}, {s * 42, 56, 1.08F}, {s * 76, 34, 1.1F}, {s * 104, 10, 1.02F}},
                 {0.25F, 0.13F, 0.5F, 0.3F});
        }
        Mesh knot = grid(person_.steps(28), person_.steps(10), [](float u, float v) {
                        // Seven ridges go round the knot; the number must be whole for the surface
                        // to close at u = 1. The v * 7 slants them, so the hair looks wound.
                        const float r = std::sin(v * pi) * (0.5F + 0.03F * std::sin(u * 14 * pi + v * 7));
                        return vec3(r * std::sin(u * 2 * pi), -0.4F * std::cos(v * pi), r * std::cos(u * 2 * pi));
                    }).paint({colour_, 0.25F});
        knot.add(ring(0.45F, 0.08F, 0, person_.steps(18), 4).paint(person_.head.ribbon).at(0, -0.16F, 0));
        // The knot is made above the crown and tipped back about the origin, then moved to the
        // skull's centre, in that order. It so lands 1.24 from the centre in the direction of the
        // tie: an elevation of 66 tips it by 24 degrees, and 2 by 88.
        mesh_.add(knot.at(0, 1.24F, 0).turnX(elevation - 90).at(skullCentre));
    }

    void ponytail() {
        pulledBack(6);
        sweptFringe();
        // These points and the ring below are plain coordinates set by hand to meet the tie at 6
        // degrees, near {0, 0.18, -1.02}. Changing that elevation means moving them too.
        for (const float x : {-0.13F, 0.F, 0.13F}) {
            const float back = x == 0 ? 0.09F : 0;
            const std::vector<vec3> path{{0, 0.18F, -0.95F},
                                         {x, 0.12F, -1.32F - back},
                                         {x * 1.3F, -0.5F, -1.34F - back},
                                         {x * 0.5F, -1.3F, -1.05F}};
            strand([&](float t) { return spline(path, t); }, {0.2F, 0.19F, 0.5F, 0.05F, 0.5F});
        }
        mesh_.add(ring(0.17F, 0.08F, 0, 10, 5).paint(person_.head.ribbon).turnX(90).at(0, 0.19F, -1.13F));
    }

    void curls(float size, float lowestAtTheSide, bool flower) {
        const std::vector<float> hairline{44, 34, lowestAtTheSide, lowestAtTheSide / 2 - 26, -42};
        cap(hairline, 1.04F);
        // This many places are spread over the whole sphere, and those under the hairline are
        // dropped, so fewer curls are made. Low detail takes 52 for 84 and 68 for 110, and makes
        // each curl a quarter bigger to cover the gaps.
        const int count = int((flower ? 84.F : 110.F) * (person_.detail < 1 ? 0.62F : 1));
        for (int i = 0; i < count; ++i) {
            // Equal steps in height and the golden angle round spread the places evenly without
            // rows. The half step keeps the first and last off the poles.
            const float up = glm::degrees(std::asin(1 - 2 * (float(i) + 0.5F) / float(count)));
            const float round = engine::signedAngle(float(i) * 137.508F);
            if (up < spline(hairline, std::abs(round) / 180)) continue;
            const float radius = size * (0.9F + 0.3F * scatter(i)) * (person_.detail < 1 ? 1.25F : 1);
            const vec3 centre = scalp({round, up, 0.82F + size * 0.6F});
            mesh_.add(ball(radius, person_.detail < 1 ? 6 : 8).aim(centre).at(centre).each([&](Vertex& vertex) {
                vertex.normal = glm::normalize(vertex.normal + glm::normalize(vertex.position) * 0.5F);
                vertex.colour = colour_ * (0.95F + 0.2F * scatter(i + 99));
                vertex.gloss = 0.22F;
            }));
        }
        if (!flower) return;
        Mesh bloom = ball({0.1F, 0.05F, 0.13F}, 6).at(0, 0, 0.15F).around(5).paint(person_.head.ribbon);
        bloom.add(ball(0.08F, 6).paint(palette::butter).at(0, 0.04F, 0));
        // The flower faces a little further forward and lower than the place where it sits, so
        // that it shows from the front.
        mesh_.add(bloom.aim(scalp({35, 20, 1})).at(scalp({50, 32, 1.35F})));
    }

    void shortBackAndSides() {
        cap({42, 34, -6, -44, -58}, 1.03F);
        for (const float s : bothSides) {
            lock({{s * 72, 50, 0.98F}, {s * 76, 14, 1}, {s * 76, -20, 0.91F}}, {0.17F, 0.08F, 0.8F, 0.4F});
            lock({{s * 58, 42, 0.92F}, {s * 80, 26, 1.03F}, {s * 106, 8, 1.02F}, {s * 126, -16, 0.95F}}, {0.26F});
            // With the mirrored side these stand 30 degrees apart, and 28 across the middle of the
            // back, so the back is covered evenly.
            for (const float a : {106.F, 136.F, 166.F})
                lock({{s * a, 86, 0.98F}, {s * a, 46, 1.04F}, {s * a, 4, 1.02F}, {s * (a + 8), -46, 0.98F}},
                     {0.33F, 0.11F, 0.45F, 0.3F});
        }
    }

    // The first three locks cross from +x to -x, each higher than the last, and lift off the head
    // at their tips, up to 1.28. The fourth covers the crown by way of the back, and the last two
    // lie down the +x side.
    void quiff() {
        shortBackAndSides();
        lock({{40, 48, 0.9F}, {18, 42, 1.09F}, {-14, 32, 1.12F}, {-44, 22, 1.1F}, {-64, 19, 1.14F}}, {0.24F, 0.15F});
        lock({{44, 50, 0.9F}, {20, 56, 1.14F}, {-24, 52, 1.2F}, {-58, 39, 1.19F}, {-74, 37, 1.27F}}, {0.28F, 0.17F});
        lock({{52, 52, 0.9F}, {42, 70, 1.12F}, {-40, 73, 1.18F}, {-74, 56, 1.18F}, {-84, 52, 1.28F}}, {0.3F, 0.16F});
        lock({{74, 54, 0.9F}, {100, 76, 1.07F}, {-130, 72, 1.1F}, {-108, 36, 1.06F}}, {0.33F, 0.15F});
        lock({{34, 54, 0.9F}, {54, 43, 1.06F}, {76, 34, 1.09F}, {104, 26, 1.04F}}, {0.24F, 0.13F});
        lock({{50, 64, 0.92F}, {80, 56, 1.07F}, {108, 46, 1.08F}, {132, 30, 1.02F}}, {0.26F, 0.12F});
    }

    void crop() {
        shortBackAndSides();
        for (const float a : {-50.F, -20.F, 10.F, 40.F})
            lock({{a, 88, 1}, {a, 62, 1.08F}, {a + 6, 42, 1.07F}, {a + 14, 26, 0.98F}},
                 {0.28F, 0.13F, 0.5F, 0.1F, 0.55F});
    }

    // There is no cap, so the top stays bare. The front edge slants back as it goes down, from 66
    // degrees to 102, and each side runs 8 degrees past the middle of the back to overlap the
    // other.
    void balding() {
        for (const float s : bothSides)
            for (const float up : {16.F, -2.F, -20.F})
                lock({{s * (82 - up), up + 6, 0.9F},
                      {s * 112, up + 2, 0.99F},
                      {s * 150, up, 0.98F},
                      {s * 188, up - 4, 0.94F}},
                     {0.24F, 0.13F, 0.5F, 0.7F});
    }

    void headscarf() {
        const Paint cloth = person_.head.ribbon;
        mesh_.add(grid(person_.steps(32), person_.steps(14),
                       [](float u, float v) {
                           // The cloth is a bowl that starts at the back of the head and opens to
                           // 2.05 radians, about 117 degrees, which puts its edge at z = 0.51. The
                           // band is set at 0.5 by hand to cover that edge.
                           const float open = v * 2.05F, r = std::sin(open);
                           return vec3(1.06F * r * std::cos(u * 2 * pi), -1.1F * r * std::sin(u * 2 * pi),
                                       -1.1F * std::cos(open));
                       })
                      .flip()
                      .paint(cloth));
        mesh_.add(ring(0.88F, 0.12F, 0.17F, person_.steps(32), 5)
                      .paint(cloth.lighter(0.4F))
                      .turnX(90)
                      .scale(0.98F, 1.02F, 1)
                      .at(0, -0.02F, 0.5F));
        mesh_.add(ring(0.42F, 0.26F, 0.22F, 12, 5).paint(cloth).at(0, -1.1F, -0.04F));
    }

    void wisp() {
        lock({{8, 78, 0.92F}, {-6, 58, 0.99F}, {-6, 42, 0.98F}, {9, 39, 0.96F}}, {0.13F, 0.07F});
        lock({{10, 80, 0.92F}, {22, 60, 0.97F}, {30, 48, 0.95F}}, {0.1F, 0.06F});
        lock({{0, 80, 0.92F}, {-30, 66, 0.97F}, {-36, 52, 0.95F}}, {0.1F, 0.06F});
    }

    const Person& person_;
    vec3 colour_;
    Mesh mesh_;
    int strands_ = 0;
};

}  // namespace

Mesh bow(Paint paint, int sides) {
    Mesh loop = lathe({{0, 0}, {0.08F, 0.08F}, {0.2F, 0.34F}, {0.16F, 0.5F}, {0, 0.53F}}, sides, 1);
    Mesh tail = lathe({{0, 0}, {0.06F, 0.1F}, {0.11F, 0.48F}, {0, 0.6F}}, 6, 1);
    loop.scale(1, 1, 0.55F).turnZ(80).add(tail.scale(1, 1, 0.4F).turnZ(156));
    // The loop and tail are mirrored before the middle ball is added, so there is only one ball,
    // and the paint comes last to cover them all. A loop 0.53 long, laid over by 80 degrees,
    // reaches about 0.52 to its side.
    return loop.pairX().add(ball(0.11F, 8).at(0, 0, 0.03F)).paint(paint.glossy(0.1F));
}

Mesh hairMesh(const Person& person) { return Hair(person).styled(); }

}  // namespace bake
