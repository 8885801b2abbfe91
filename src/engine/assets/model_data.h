// A model as plain data: what `bake` makes, a .glb file holds and the renderer draws.
// Everything is in the game's left-handed space, where cross(b - a, c - a) of a triangle points out of the surface;
// only the file reader and writer know that glTF mirrors x.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct Vertex {
    vec3 position{0};
    vec3 normal = axisUp;
    vec3 colour{1};
    float gloss = 0;
    vec2 uv{0};  // (0, 0) is a picture's top left corner
    float occlusion = 1;
    float glow = 0;                       // on scenery 1 is unlit; on figures 0.5 is skin
    std::array<std::uint8_t, 4> bones{};  // indices into ModelData::bones
    vec4 weights{1, 0, 0, 0};
};

// Offsets for every vertex of a surface at full weight.
struct BlendShapeData {
    std::string name;
    std::vector<vec3> positions, normals;
};

enum class Shading { scenery, figure, unlit };

// A pixel is the vertex colour times the tint, with the picture laid over it by its alpha.
struct MaterialData {
    std::string name;     // lets the game find and recolour a surface, such as "skin" or "face"
    std::string picture;  // such as "patterns/planks" for pictures/patterns/planks.png; empty for none
    Colour tint;
    Shading shading = Shading::scenery;
    bool transparent = false;  // blended by the tint's alpha times the picture's: glass, water, decals
    bool twoSided = false;
    bool operator==(const MaterialData&) const = default;
};

struct SurfaceData {
    MaterialData material;
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<BlendShapeData> blendShapes;
    // Fewer triangles over the same vertices, for when the surface is far away; empty if it has none. Sharing the
    // vertices keeps the skin weights, the blend shapes and the material just as they are close up.
    std::vector<std::uint32_t> farIndices;
    // On a person, a copy in between, for when they are a few steps off and a pixel is a few millimetres.
    std::vector<std::uint32_t> middleIndices;
    // Set on a surface read from a file that only the renderer reads whole: once it has its own copy, the game lets
    // go of `vertices` and the triangles, and keeps only where the vertices are (see keepSurfaces).
    bool onlyDrawn = false;
};

// Every node becomes a scene object of the same name: a moving part, a bone, or an empty named spot.
struct NodeData {
    std::string name;
    int parent = -1;  // an earlier node; only node 0, the object that carries the model, has none
    Pose pose;
    vec3 scale{1};
    bool active = true;
    bool skinned = false;  // its vertices are in the model's space and follow the bones from their rest poses
    std::vector<SurfaceData> surfaces;
    std::vector<Bounds> colliders;  // solid boxes in the node's space
};

// Keyed movement of the node of that name. A list of values is empty or as long as `times`.
struct TrackData {
    std::string node;
    std::vector<float> times;
    std::vector<vec3> positions;
    std::vector<quat> rotations;
};

struct ClipData {
    std::string name;
    std::vector<TrackData> tracks;
};

struct ModelData {
    std::vector<NodeData> nodes;
    std::vector<int> bones;  // node indices
    std::vector<ClipData> clips;
};

// Both throw ContentError.
ModelData readModel(const std::string& glbFile);
void writeModel(const std::string& glbFile, const ModelData& model);

}  // namespace engine
