#pragma once

#include "bake/kit/mesh.h"

namespace bake {

// Paints a mesh so that the store can give it another colour; see `tints` in content/store.yaml.
inline Mesh finished(Mesh mesh, std::string material, Paint asSold, float gloss = 0.12F) {
    mesh.paint(0xffffff, gloss, 0.1F).pattern("", 0.3F).named(std::move(material));
    mesh.material.tint = {asSold.colour.r, asSold.colour.g, asSold.colour.b};
    return mesh;
}

}  // namespace bake
