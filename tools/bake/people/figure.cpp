#include "bake/people/figure.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace bake {
namespace {

Mesh shoe(const Person& person) {
    Sculpt last;
    last.egg({0, 0.028F, 0.062F}, {0.046F, 0.040F, 0.068F}).egg({0, 0.04F, -0.004F}, {0.041F, 0.056F, 0.047F}, 0.04F);
    last.trim = [](vec3 p, float distance) { return smoothMax(distance, 0.008F - p.y, 0.008F); };
    Mesh upper = last.mesh(0.006F, int(220 * person.detail * person.detail)).paint(person.shoes, 0.25F);
    const vec3 middle{0, 0.02F, 0.03F};
    return upper.add(grid(person.steps(18), 2, [&](float u, float v) {
                         const vec3 rim = last.exit(middle, {std::sin(u * 2 * pi), 0, std::cos(u * 2 * pi)}) - middle;
                         return middle + rim * (0.99F + 0.08F * std::sin(v * pi)) + axisUp * (v * 0.022F - 0.02F);
                     }).paint(person.soles));
}

Mesh bareFoot() {
    Sculpt foot;
    foot.egg({0, 0.022F, 0.05F}, {0.033F, 0.021F, 0.052F}).egg({0, 0.04F, 0}, {0.029F, 0.04F, 0.033F}, 0.02F);
    for (int toe = 0; toe < 4; ++toe) {
        const auto k = float(toe);
        foot.egg({-0.017F + 0.0135F * k, 0.016F, 0.101F - 0.002F * k * k}, vec3(0.0105F - 0.001F * k), 0.004F);
    }
    return foot.mesh(0.004F, 200);
}

Mesh neck(const Person& person) {
    const float r = person.broad() ? 0.046F : 0.037F;
    const vec3 low = person.build.joint(Neck) - axisUp * 0.05F, high = person.build.joint(Head) + axisUp * 0.03F;
    return tube({low, high}, {r * 1.2F, r, r, r * 1.1F}, person.steps(12), person.steps(4)).each([](Vertex& vertex) {
        blendBones(vertex, Chest, Head, smoothStep(0.3F, 1, vertex.uv.y));
    });
}

// Jewellery is modelled round the y axis with its face to +z.
void addJewelleryAnchors(Model& figure, const Build& build) {
    const auto anchor = [&](int bone, const char* name, float side, vec3 position, vec3 along) {
        // Its face to the back of the hand, square to what it goes round.
        const vec3 face = glm::normalize(-palmNormal(side) - along * glm::dot(-palmNormal(side), along));
        boneNode(figure, onSide(bone, side)).spot(name, position).pose.rotation = engine::lookRotation(face, along);
    };
    anchor(RightForearm, "WatchAnchor", -1, build.joint(LeftHand) - armDirection(-1) * 0.018F, -armDirection(-1));
    anchor(RightForearm, "BraceletAnchor", 1, build.joint(RightHand) - armDirection(1) * 0.018F, -armDirection(1));
    // The ring, on the left hand, goes round the ring finger's first bone, which bends away from the arm.
    const quat toArm = engine::rotationBetween(-axisUp, armDirection(1));
    const vec3 mirror(-1, 1, 1), finger = toArm * ringFingerBase(Fingers::holding) * build.handSize * mirror;
    anchor(RightHand, "RingAnchor", -1, build.joint(LeftHand) + finger,
           -glm::normalize(toArm * ringFingerWay(Fingers::holding) * mirror));
}

Model& skinnedPart(Model& parent, const std::string& name) {
    Model& node = parent.part(name);
    node.skinned = true;
    return node;
}

// A face is three meshes, each blurred alone; where they meet they must agree on the shade.
void joinSkinSeams(const std::vector<Mesh*>& meshes) {
    std::map<std::array<float, 3>, std::vector<Vertex*>> shared;
    for (Mesh* mesh : meshes)
        for (Vertex& vertex : mesh->vertices)
            if (vertex.glow > 0) shared[{vertex.position.x, vertex.position.y, vertex.position.z}].push_back(&vertex);
    for (const auto& [position, vertices] : shared) {
        float sum = 0;
        for (const Vertex* vertex : vertices) sum += vertex->occlusion;
        for (Vertex* vertex : vertices) vertex->occlusion = sum / float(vertices.size());
    }
}

using Cut = std::vector<Mesh> (*)(const Person&, const Outfit&);

// Outfits never show together, so each is shaded alone against the body, and the body against the first.
void addOutfits(Model& figure, const Person& person, const std::vector<Model*>& body, Cut cut) {
    Model& outfits = figure.part("Outfits");
    for (const Outfit& outfit : person.outfits) {
        Model& node = skinnedPart(outfits, outfit.name);
        node.active = outfits.children.size() == 1;
        dress(node, cut(person, outfit));
        shadeFigure({&node}, body);
    }
    shadeFigure(body, {&outfits.children.front()});
}

}  // namespace

int Person::steps(int atFullDetail) const { return std::max(2, int(std::lround(float(atFullDetail) * detail))); }

Mesh& asSkin(Mesh& mesh, const Person& person, const char* part) {
    mesh.material.name = person.name + part;
    mesh.material.tint = engine::Colour::hex(person.skin);
    return mesh.each([](Vertex& vertex) { vertex.glow = 0.5F; });
}

Model bareSkeleton(const Build& build) {
    Model figure;
    figure.occluded = true;
    figure.farCopy = true;
    figure.part("Body").skinned = true;
    for (int bone = 0; bone < boneCount; ++bone) {
        Model& parent = bone == Hips ? figure : boneNode(figure, boneParents[bone]);
        figure.bones.emplace_back(boneNames[bone]);
        parent.part(figure.bones.back(), build.joint(bone));
    }
    for (const float side : bothSides) {
        const int wrist = onSide(RightHand, side);
        boneNode(figure, wrist)
            .spot(side > 0 ? "RightGrip" : "LeftGrip", build.joint(wrist) + build.gripOffset(side))
            .pose.rotation = engine::lookRotation(armDirection(side), axisForward);
    }
    return figure;
}

Model& boneNode(Model& figure, int bone) {
    return (bone == Hips ? figure : boneNode(figure, boneParents[bone]))[boneNames[bone]];
}

void blendBones(Vertex& vertex, int from, int to, float amount) {
    vertex.bones = {std::uint8_t(from), std::uint8_t(to), 0, 0};
    vertex.weights = {1 - amount, amount, 0, 0};
}

Mesh limb(const Person& person, int bone, const std::vector<float>& radii, float from, float to) {
    const vec3 root = person.build.joint(bone), way = person.build.joint(bone + 2) - root;
    const int rings = person.steps(2 + int(14 * (to - from)));
    return tube({root + way * from, root + way * to}, radii, person.steps(12), rings).each([&](Vertex& vertex) {
        blendBones(vertex, bone, bone + 1, smoothStep(0.38F, 0.62F, mixClamped(from, to, vertex.uv.y)));
    });
}

Mesh cuff(const Person& person, int bone, float along, float radius, float thickness, float halfHeight) {
    const vec3 root = person.build.joint(bone), way = person.build.joint(bone + 2) - root;
    return ring(radius, thickness, halfHeight, person.steps(12), person.detail < 1 ? 4 : 6)
        .aim(-way)
        .at(root + way * along)
        .each([&](Vertex& vertex) { blendBones(vertex, bone, bone + 1, smoothStep(0.38F, 0.62F, along)); });
}

namespace {

// A point on a circle round the grasp, which lies along z; 0 is towards the back of the hand and a quarter turn is on
// along the fingers.
vec3 roundTheGrasp(float radius, float turn, float z) {
    const vec2 middle{-(palmHalfThickness + graspRadius), -gripAlong};
    return {middle.x + radius * std::cos(turn), middle.y - radius * std::sin(turn), z};
}

// How far round the grasp a point lies, and how far from its middle, seen along z.
vec2 turnAndReach(vec3 point) {
    const vec2 off{point.x + palmHalfThickness + graspRadius, -(point.y + gripAlong)};
    return {std::atan2(off.y, off.x), glm::length(off)};
}

// From a joint off the circle, or on it, to the next on it `length` further round (`way` is +1 or -1).
float nextTurn(vec3 from, float radius, float length, float way) {
    const vec2 at = turnAndReach(from);
    const float turn = at.x, reach = at.y;
    const float cosine = (reach * reach + radius * radius - length * length) / (2 * reach * radius);
    return turn + way * std::acos(std::clamp(cosine, -1.F, 1.F));
}

// The knuckle, the two middle joints and the tip of each finger, the first finger next to the thumb.
std::array<vec3, 4> fingerJoints(int finger, float plumpness, Fingers fingers) {
    const float z = 0.0235F - float(finger) * 0.0158F;
    const vec3 knuckle{0, -0.06F, z};
    if (fingers == Fingers::atEase) {
        // Loosely curled, as a hand hangs at ease.
        const float length = std::array{0.05F, 0.054F, 0.05F, 0.04F}[std::size_t(finger)] / plumpness;
        const vec3 middle = knuckle + vec3(-0.21F, -0.55F, z * 3.5F) * length;
        const vec3 tip = middle + vec3(-0.42F - float(finger) * 0.03F, -0.24F, z * 1.5F) * length;
        return {knuckle, middle, middle, tip};
    }
    const float length = std::array{0.062F, 0.068F, 0.064F, 0.05F}[std::size_t(finger)] / plumpness;
    constexpr std::array shares{0.45F, 0.3F, 0.25F};
    if (fingers == Fingers::open) {
        // Straight on from the palm and a little spread, each joint bent a few degrees towards the palm, so that the
        // tips come down to what the palm lies on.
        std::array<vec3, 4> joints{knuckle};
        float curl = 0;
        for (std::size_t joint = 1; joint < 4; ++joint) {
            curl += glm::radians(5.F);
            joints[joint] = joints[joint - 1] + glm::normalize(vec3(-std::sin(curl), -std::cos(curl), z * 1.2F)) *
                                                    length * shares[joint - 1];
        }
        return joints;
    }
    // Closed round the grasp, each bone a chord of the circle that the middle of the finger follows.
    const float radius = graspRadius + 0.009F;
    std::array<vec3, 4> joints{knuckle};
    float turn = nextTurn(knuckle, radius, length * shares[0], 1);
    joints[1] = roundTheGrasp(radius, turn, z);
    for (std::size_t joint = 2; joint < 4; ++joint) {
        turn += 2 * std::asin(std::min(1.F, length * shares[joint - 1] / (2 * radius)));
        joints[joint] = roundTheGrasp(radius, turn, z);
    }
    return joints;
}

}  // namespace

Mesh handShape(int triangleBudget, float plumpness, Fingers fingers) {
    Sculpt clay;
    clay.limb({0, 0.001F, 0}, {0, -0.01F, 0}, 0.020F * plumpness, 0.019F * plumpness)
        .egg({0, -0.04F, 0}, {palmHalfThickness * plumpness, 0.038F, 0.034F}, 0.015F);
    const float melt = triangleBudget < 300 ? 0.012F : 0.004F;  // too few triangles for fingers make a mitten
    for (int finger = 0; finger < 4; ++finger) {
        const auto joints = fingerJoints(finger, plumpness, fingers);
        const float bent = fingers == Fingers::atEase ? 0.009F : 0.0087F;
        clay.limb(joints[0], joints[1], 0.0098F, 0.009F, melt);
        if (joints[2] != joints[1]) clay.limb(joints[1], joints[2], 0.009F, bent, melt / 4);
        clay.limb(joints[2], joints[3], bent, 0.008F, melt / 4);
    }
    // The thumb comes from the heel of the palm and, holding, closes round the grasp from the other side, beside
    // the first finger: round the outside of a glass, not into it.
    const vec3 thumbRoot{-0.004F, -0.022F, 0.016F};
    vec3 thumbJoint{-0.012F, -0.044F, 0.038F}, thumbTip{-0.026F, -0.066F, 0.04F};
    if (fingers == Fingers::holding) {
        const float radius = graspRadius + 0.0105F;
        const float joint = nextTurn(thumbRoot, radius, 0.026F, -1);
        thumbJoint = roundTheGrasp(radius, joint, 0.036F);
        thumbTip = roundTheGrasp(radius, joint - 2 * std::asin(0.026F / (2 * radius)), 0.038F);
    } else if (fingers == Fingers::open) {
        // Along the side of the first finger, no deeper than the palm.
        thumbJoint = {-0.006F, -0.045F, 0.034F};
        thumbTip = {-0.008F, -0.068F, 0.043F};
    }
    clay.limb(thumbRoot, thumbJoint, 0.014F, 0.0105F, 0.01F).limb(thumbJoint, thumbTip, 0.0105F, 0.009F, 0.002F);
    return clay.mesh(triangleBudget > 1000 ? 0.0015F : 0.0024F, triangleBudget).each([](Vertex& vertex) {
        vertex.colour = mixClamped(vec3(1), vec3(1, 0.92F, 0.9F), smoothStep(-0.06F, -0.12F, vertex.position.y));
    });
}

vec3 ringFingerBase(Fingers fingers) {
    const auto joints = fingerJoints(2, 1, fingers);
    return glm::mix(joints[0], joints[1], 0.55F);
}

vec3 ringFingerWay(Fingers fingers) {
    const auto joints = fingerJoints(2, 1, fingers);
    return glm::normalize(joints[1] - joints[0]);
}

Mesh hand(const Person& person, float side, const Mesh& shape) {
    Mesh mesh = shape;
    mesh.scale(person.build.handSize).turn(engine::rotationBetween(-axisUp, armDirection(1)));
    return asSkin(mesh.at(person.build.joint(RightHand)).scale(side, 1, 1).bind(onSide(RightHand, side)), person);
}

void dress(Model& node, const std::vector<Mesh>& meshes) {
    for (Mesh mesh : meshes) node.add(mesh.shaded(Shading::figure));
}

void shadeFigure(const std::vector<Model*>& nodes, const std::vector<Model*>& neighbours, float reach) {
    std::vector<Mesh*> shaded;
    std::vector<const Mesh*> near;
    for (Model* node : nodes)
        for (Mesh& mesh : node->meshes) shaded.push_back(&mesh);
    for (const Model* node : neighbours)
        for (const Mesh& mesh : node->meshes) near.push_back(&mesh);
    bakeOcclusion(shaded, {.voxel = 0.005F, .reach = reach, .blurPasses = 3, .strength = 0.9F}, near);
    joinSkinSeams(shaded);
}

namespace {

// The body's skin with both hands holding; and a copy of it with open palms, hidden, which shows in its place while
// the hands carry something flat between them.
void addHands(Model& figure, const Person& person, int triangleBudget, const std::vector<Mesh>& skin) {
    Model &body = figure["Body"], &openPalms = skinnedPart(figure, "OpenPalms");
    openPalms.active = false;
    for (const auto& [node, fingers] : {std::pair{&body, Fingers::holding}, std::pair{&openPalms, Fingers::open}}) {
        const Mesh clay = handShape(triangleBudget, 1, fingers);
        dress(*node, skin);
        for (const float side : bothSides) dress(*node, {hand(person, side, clay)});
    }
}

// The open palms are shaded as the body is, against whatever it is shaded against.
void shadeOpenPalms(Model& figure, const std::vector<Model*>& neighbours) {
    std::vector<Model*> near = neighbours;
    std::erase(near, &figure["Body"]);
    near.push_back(&figure["Outfits"].children.front());
    shadeFigure({&figure["OpenPalms"]}, near);
}

}  // namespace

Model personModel(const Person& person) {
    const Build& build = person.build;
    Model figure = bareSkeleton(build);
    Model &body = figure["Body"], &head = boneNode(figure, Head);
    std::vector<Model*> parts{&body, &head};
    dress(head, headMeshes(person));
    addHands(figure, person, person.detail < 1 ? 110 : 560, {asSkin(neck(person), person)});

    const Mesh oneShoe = shoe(person);
    for (const float side : bothSides) {
        const int foot = onSide(RightFoot, side);
        const vec3 sole{build.joint(foot).x, 0, 0};
        Model& worn = boneNode(figure, foot).part(side > 0 ? "RightShoe" : "LeftShoe", build.joint(foot));
        dress(worn, {Mesh(oneShoe).scale(person.broad() ? 1.15F : 0.97F).at(sole)});
        shadeFigure({&worn}, {});
        if (!person.expecting) continue;
        dress(boneNode(figure, foot).part(side > 0 ? "RightBareFoot" : "LeftBareFoot", build.joint(foot)),
              {asSkin(bareFoot().scale(side, 1, 1).at(sole), person)});
    }
    if (person.expecting) addJewelleryAnchors(figure, build);
    addOutfits(figure, person, parts, outfitMeshes);
    shadeOpenPalms(figure, parts);
    return figure;
}

Model armsModel(const Person& person) {
    Model figure = bareSkeleton(person.build);
    addHands(figure, person, 1400, {});
    if (person.expecting) addJewelleryAnchors(figure, person.build);
    addOutfits(figure, person, {&figure["Body"]}, sleeveMeshes);
    shadeOpenPalms(figure, {});
    return figure;
}

}  // namespace bake
