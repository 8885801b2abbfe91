#pragma once

#include <map>
#include <string>

#include "bake/kit/mesh.h"
#include "engine/assets/bitmap.h"

namespace bake {

struct Snapshot {
    int size = 160;
    float yaw = 20, pitch = 12;                      // of the viewer, from the front
    std::map<std::string, engine::Bitmap> pictures;  // those that the meshes' materials name
};

// A softly lit picture of the meshes on nothing, for an icon. They fill it but for a small margin.
engine::Bitmap snapshot(const std::vector<Mesh>& meshes, const Snapshot& settings);

}  // namespace bake
