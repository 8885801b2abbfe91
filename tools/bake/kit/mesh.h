#pragma once

#include <string>
#include <vector>

#include "bake/kit/palette.h"
#include "engine/assets/model_data.h"

namespace bake {

using engine::MaterialData;
using engine::Shading;
using engine::Vertex;

// Triangles of one material. Every operation changes the mesh and returns it, so they chain:
//     model.add(box(0.4F, 0.1F, 0.3F).paint(palette::oak).turnY(20).at(0, 0.7F, 0));
// Turns and scales are about the origin, so shape first and move last.
struct Mesh : engine::SurfaceData {
    Mesh& add(const Mesh& other);  // an empty mesh takes the other's material; otherwise it keeps its own

    Mesh& at(vec3 offset);
    Mesh& at(float x, float y, float z) { return at({x, y, z}); }
    Mesh& turn(quat rotation);
    Mesh& turnX(float degrees);  // tips the top towards +z
    Mesh& turnY(float degrees);  // swings +z towards +x
    Mesh& turnZ(float degrees);  // tips the top towards -x
    Mesh& aim(vec3 direction);   // turns +y to point that way
    Mesh& scale(vec3 factors);
    Mesh& scale(float factor) { return scale(vec3(factor)); }
    Mesh& scale(float x, float y, float z) { return scale({x, y, z}); }
    Mesh& transform(const mat4& matrix);
    Mesh& mirrorX() { return scale(-1, 1, 1); }
    Mesh& pairX();                       // adds its mirror image across x = 0
    Mesh& pairZ();                       // and across z = 0
    Mesh& repeat(int count, vec3 step);  // a row of `count` in all
    Mesh& around(int count);             // `count` in all, evenly round the y axis
    Mesh& flip();                        // inside out
    Mesh& lined();                       // adds a back to a sheet
    Mesh& smoothNormals();               // from the triangles, after moving vertices by hand
    Mesh& simplify(int triangleBudget);

    Mesh& paint(Paint paint);
    Mesh& paint(unsigned rgb, float gloss, float glow = 0) { return paint({rgb, gloss, glow}); }
    Mesh& gradient(Paint bottom, Paint top);
    Mesh& picture(std::string name);                // laid over the paint by the shape's own uv
    Mesh& tile(float across, float along);          // repeats that picture
    Mesh& pattern(std::string name, float metres);  // a picture repeated every so many metres, on any shape
    Mesh& named(std::string materialName);
    Mesh& glass(float opacity = 0.35F);
    Mesh& shaded(Shading shading);
    Mesh& with(MaterialData newMaterial);

    Mesh& bind(int bone);
    // Adds the blend shape that leads to `target`, a mesh with the same vertices in other places.
    Mesh& blendTo(std::string name, const Mesh& target);

    template <class Change>
    Mesh& each(Change change) {
        for (Vertex& vertex : vertices) change(vertex);
        return *this;
    }

    Bounds bounds() const;
    int triangles() const { return int(indices.size() / 3); }
};

}  // namespace bake
