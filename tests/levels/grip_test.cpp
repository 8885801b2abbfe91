#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "core/player/hand_ik.h"
#include "engine/assets/model_data.h"
#include "engine/base/files.h"
#include "playtest/close_looks.h"

namespace bloom {
namespace {

// A person's right hand at rest, in the space of its grip: +z along the fingers, +y the thumb, the palm to +x.
struct Hand {
    std::vector<vec3> points, triangles;
};

// The hand as it holds, or as a hidden shape of it, the node `shape`, shows it.
Hand rightHand(const std::string& person, std::string_view shape = {}) {
    const ModelData model = readModel(Folders::besideProgram().assets + "/models/people/" + person + ".glb");
    std::vector<mat4> world(model.nodes.size());
    int hand = -1, grip = -1;
    for (std::size_t k = 0; k < model.nodes.size(); ++k) {
        const NodeData& node = model.nodes[k];
        const mat4 local = toMatrix(node.pose.position, node.pose.rotation, node.scale);
        world[k] = node.parent < 0 ? local : world[static_cast<std::size_t>(node.parent)] * local;
        if (node.name == "RightHand") hand = static_cast<int>(k);
        if (node.name == "RightGrip") grip = static_cast<int>(k);
    }
    EXPECT_GE(hand, 0);
    EXPECT_GE(grip, 0);
    const mat4 toGrip = glm::inverse(world.at(static_cast<std::size_t>(grip)));
    const auto handBone = std::ranges::find(model.bones, hand) - model.bones.begin();
    Hand found;
    for (const NodeData& node : model.nodes)
        for (const SurfaceData& surface : node.surfaces) {
            if (!node.skinned || (shape.empty() ? !node.active : node.name != shape)) continue;
            const auto follows = [&](std::uint32_t index) {
                const Vertex& vertex = surface.vertices[index];
                std::size_t heaviest = 0;
                for (std::size_t share = 1; share < 4; ++share)
                    if (vertex.weights[static_cast<int>(share)] > vertex.weights[static_cast<int>(heaviest)])
                        heaviest = share;
                return vertex.bones.at(heaviest) == handBone;
            };
            const auto inGrip = [&](std::uint32_t index) {
                return vec3(toGrip * vec4(surface.vertices[index].position, 1));
            };
            for (std::uint32_t k = 0; k < surface.vertices.size(); ++k)
                if (follows(k)) found.points.push_back(inGrip(k));
            for (std::size_t first = 0; first + 2 < surface.indices.size(); first += 3)
                if (follows(surface.indices[first]))
                    for (std::size_t corner = 0; corner < 3; ++corner)
                        found.triangles.push_back(inGrip(surface.indices[first + corner]));
        }
    return found;
}

// A closed drum standing along y, wound outwards, its surface a point every few millimetres.
struct Drum {
    std::vector<vec3> points, triangles;
};

Drum drum(vec3 centre, float radius, float low, float high) {
    Drum made;
    constexpr int sides = 48;
    const int rings = std::max(2, static_cast<int>((high - low) / 0.004F));
    const auto at = [&](int side, int ring) {
        const float turn = 2 * pi * static_cast<float>(side) / sides;
        return centre + vec3(radius * std::cos(turn),
                             glm::mix(low, high, static_cast<float>(ring) / static_cast<float>(rings)),
                             radius * std::sin(turn));
    };
    const auto add = [&](vec3 a, vec3 b, vec3 c, vec3 outwards) {
        if (glm::dot(glm::cross(b - a, c - a), outwards) < 0) std::swap(b, c);
        made.triangles.insert(made.triangles.end(), {a, b, c});
    };
    for (int ring = 0; ring <= rings; ++ring)
        for (int side = 0; side < sides; ++side) made.points.push_back(at(side, ring));
    for (int ring = 0; ring < rings; ++ring)
        for (int side = 0; side < sides; ++side) {
            const vec3 a = at(side, ring), b = at(side + 1, ring), c = at(side + 1, ring + 1), d = at(side, ring + 1);
            const vec3 out = (a + c) * 0.5F - vec3(centre.x, (a.y + c.y) * 0.5F, centre.z);
            add(a, b, c, out);
            add(a, c, d, out);
        }
    for (const auto& [ring, outwards] : {std::pair{0, -axisUp}, std::pair{rings, axisUp}}) {
        const vec3 middle(centre.x, glm::mix(low, high, static_cast<float>(ring) / static_cast<float>(rings)),
                          centre.z);
        for (float inner = 0.25F; inner < 1; inner += 0.25F)
            for (int side = 0; side < sides; ++side) made.points.push_back(glm::mix(middle, at(side, ring), inner));
        for (int side = 0; side < sides; ++side) add(middle, at(side, ring), at(side + 1, ring), outwards);
    }
    return made;
}

// A closed box, wound outwards, its surface a point every few millimetres.
Drum board(vec3 low, vec3 high) {
    Drum made;
    constexpr float step = 0.004F;
    for (int axis = 0; axis < 3; ++axis)
        for (const float face : {0.F, 1.F}) {
            const int u = (axis + 1) % 3, v = (axis + 2) % 3;
            const auto at = [&](float a, float b) {
                vec3 point;
                point[axis] = glm::mix(low[axis], high[axis], face);
                point[u] = glm::mix(low[u], high[u], a);
                point[v] = glm::mix(low[v], high[v], b);
                return point;
            };
            const int across = std::max(1, static_cast<int>((high[u] - low[u]) / step)),
                      down = std::max(1, static_cast<int>((high[v] - low[v]) / step));
            for (int a = 0; a <= across; ++a)
                for (int b = 0; b <= down; ++b)
                    made.points.push_back(at(static_cast<float>(a) / static_cast<float>(across),
                                             static_cast<float>(b) / static_cast<float>(down)));
            vec3 p = at(0, 0), q = at(1, 0), r = at(1, 1), t = at(0, 1);
            vec3 outwards(0);
            outwards[axis] = face > 0 ? 1.F : -1.F;
            if (glm::dot(glm::cross(q - p, r - p), outwards) < 0) std::swap(q, t);
            made.triangles.insert(made.triangles.end(), {p, q, r, p, r, t});
        }
    return made;
}

// Whatever a hand holds is centred on its grip. A bottle, a glass, a handset or a probe lies against the palm and
// the curled fingers, and the thumb closes round its outside, in everyone's hand, whole or seen alone in a close-up.
TEST(Grip, AHandClosesRoundWhatItHoldsWithoutGoingIntoIt) {
    for (const char* person : {"mother_arms", "husband_arms", "mother", "husband", "radiologist"}) {
        const Hand hand = rightHand(person);
        ASSERT_FALSE(hand.triangles.empty()) << person;
        // From a probe's handle to a glass; taller than the hand is wide, so that the thumb's side counts too.
        for (const float radius : {0.025F, 0.035F, 0.045F}) {
            const Drum prop = drum(vec3(0), radius, -0.08F, 0.08F);
            const std::string what = fmt::format("{} round {:.1f} cm", person, radius * 100);
            EXPECT_LE(CloseLooks::nearest(hand.points, prop.triangles, 0.1F), CloseLooks::farthestGrip) << what;
            EXPECT_LE(CloseLooks::sinking(prop.points, hand.triangles), CloseLooks::deepestSinking) << what;
            EXPECT_LE(CloseLooks::sinking(hand.points, prop.triangles), CloseLooks::deepestSinking) << what;
        }
    }
}

// Carried flat, a tray on both palms or a parcel between them, a thing lies against open palms: the fingers on it
// with the palm, none of them in it, in everyone who carries in both hands.
TEST(Grip, AnOpenPalmLiesOnWhatItCarriesFlat) {
    for (const char* person : {"mother_arms", "husband_arms", "mother", "husband"}) {
        const Hand hand = rightHand(person, "OpenPalms");
        ASSERT_FALSE(hand.triangles.empty()) << person;
        // Where both-hand carrying puts the palm, as wide as the hand and longer: along the fingers and past the wrist.
        const float face = CarryingHold::palmDepth;
        const Drum flat = board(vec3(face - 0.03F, -0.06F, -0.08F), vec3(face, 0.06F, 0.14F));
        EXPECT_LE(CloseLooks::nearest(hand.points, flat.triangles, 0.1F), CloseLooks::farthestGrip) << person;
        EXPECT_LE(CloseLooks::sinking(flat.points, hand.triangles), CloseLooks::deepestSinking) << person;
        EXPECT_LE(CloseLooks::sinking(hand.points, flat.triangles), CloseLooks::deepestSinking) << person;
    }
}

}  // namespace
}  // namespace bloom
