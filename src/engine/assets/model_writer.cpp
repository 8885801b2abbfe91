/*
 * Converts a ModelData into a glTF document in memory and writes it as one .glb file. Writer does
 * the conversion in its constructor: nodes with their surfaces and materials, then the skin, then
 * the clips, with the numbers appended to one buffer by store, whose returned accessor index the
 * document then refers to. Vectors and rotations are mirrored and triangles rewound on the way,
 * and what glTF has no field for goes into extras. A model it refuses throws before the file is
 * touched.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <array>
#include <glm/gtc/type_precision.hpp>
#include <glm/matrix.hpp>
#include <sstream>

#include "engine/assets/gltf_layout.h"
#include "engine/assets/model_data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace engine {
namespace {

using namespace gltf_layout;
using tinygltf::Value;

template <class Item, class Convert>
auto converted(const std::vector<Item>& items, Convert convert) {
    std::vector<decltype(convert(items[0]))> values;
    values.reserve(items.size());
    for (const Item& item : items) values.push_back(convert(item));
    return values;
}

glm::u8vec4 asBytes(vec4 shares) { return glm::round(glm::clamp(shares, 0.F, 1.F) * 255.F); }

// Skin weights as bytes that add up to exactly 255, as any reader of the file demands: each share is rounded down,
// and the bytes still missing go to the shares that lost the most by it. A vertex with no weight follows its first
// bone.
glm::u8vec4 weightBytes(vec4 weights) {
    weights = glm::max(weights, vec4(0));
    const float sum = glm::dot(weights, vec4(1));
    // Put this way round so that a sum that is not a number ends up here too.
    if (!(sum > 0)) return {255, 0, 0, 0};
    // Two weights of 0.5 come to 127.5 each and are cut to 127, which leaves 1 missing; with equal
    // losses the stable sort gives it to the first, hence 128 and 127.
    const vec4 exact = weights * (255.F / sum);
    glm::u8vec4 bytes = glm::floor(exact);
    int missing = 255 - (bytes.x + bytes.y + bytes.z + bytes.w);
    std::array<int, 4> order{0, 1, 2, 3};
    std::ranges::stable_sort(order,
                             [&](int a, int b) { return exact[a] - float(bytes[a]) > exact[b] - float(bytes[b]); });
    for (const int share : order)
        if (missing-- > 0) ++bytes[share];
    return bytes;
}

// A bone that carries no weight is stored as the first one, so that no joint is named without a reason.
glm::u8vec4 jointBytes(const Vertex& vertex) {
    // Goes by the rounded bytes and not by the floats, so that a share too small to survive the
    // rounding loses its joint as well.
    const glm::u8vec4 weights = weightBytes(vertex.weights);
    glm::u8vec4 joints{vertex.bones[0], vertex.bones[1], vertex.bones[2], vertex.bones[3]};
    for (int share = 0; share < 4; ++share)
        if (weights[share] == 0) joints[share] = 0;
    return joints;
}
vec4 stored(quat rotation) { return mirroredRotation({rotation.x, rotation.y, rotation.z, rotation.w}); }

// Keeps references to the file name and the model, so both must outlive it. The constructor does
// all the work, and `gltf` is then the finished document.
class Writer {
public:
    Writer(const std::string& file, const ModelData& model) : file_(file), model_(model) {
        gltf.asset.version = "2.0";
        // Plain glTF allows normals only as floats; this extension permits the signed bytes used
        // here, and a reader must know it to read the file.
        gltf.extensionsUsed = gltf.extensionsRequired = {"KHR_mesh_quantization"};
        // The buffer and the scene must exist before the first node, since store and addNode
        // append to them. Nodes keep their order, so an index in the model is the same in the
        // file, and parents, bones and channel targets need no translation.
        gltf.buffers.emplace_back();
        gltf.scenes.emplace_back().nodes = {0};
        gltf.defaultScene = 0;
        for (const NodeData& node : model.nodes) addNode(node);
        if (!model.bones.empty()) addSkin();
        for (const ClipData& clip : model.clips) addClip(clip);
        // glTF does not allow a buffer without bytes, which a model of bare nodes would have.
        if (gltf.buffers[0].data.empty()) gltf.buffers.clear();
    }

    tinygltf::Model gltf;

private:
    template <class T>
    int store(const std::vector<T>& values, int componentType, int type, bool normalized = false) {
        auto& bytes = gltf.buffers[0].data;
        tinygltf::BufferView& view = gltf.bufferViews.emplace_back();
        view.buffer = 0;
        view.byteOffset = bytes.size();
        view.byteLength = values.size() * sizeof(T);
        // A normal is four bytes here but declared as a vector of three, so the stride must be
        // stated, or a reader would step by 3.
        if (normalized) view.byteStride = sizeof(T);
        const auto* first = reinterpret_cast<const unsigned char*>(values.data());
        bytes.insert(bytes.end(), first, first + view.byteLength);
        // Padded so that the next view starts at a multiple of four: three 16-bit indices fill 6
        // bytes and the next values begin at 8. The view's length leaves the padding out.
        bytes.resize((bytes.size() + 3) / 4 * 4);

        tinygltf::Accessor& accessor = gltf.accessors.emplace_back();
        accessor.bufferView = int(gltf.bufferViews.size()) - 1;
        accessor.count = values.size();
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.normalized = normalized;
        return int(gltf.accessors.size()) - 1;
    }

    int storeVectors(const std::vector<vec3>& vectors) {
        // Mirrored before the box is measured, because the bounds must describe the stored values;
        // glTF demands them for positions.
        const auto values = converted(vectors, mirrored);
        Bounds box;
        for (const vec3 value : values) {
            if (!std::isfinite(value.x + value.y + value.z)) throw ContentError(file_ + ": a position is not a number");
            box.include(value);
        }
        const int accessor = store(values, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3);
        gltf.accessors.back().minValues = {box.low.x, box.low.y, box.low.z};
        gltf.accessors.back().maxValues = {box.high.x, box.high.y, box.high.z};
        return accessor;
    }

    int addMaterial(const MaterialData& material) {
        // Equal materials are stored once. `materials_` and gltf.materials grow together, so an
        // index into one holds for the other.
        const auto known = std::ranges::find(materials_, material);
        if (known != materials_.end()) return int(known - materials_.begin());
        materials_.push_back(material);
        tinygltf::Material& made = gltf.materials.emplace_back();
        made.name = material.name;
        made.pbrMetallicRoughness.baseColorFactor = {material.tint.r, material.tint.g, material.tint.b,
                                                     material.tint.a};
        // Left out, glTF would take it as 1, a bare metal.
        made.pbrMetallicRoughness.metallicFactor = 0;
        made.alphaMode = material.transparent ? "BLEND" : "OPAQUE";
        made.doubleSided = material.twoSided;
        Value::Object extras{{"shading", Value(int(material.shading))}};
        if (!material.picture.empty()) extras["picture"] = Value(material.picture);
        made.extras = Value(std::move(extras));
        return int(materials_.size()) - 1;
    }

    void storeVertices(const std::vector<Vertex>& vertices, bool skinned, std::map<std::string, int>& attributes) {
        const auto storeBytes = [&](auto convert, bool normalized) {
            return store(converted(vertices, convert), TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE, TINYGLTF_TYPE_VEC4,
                         normalized);
        };
        const auto packedNormal = [](const Vertex& v) {
            return glm::i8vec4(glm::round(glm::clamp(mirrored(v.normal), -1.F, 1.F) * 127.F), 0);
        };
        attributes["POSITION"] = storeVectors(converted(vertices, [](const Vertex& v) { return v.position; }));
        attributes["NORMAL"] =
            store(converted(vertices, packedNormal), TINYGLTF_COMPONENT_TYPE_BYTE, TINYGLTF_TYPE_VEC3, true);
        attributes["COLOR_0"] = storeBytes([](const Vertex& v) { return asBytes({v.colour, 1}); }, true);
        attributes[finishAttribute] = storeBytes(
            [](const Vertex& v) {
                return asBytes({v.gloss, v.occlusion, v.glow, 0});
            },
            true);
        // Left out when all are (0, 0), which is what a vertex without the attribute has on
        // reading.
        if (std::ranges::any_of(vertices, [](const Vertex& v) { return v.uv != vec2(0); }))
            attributes["TEXCOORD_0"] = store(converted(vertices, [](const Vertex& v) { return v.uv; }),
                                             TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2);
        if (!skinned) return;
        attributes["JOINTS_0"] = storeBytes(jointBytes, false);
        attributes["WEIGHTS_0"] = storeBytes([](const Vertex& v) { return weightBytes(v.weights); }, true);
    }

    tinygltf::Primitive primitiveOf(const SurfaceData& surface, bool skinned) {
        tinygltf::Primitive primitive;
        primitive.mode = TINYGLTF_MODE_TRIANGLES;
        primitive.material = addMaterial(surface.material);
        storeVertices(surface.vertices, skinned, primitive.attributes);
        const auto storeIndices = [&](std::vector<std::uint32_t> indices) {
            rewind(indices);
            // With fewer than 65535 vertices two bytes hold any index, and the value 65535, which
            // glTF reserves for restarting a primitive, does not occur.
            return surface.vertices.size() < 65535
                       ? store(std::vector<std::uint16_t>(indices.begin(), indices.end()),
                               TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT, TINYGLTF_TYPE_SCALAR)
                       : store(indices, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT, TINYGLTF_TYPE_SCALAR);
        };
        primitive.indices = storeIndices(surface.indices);
        Value::Object extras;
        // A primitive has room for one list of triangles, so the extras hold the accessor indices
        // of the others.
        if (!surface.farIndices.empty()) extras["farIndices"] = Value(storeIndices(surface.farIndices));
        if (!surface.middleIndices.empty()) extras["middleIndices"] = Value(storeIndices(surface.middleIndices));
        Value::Array names;
        for (const BlendShapeData& shape : surface.blendShapes) {
            auto& target = primitive.targets.emplace_back();
            target["POSITION"] = storeVectors(shape.positions);
            if (!shape.normals.empty()) target["NORMAL"] = storeVectors(shape.normals);
            names.emplace_back(shape.name);
        }
        if (!names.empty()) extras["targetNames"] = Value(std::move(names));
        if (!extras.empty()) primitive.extras = Value(std::move(extras));
        return primitive;
    }

    void addNode(const NodeData& node) {
        const int index = int(gltf.nodes.size());
        // Node 0 must have no parent and each later one must have an earlier one. The second half
        // of the test also keeps a negative parent from being used as an index below.
        if (node.parent >= index || (node.parent < 0) != (index == 0))
            throw ContentError(file_ + ": \"" + node.name + "\" must come after its parent");
        // A skinned mesh follows its bones, not the nodes above it, so the file keeps it at the top of the scene
        // and names the node it belongs under in its extras.
        const bool atTop = index > 0 && node.skinned;
        if (atTop)
            gltf.scenes[0].nodes.push_back(index);
        else if (index > 0)
            gltf.nodes[node.parent].children.push_back(index);
        tinygltf::Node& made = gltf.nodes.emplace_back();
        made.name = node.name;
        const vec3 position = mirrored(node.pose.position);
        const vec4 rotation = stored(node.pose.rotation);
        made.translation = {position.x, position.y, position.z};
        if (node.pose.rotation != noRotation) made.rotation = {rotation.x, rotation.y, rotation.z, rotation.w};
        if (node.scale != vec3(1)) made.scale = {node.scale.x, node.scale.y, node.scale.z};
        if (node.skinned) made.skin = 0;

        Value::Object extras;
        Value::Array corners;
        for (const Bounds& box : node.colliders)
            for (const vec3 corner : {mirrored(box.low), mirrored(box.high)})
                for (int axis = 0; axis < 3; ++axis) corners.emplace_back(double(corner[axis]));
        if (!corners.empty()) extras["colliders"] = Value(std::move(corners));
        if (!node.active) extras["hidden"] = Value(true);
        if (atTop) extras["parent"] = Value(node.parent);
        if (!extras.empty()) made.extras = Value(std::move(extras));

        tinygltf::Mesh mesh;
        // A surface without triangles is dropped, and a node left with none gets no mesh, since
        // glTF demands at least one primitive in a mesh.
        for (const SurfaceData& surface : node.surfaces)
            if (!surface.indices.empty()) mesh.primitives.push_back(primitiveOf(surface, node.skinned));
        if (mesh.primitives.empty()) return;
        made.mesh = int(gltf.meshes.size());
        gltf.meshes.push_back(std::move(mesh));
    }

    void addSkin() {
        std::vector<mat4> rest;
        for (const NodeData& node : model_.nodes) {
            const mat4 local = toMatrix(node.pose.position, node.pose.rotation, node.scale);
            // Parents come earlier, so theirs is ready. The root counts as identity, because
            // skinned vertices are in the model's space, which the root's own pose does not alter.
            rest.push_back(node.parent < 0 ? mat4(1) : rest[node.parent] * local);
        }
        const mat4 mirror = toMatrix(vec3(0), noRotation, {-1, 1, 1});
        // What takes a vertex from the model's space into the bone's at rest. The mirror is its
        // own inverse, so having it on both sides turns the matrix into glTF's space.
        const auto unbound =
            converted(model_.bones, [&](int bone) { return mirror * glm::inverse(rest.at(bone)) * mirror; });
        tinygltf::Skin& skin = gltf.skins.emplace_back();
        skin.joints = model_.bones;
        skin.inverseBindMatrices = store(unbound, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_MAT4);
    }

    void addClip(const ClipData& clip) {
        tinygltf::Animation animation;
        animation.name = clip.name;
        for (const TrackData& track : clip.tracks) {
            // A name stands for the first node that has it. The search comes before the test for
            // times, so that a wrong name is reported even for an empty track.
            const auto node = std::ranges::find(model_.nodes, track.node, &NodeData::name);
            if (node == model_.nodes.end())
                throw ContentError(file_ + ": the clip \"" + clip.name + "\" moves no node \"" + track.node + "\"");
            if (track.times.empty()) continue;
            // Stored once for each track and shared by its channels; the reader takes a new time
            // accessor as the start of a new track.
            const int times = store(track.times, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_SCALAR);
            // glTF demands the bounds of the times. First and last are these as long as the times
            // ascend.
            gltf.accessors.back().minValues = {track.times.front()};
            gltf.accessors.back().maxValues = {track.times.back()};
            const auto addChannel = [&](const char* path, int values) {
                tinygltf::AnimationChannel& channel = animation.channels.emplace_back();
                channel.sampler = int(animation.samplers.size());
                channel.target_node = int(node - model_.nodes.begin());
                channel.target_path = path;
                tinygltf::AnimationSampler& sampler = animation.samplers.emplace_back();
                sampler.input = times;
                sampler.output = values;
            };
            if (!track.positions.empty()) addChannel("translation", storeVectors(track.positions));
            if (!track.rotations.empty())
                addChannel("rotation", store(converted(track.rotations, stored), TINYGLTF_COMPONENT_TYPE_FLOAT,
                                             TINYGLTF_TYPE_VEC4));
        }
        // A clip whose tracks are all empty ends up here, and glTF demands at least one channel.
        if (animation.channels.empty()) throw ContentError(file_ + ": the clip \"" + clip.name + "\" moves nothing");
        gltf.animations.push_back(std::move(animation));
    }

    const std::string& file_;
    const ModelData& model_;
    std::vector<MaterialData> materials_;
};

}  // namespace

void writeModel(const std::string& glbFile, const ModelData& model) {
    if (model.nodes.empty()) throw ContentError(glbFile + ": a model needs a node");
    const Writer writer(glbFile, model);
    std::ostringstream bytes;
    // No pretty printing, and binary. The whole file is built in memory first, so a failure to
    // build it leaves what is on disk alone.
    if (!tinygltf::TinyGLTF().WriteGltfSceneToStream(&writer.gltf, bytes, false, true) ||
        !writeFile(glbFile, bytes.view()))
        throw ContentError(glbFile + ": cannot be written");
}

}  // namespace engine
