/*
 * Parses a .glb file with tinygltf and rebuilds a ModelData from it in the game's left-handed
 * space. readModel hands the parsed document to loadModel, which takes the nodes with their
 * surfaces, then the first skin's bones, then the clips. Accessor values come in through load,
 * which checks their layout and bounds; vectors and rotations are mirrored and triangles rewound
 * on the way. A failed check throws a std::logic_error, which readModel turns into a ContentError.
 */
#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_precision.hpp>

#include "engine/assets/gltf_layout.h"
#include "engine/assets/model_data.h"
#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace engine {
namespace {

using namespace gltf_layout;
using tinygltf::Value;

// std::invalid_argument shares its base, std::logic_error, with what `at` throws on a bad index,
// so the one handler in readModel catches both.
void require(bool holds, const char* otherwise) {
    if (!holds) throw std::invalid_argument(otherwise);
}

// A missing key gives a shared null value, which reads as 0, an empty string or an empty list.
// Where 0 would mean something else, callers ask Has first.
const Value& extra(const Value& extras, const char* key) {
    static const Value nothing;
    return extras.Has(key) ? extras.Get(key) : nothing;
}

// No numbers at all keep the default; a list that is too short throws from `at`, and numbers past
// `size` are ignored.
template <int size>
glm::vec<size, float> vectorOr(const std::vector<double>& numbers, glm::vec<size, float> vector) {
    for (int i = 0; i < size && !numbers.empty(); ++i) vector[i] = float(numbers.at(i));
    return vector;
}

quat rotationFrom(vec4 stored) {
    const vec4 xyzw = mirroredRotation(stored);
    return {xyzw.w, xyzw.x, xyzw.y, xyzw.z};
}

// The stored items must be laid out as the writer leaves them: tightly packed values of type T.
template <class T>
std::vector<T> load(const tinygltf::Model& gltf, int accessorIndex) {
    // An absent index is -1 in tinygltf, which becomes a huge unsigned one here, so `at` throws.
    const tinygltf::Accessor& accessor = gltf.accessors.at(accessorIndex);
    const tinygltf::BufferView& view = gltf.bufferViews.at(accessor.bufferView);
    const auto& bytes = gltf.buffers.at(view.buffer).data;
    require(accessor.ByteStride(view) == sizeof(T) && accessor.byteOffset == 0, "values are in an unknown layout");
    // Divides instead of multiplying, so that a huge count cannot overflow, and checks the offset
    // first, so that the subtraction cannot wrap. With 100 bytes and an offset of 40, five vec3 of
    // 12 bytes fit.
    require(view.byteOffset <= bytes.size() && accessor.count <= (bytes.size() - view.byteOffset) / sizeof(T),
            "values lie outside the file");
    std::vector<T> values(accessor.count);
    if (!values.empty())
        std::memcpy(static_cast<void*>(values.data()), &bytes[view.byteOffset], values.size() * sizeof(T));
    return values;
}

std::vector<vec3> loadVectors(const tinygltf::Model& gltf, int accessor) {
    auto vectors = load<vec3>(gltf, accessor);
    for (vec3& vector : vectors) vector = mirrored(vector);
    return vectors;
}

// An absent attribute leaves the vertices at their defaults. The first one found sets how many
// there are, and the others must match it.
template <class T, class Apply>
void loadAttribute(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive, const char* name,
                   std::vector<Vertex>& vertices, Apply apply) {
    const auto attribute = primitive.attributes.find(name);
    if (attribute == primitive.attributes.end()) return;
    const auto values = load<T>(gltf, attribute->second);
    if (vertices.empty()) vertices.resize(values.size());
    require(values.size() == vertices.size(), "attributes differ in length");
    for (std::size_t i = 0; i < values.size(); ++i) apply(vertices[i], values[i]);
}

std::vector<Vertex> loadVertices(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
    using Bytes = glm::u8vec4;
    const std::size_t boneCount = gltf.skins.empty() ? 0 : gltf.skins[0].joints.size();
    std::vector<Vertex> all;
    loadAttribute<vec3>(gltf, primitive, "POSITION", all, [](Vertex& v, vec3 value) { v.position = mirrored(value); });
    // Three signed bytes and one of padding. A zero normal has no direction and would become NaN
    // when normalised, so the default stays.
    loadAttribute<glm::i8vec4>(gltf, primitive, "NORMAL", all, [](Vertex& v, glm::i8vec4 value) {
        if (value != glm::i8vec4(0)) v.normal = glm::normalize(mirrored(value));
    });
    loadAttribute<Bytes>(gltf, primitive, "COLOR_0", all,
                         [](Vertex& v, Bytes value) { v.colour = vec3(value) / 255.F; });
    loadAttribute<Bytes>(gltf, primitive, finishAttribute, all, [](Vertex& v, Bytes value) {
        v.gloss = float(value.x) / 255;
        v.occlusion = float(value.y) / 255;
        v.glow = float(value.z) / 255;
    });
    loadAttribute<vec2>(gltf, primitive, "TEXCOORD_0", all, [](Vertex& v, vec2 value) { v.uv = value; });
    loadAttribute<decltype(Vertex::bones)>(gltf, primitive, "JOINTS_0", all, [&](Vertex& v, auto value) {
        require(std::ranges::max(value) < boneCount, "a vertex follows a missing bone");
        v.bones = value;
    });
    loadAttribute<Bytes>(gltf, primitive, "WEIGHTS_0", all, [](Vertex& v, Bytes value) {
        // Divided by their sum, so that the weights add up to 1: bytes 128 and 127 become 128/255
        // and 127/255. All zeros leave the vertex on its first bone.
        if (value != Bytes(0)) v.weights = vec4(value) / glm::dot(vec4(value), vec4(1));
    });
    return all;
}

MaterialData materialFrom(const tinygltf::Material& material) {
    const vec4 tint = vectorOr(material.pbrMetallicRoughness.baseColorFactor, vec4(1));
    // The file holds the enumerator's number, so reordering Shading would change the meaning of
    // files already written. A missing number reads as scenery, and one past the end becomes
    // unlit.
    const int shading = extra(material.extras, "shading").GetNumberAsInt();
    return {.name = material.name,
            .picture = extra(material.extras, "picture").Get<std::string>(),
            .tint = {tint.r, tint.g, tint.b, tint.a},
            .shading = Shading(std::clamp(shading, 0, int(Shading::unlit))),
            .transparent = material.alphaMode == "BLEND",
            .twoSided = material.doubleSided};
}

SurfaceData loadSurface(const tinygltf::Model& gltf, const tinygltf::Primitive& primitive) {
    SurfaceData surface{materialFrom(gltf.materials.at(primitive.material)), loadVertices(gltf, primitive)};
    const auto loadIndices = [&](int accessor) {
        std::vector<std::uint32_t> indices;
        if (gltf.accessors.at(std::size_t(accessor)).componentType == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT) {
            const auto narrow = load<std::uint16_t>(gltf, accessor);
            indices.assign(narrow.begin(), narrow.end());
        } else {
            indices = load<std::uint32_t>(gltf, accessor);
        }
        // Emptiness is tested first, because the maximum of an empty range is undefined.
        require(!indices.empty() && indices.size() % 3 == 0 && std::ranges::max(indices) < surface.vertices.size(),
                "a triangle lacks a vertex");
        // Mirroring x turns triangles inside out; swapping two corners, (0, 1, 2) to (1, 0, 2),
        // turns them back.
        rewind(indices);
        return indices;
    };
    surface.indices = loadIndices(primitive.indices);
    // A missing key would read as 0, which is an accessor's index too, hence the question first.
    if (primitive.extras.Has("farIndices"))
        surface.farIndices = loadIndices(extra(primitive.extras, "farIndices").GetNumberAsInt());
    if (primitive.extras.Has("middleIndices"))
        surface.middleIndices = loadIndices(extra(primitive.extras, "middleIndices").GetNumberAsInt());

    const auto& names = extra(primitive.extras, "targetNames").Get<Value::Array>();
    for (const auto& target : primitive.targets) {
        BlendShapeData shape{names.at(surface.blendShapes.size()).Get<std::string>(),
                             loadVectors(gltf, target.at("POSITION"))};
        require(shape.positions.size() == surface.vertices.size(), "a blend shape does not fit its surface");
        if (target.contains("NORMAL")) shape.normals = loadVectors(gltf, target.at("NORMAL"));
        // Missing normals become zero offsets, so both lists have an entry for each vertex.
        shape.normals.resize(shape.positions.size(), vec3(0));
        surface.blendShapes.push_back(std::move(shape));
    }
    return surface;
}

void loadNode(const tinygltf::Model& gltf, const tinygltf::Node& stored, NodeData& node) {
    node.name = stored.name;
    node.pose = {mirrored(vectorOr(stored.translation, vec3(0))),
                 rotationFrom(vectorOr(stored.rotation, vec4(0, 0, 0, 1)))};
    node.scale = vectorOr(stored.scale, vec3(1));
    node.active = !stored.extras.Has("hidden");
    node.skinned = stored.skin >= 0;
    // The writer names the parent here for a skinned mesh it put at the top of the scene. Others
    // get theirs from the parent's `children` in loadModel.
    if (stored.extras.Has("parent")) node.parent = extra(stored.extras, "parent").GetNumberAsInt();
    const auto& numbers = extra(stored.extras, "colliders").Get<Value::Array>();
    const auto corner = [&](std::size_t first) {
        return mirrored({numbers[first].GetNumberAsDouble(), numbers[first + 1].GetNumberAsDouble(),
                         numbers[first + 2].GetNumberAsDouble()});
    };
    // Six numbers a box. The writer mirrored its low and high corners separately, so mirroring
    // again restores them: x from 1 to 3 is stored as -1 and -3.
    for (std::size_t first = 0; first + 6 <= numbers.size(); first += 6)
        node.colliders.push_back({corner(first), corner(first + 3)});
    if (stored.mesh < 0) return;
    for (const auto& primitive : gltf.meshes.at(stored.mesh).primitives)
        node.surfaces.push_back(loadSurface(gltf, primitive));
}

ClipData loadClip(const tinygltf::Model& gltf, const tinygltf::Animation& animation) {
    ClipData clip{animation.name};
    int times = -1;  // the channels of one track share theirs
    for (const auto& channel : animation.channels) {
        const auto& sampler = animation.samplers.at(channel.sampler);
        // The writer stores the times anew for each track and puts its channels side by side, so a
        // change of time accessor marks the next track.
        if (clip.tracks.empty() || sampler.input != times)
            clip.tracks.push_back({gltf.nodes.at(channel.target_node).name, load<float>(gltf, sampler.input)});
        times = sampler.input;
        TrackData& track = clip.tracks.back();
        require(gltf.accessors.at(sampler.output).count == track.times.size(), "a track has not one key per time");
        if (channel.target_path == "translation") track.positions = loadVectors(gltf, sampler.output);
        if (channel.target_path != "rotation") continue;
        for (const vec4 rotation : load<vec4>(gltf, sampler.output)) track.rotations.push_back(rotationFrom(rotation));
    }
    return clip;
}

ModelData loadModel(const tinygltf::Model& gltf) {
    ModelData model;
    const int count = int(gltf.nodes.size());
    require(count > 0, "it has no nodes");
    model.nodes.resize(count);
    for (int index = 0; index < count; ++index) {
        loadNode(gltf, gltf.nodes[index], model.nodes[index]);
        const int parent = model.nodes[index].parent;
        require(index == 0 || (parent >= 0 && parent < index), "a node has no parent before it");
        // Nodes are loaded in order, and a child is told its parent before its own turn comes,
        // when loadNode keeps it and the check above sees it. Demanding child > index makes that
        // hold and rules out cycles.
        for (const int child : gltf.nodes[index].children) {
            require(child > index && child < count, "a node comes before its parent");
            model.nodes[child].parent = index;
        }
    }
    if (!gltf.skins.empty()) model.bones = gltf.skins[0].joints;
    for (const int bone : model.bones) require(bone >= 0 && bone < count, "a bone has no node");
    for (const auto& animation : gltf.animations) model.clips.push_back(loadClip(gltf, animation));
    return model;
}

}  // namespace

ModelData readModel(const std::string& glbFile) {
    const auto bytes = readFile(glbFile);
    if (!bytes) throw ContentError(glbFile + ": cannot be read");
    try {
        tinygltf::Model gltf;
        std::string error, warning;
        const bool parsed = tinygltf::TinyGLTF().LoadBinaryFromMemory(
            &gltf, &error, &warning, reinterpret_cast<const unsigned char*>(bytes->data()), unsigned(bytes->size()));
        require(parsed, error.substr(0, error.find('\n')).c_str());
        return loadModel(gltf);
    } catch (const std::logic_error& error) {
        throw ContentError(glbFile + ": is not a sound model: " + error.what());
    }
}

}  // namespace engine
