#include "bake/people/tailor.h"

#include <cmath>

namespace bake {
namespace {

Sculpt womansTrunk(float girth) {
    Sculpt form;
    form.egg({0, 1.085F, 0}, {0.11F, 0.115F, 0.084F * girth})
        .limb({0, 1.1F, 0}, {0, 1.18F, -0.004F}, 0.05F, 0.04F, 0.02F);
    for (const float s : bothSides)
        form.limb({s * 0.03F, 1.165F, -0.004F}, {s * 0.105F, 1.145F, -0.002F}, 0.038F, 0.038F, 0.02F);
    form.limb({-0.038F, 1.072F, 0.04F * girth}, {0.038F, 1.072F, 0.04F * girth}, 0.054F, 0.054F, 0.035F);
    form.egg({0, 0.96F, 0}, {0.098F * girth, 0.14F, 0.078F * girth}, 0.03F);
    return form.egg({0, 0.81F, -0.004F}, {0.136F * std::sqrt(girth), 0.15F, 0.102F * girth}, 0.04F);
}

Sculpt mansTrunk(float girth) {
    Sculpt form;
    form.egg({0, 1.135F, 0}, {0.146F, 0.155F, 0.106F}).limb({0, 1.165F, 0}, {0, 1.255F, 0}, 0.06F, 0.055F, 0.03F);
    for (const float s : bothSides) form.limb({s * 0.03F, 1.24F, 0}, {s * 0.13F, 1.213F, 0}, 0.048F, 0.05F, 0.03F);
    form.egg({0, 0.98F, 0.1F * (girth - 0.94F)}, {0.138F * girth, 0.16F, 0.11F * girth}, 0.05F);
    return form.egg({0, 0.85F, 0}, {0.146F, 0.12F, 0.108F}, 0.04F);
}

float bulge(float t) { return std::sqrt(std::max(std::sin(t * pi), 0.F)); }

constexpr float thighRadius = 0.065F;  // how far the front of a thigh stands off its bone, near enough for anyone

}  // namespace

Tailor::Tailor(const Person& person, const Outfit& outfit)
    : person_(person),
      yoke_(person.build.shoulderY - 0.045F),
      coatTails_(outfit.front == Front::coat && outfit.skirt.colour != 0),
      form_(person.broad() ? mansTrunk(person.girth) : womansTrunk(person.girth)) {
    const Skirt& skirt = outfit.skirt;
    // A skirt is flatter than it is wide, so that it lies on the lap and on the bed.
    if (skirt.colour != 0) form_.egg({0, 0.22F, 0}, {0.21F * skirt.flare, 0.74F, 0.162F * skirt.flare}, 0.03F);
    // The bump, then a second mass under it, so that the skirt hangs from it instead of clinging.
    fullForm_ = form_;
    fullForm_.egg({0, 0.85F, 0.094F}, {0.144F, 0.144F, 0.16F}, 0.035F);
    fullForm_.limb({0, 0.8F, 0.078F}, {0, 0.42F, 0.066F}, 0.108F, 0.115F, 0.05F);
}

vec3 Tailor::pointOn(const Sculpt& form, vec2 place, float lift) const {
    const float round = glm::radians(place.x), up = std::max(place.y - yoke_, 0.F) * 9;
    const vec3 p = form.exit({0, std::min(place.y, yoke_), 0},
                             {std::sin(round) * std::cos(up), std::sin(up), std::cos(round) * std::cos(up)});
    return lift == 0 ? p : p + form.normal(p, 0.004F) * lift;
}

Mesh Tailor::wrap(const Curve& bottom, const Curve& top, int rows, const Curve& lift) const {
    return grid(person_.steps(28), rows, [&](float u, float v) {
        const float degrees = u * 360 - 180;
        return point({degrees, glm::mix(bottom(degrees), top(degrees), v)}, lift(v));
    });
}

Mesh Tailor::band(float bottom, float top, float lift) const {
    return wrap([=](float) { return bottom; }, [=](float) { return top; }, person_.steps(3),
                [=](float v) { return lift * bulge(v); });
}

Mesh Tailor::panel(float degrees, float bottom, float top, const Curve& halfWidth, float lift, int columns) const {
    return grid(person_.steps(columns), person_.steps(2 + int((top - bottom) * 45)), [&](float u, float v) {
        const float y = glm::mix(bottom, top, v);
        return point({degrees + (u * 2 - 1) * halfWidth(y), y}, lift);
    });
}

Mesh Tailor::patch(vec2 centre, vec2 halfSize, float lift, float squareness, float shear) const {
    return grid(person_.steps(16), 3, [&](float u, float v) {
        vec2 rim{std::cos(u * 2 * pi), std::sin(u * 2 * pi)};
        for (const int axis : {0, 1})
            rim[axis] =
                std::copysign(std::pow(std::abs(rim[axis]), 1 / squareness), rim[axis]) * std::cos(v * v * pi / 2);
        return point(centre + rim * halfSize + vec2(rim.y * shear, 0), lift * smoothStep(0, 0.33F, v) + 0.003F);
    });
}

Mesh Tailor::piping(const std::vector<vec2>& places, vec2 radii, float lift) const {
    std::vector<vec3> path;
    path.reserve(places.size());
    for (const vec2 place : places) path.push_back(point(place, lift));
    return sweep([&](float t) { return spline(path, t); }, [&](float) { return radii; },
                 [&](vec3 p) { return form_.normal(p, 0.01F); }, person_.detail < 1 ? 4 : 6,
                 person_.steps(int(places.size()) * 2));
}

Mesh Tailor::pinned(Mesh trinket, vec2 place, float lift) const {
    const vec3 p = point(place, lift);
    return trinket.turn(engine::lookRotation(form_.normal(p, 0.01F))).at(p);
}

float Tailor::armShare(vec3 p) const {
    const float side = p.x < 0 ? -1.F : 1.F;
    const vec3 fromShoulder = p - person_.build.joint(onSide(RightArm, side));
    const float along = glm::dot(fromShoulder, armDirection(side));
    const float offArm = glm::length(fromShoulder - armDirection(side) * std::max(along, 0.F)) - 0.044F;
    const float offTrunk = form_.distance(p);
    // Over the shoulder the arm takes over gradually; in the armpit, whichever is nearer has the cloth.
    const float nearer = smoothStep(-0.03F, 0.03F, offTrunk - offArm);
    return nearer * smoothStep(-0.06F, 0.02F, along);
}

void Tailor::weigh(Mesh& mesh) const {
    const Build& build = person_.build;
    mesh.each([&](Vertex& vertex) {
        const vec3 p = vertex.position;
        const float side = p.x < 0 ? -1.F : 1.F, hip = build.hipY;
        const int arm = onSide(RightArm, side);
        const float onArm = armShare(p),
                    alongArm = glm::dot(p - build.joint(arm), armDirection(side)) / build.armLength;
        const float elbow = smoothStep(0.36F, 0.64F, alongArm);
        const float high = smoothStep(hip + 0.03F, build.joint(Chest).y + 0.04F, p.y), trunk = 1 - onArm;
        // The front of a skirt turns less than the thighs, and so comes to rest on them when she sits. Turned with
        // them whole, cloth that stands off the thigh by `p.z - thighRadius` would stand as far above it: the hips'
        // share pulls it back down by that much, more where a flared skirt stands further off, none where it clings.
        const float front = smoothStep(-0.03F, 0.1F, p.z), below = std::max(hip - p.y, 0.02F);
        const float onTheLap = glm::clamp((p.z - thighRadius) / (p.z + below), 0.04F, 0.3F);
        const float low = smoothStep(hip + 0.03F - 0.03F * front, hip - 0.15F, p.y) * (1 - onTheLap * front);
        float right = smoothStep(-0.12F, 0.12F, p.x);
        // A coat's sides and back turn with both thighs alike: seated, they lie along the sides of her thighs and
        // under her on the seat, and neither flare out with one knee nor hang down through the seat.
        if (coatTails_)
            right = glm::mix(0.5F, right, smoothStep(0.3F, 0.7F, p.z / std::max(std::hypot(p.x, p.z), 1e-4F)));
        std::array<std::pair<float, int>, 7> shares{{{onArm * (1 - elbow), arm},
                                                     {onArm * elbow, arm + 1},
                                                     {trunk * high * high, Chest},
                                                     {trunk * 2 * high * (1 - high), Spine},
                                                     {trunk * (1 - high) * (1 - high) * (1 - low), Hips},
                                                     {trunk * low * right, RightThigh},
                                                     {trunk * low * (1 - right), LeftThigh}}};
        std::sort(shares.rbegin(), shares.rend());
        const float total = shares[0].first + shares[1].first + shares[2].first + shares[3].first;
        for (int i = 0; i < 4; ++i) {
            vertex.bones[i] = std::uint8_t(shares[i].second);
            vertex.weights[i] = shares[i].first / total;
        }
    });
}

void Tailor::addBelly(Mesh& mesh) const {
    Mesh full = mesh;
    full.each([&](Vertex& vertex) {
        const vec3 p = vertex.position;
        if (p.y > 1.06F || armShare(p) > 0.5F) return;
        const vec2 place{glm::degrees(std::atan2(p.x, p.z)), p.y};
        const vec3 slim = pointOn(form_, place, 0), round = pointOn(fullForm_, place, 0);
        vertex.position += (round - slim) * std::min(1.F, std::hypot(p.x, p.z) / std::hypot(slim.x, slim.z));
        vertex.normal =
            engine::rotationBetween(form_.normal(slim, 0.01F), fullForm_.normal(round, 0.01F)) * vertex.normal;
    });
    mesh.blendTo("belly", full);
}

}  // namespace bake
