#pragma once

#include "engine/render/mesh_renderer.h"

namespace engine {

// An unlit square of that side, in the plane z = 0 and facing -z.
inline SurfaceData card(float side, vec3 colour = vec3(1)) {
    SurfaceData surface{.material = {.name = "card", .shading = Shading::unlit}, .indices = {0, 1, 2, 0, 2, 3}};
    for (const vec2 uv : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 1)})
        surface.vertices.push_back(
            {.position = vec3(uv.x - 0.5F, 0.5F - uv.y, 0) * side, .normal = -axisForward, .colour = colour, .uv = uv});
    return surface;
}

inline Object& addCard(World& world, vec3 position, const SurfaceData& surface) {
    Object& object = world.create("Card");
    object.setPosition(position);
    addModel(object, makeModel(world, {.nodes = {{.surfaces = {surface}}}}));
    return object;
}

}  // namespace engine
