// What the reader and the writer of .glb files agree on beyond the standard.
#pragma once

#include "engine/assets/model_data.h"

namespace engine::gltf_layout {

// Gloss, occlusion and glow as three bytes of a vertex attribute.
inline constexpr const char* finishAttribute = "_FINISH";

// glTF is right-handed. Each of these goes both ways.
inline vec3 mirrored(vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline vec4 mirroredRotation(vec4 xyzw) { return {xyzw.x, -xyzw.y, -xyzw.z, xyzw.w}; }
inline void rewind(std::vector<std::uint32_t>& indices) {
    for (std::size_t first = 0; first + 2 < indices.size(); first += 3) std::swap(indices[first], indices[first + 1]);
}

}  // namespace engine::gltf_layout
