/*
 * Judges doorways, and the leaves that may hang in them, from what is drawn. Points are tested
 * against a Glance to tell whether an opening shows through, and drawn boxes to tell whether
 * something stands across it. To match a door, leafShape reduces a mesh to a slab, hangsIn
 * compares that slab with an opening, and solidOf finds the collider to go with it. Nothing is
 * kept between calls.
 */
#include "playtest/doorways.h"

#include <algorithm>
#include <array>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "playtest/glance.h"

namespace bloom {
namespace {

vec3 flat(vec3 offset) { return {offset.x, 0, offset.z}; }

}  // namespace

Bounds seenBounds(const Object& thing) {
    if (const auto* renderer = thing.tryGet<MeshRenderer>(); renderer && renderer->mesh()) return renderer->bounds();
    if (const Bounds drawn = drawnBounds(thing); !drawn.empty()) return drawn;
    if (const auto* collider = thing.tryGet<Collider>()) return collider->bounds();
    return Bounds{thing.position(), thing.position()};
}

bool showsThrough(const Glance& glance, const Doorway& doorway, vec3 from) {
    constexpr float beyond = 0.3F;
    constexpr int enough = 2;
    const Object& opening = doorway.object();
    const float side = glm::dot(from - opening.position(), opening.forward()) > 0 ? -1.F : 1.F;
    int shown = 0;
    // Nine points are tried. In an opening 0.9 wide they lie 0.27 to either side of the middle and
    // on it, at three heights; a sliver that lets only one of them through does not count.
    for (const float across : {-0.3F, 0.F, 0.3F})
        for (const float up : {0.5F, 1.F, 1.5F})
            if (glance.showsPoint(opening.toWorld({across * doorway.size.x, up, side * beyond}))) ++shown;
    return shown >= enough;
}

bool drawnAcross(const Doorway& doorway, const Object& thing) {
    constexpr float margin = 0.05F;
    // The margin gives thickness to a flat box, or to the single point that seenBounds falls back
    // to, so that a test point just beside it still counts.
    Bounds drawn = seenBounds(thing);
    drawn.low -= vec3(margin);
    drawn.high += vec3(margin);
    return std::ranges::any_of(std::array{0.8F, 1.2F}, [&](float up) {
        return drawn.contains(doorway.object().toWorld({0, up, 0}));
    });
}

std::optional<Leaf> leafShape(const MeshRenderer& renderer, float floorHeight) {
    constexpr float thinnest = 0.25F;                                        // its handles stand out of it
    if (!renderer.mesh() || !renderer.bones().empty()) return std::nullopt;  // a person bends; a leaf does not
    const mat4& placed = renderer.toWorld();
    const Bounds& shape = renderer.mesh()->bounds;
    std::array<vec3, 3> sides{};
    for (int axis = 0; axis < 3; ++axis)
        sides.at(static_cast<std::size_t>(axis)) = vec3(placed[axis]) * shape.size()[axis];
    // The most upright edge ends up last and gives the height; the longer of the other two gives
    // the width. Edges of 0.04, 2.0 and 0.9 become thickness, height and width, whichever mesh
    // axis each came from.
    std::ranges::sort(sides, {}, [](vec3 side) { return std::abs(side.y); });
    if (glm::length(sides[0]) < glm::length(sides[1])) std::swap(sides[0], sides[1]);
    const Leaf leaf{vec3(placed * vec4(shape.centre(), 1)), flat(sides[0]) / 2.F, glm::length(sides[2])};
    const float width = glm::length(sides[0]), bottom = leaf.middle.y - leaf.height / 2;
    if (leaf.height < 1.2F || leaf.height > 2.6F || glm::length(sides[1]) > thinnest || width < 0.3F || width > 1.4F ||
        std::abs(bottom - floorHeight) > 0.6F || width > leaf.height)
        return std::nullopt;
    return leaf;
}

bool hangsIn(const Doorway& doorway, const Leaf& leaf) {
    constexpr float near = 0.2F;
    const Object& opening = doorway.object();
    if (leaf.height < doorway.size.y * 0.85F || leaf.height > doorway.size.y + 0.15F ||
        glm::length(leaf.along) * 2 > doorway.size.x + 0.05F ||
        std::abs(leaf.middle.y - leaf.height / 2 - opening.position().y) > 0.25F)
        return false;
    // A leaf turns about one end, which stays by its jamb at any angle, so trying both ends
    // against both sides finds it open or shut, hinged left or right.
    return std::ranges::any_of(std::array{-0.5F, 0.5F}, [&](float side) {
        const vec3 jamb = flat(opening.toWorld({side * doorway.size.x, 0, 0}));
        return std::ranges::any_of(std::array{-1.F, 1.F}, [&](float end) {
            return glm::distance(flat(leaf.middle) + end * leaf.along, jamb) < near;
        });
    });
}

const Collider* solidOf(const Object& leaf) {
    // The leaf comes before its parent; a disabled or trigger collider on the leaf lets the
    // parent's be found instead.
    for (const Object* part : std::array<const Object*, 2>{&leaf, leaf.parent()})
        if (const auto* collider = part ? part->tryGet<Collider>() : nullptr;
            collider && collider->enabled() && !collider->trigger)
            return collider;
    return nullptr;
}

}  // namespace bloom
