/*
 * Puts enlarged boxes round the things a walker holds and finds the deepest sideways contact they
 * would have if she stood elsewhere. The constructor fixes the boxes in world space, and deepestAt
 * only shifts them by the way from from_, so a Carried holds good until she turns or the things
 * move. It keeps plain pointers to both, which must outlive it.
 */
#include "engine/physics/carrying.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"

namespace engine {

Carried::Carried(const Object& walker, const std::vector<Ref<Object>>& holds)
    : walker_(&walker), from_(walker.position()) {
    // Twice, because the box grows in full size: this leaves one clearance on each side.
    const vec3 grown(2 * clearance);
    for (const Ref<Object>& hold : holds) {
        holds_.push_back(hold.get());
        if (!hold->activeInHierarchy()) continue;
        for (const MeshRenderer* renderer : hold->allBelow<MeshRenderer>(true)) {
            if (!renderer->running() || !renderer->mesh() || renderer->mesh()->bounds.empty()) continue;
            if (!renderer->bones().empty()) {  // a baby in her arms: the box round its bones as they stand
                const Bounds box = renderer->bounds();
                shapes_.push_back({Shape::box(box.size() + grown), {box.centre()}});
                continue;
            }
            const Bounds& own = renderer->mesh()->bounds;
            const mat4& matrix = renderer->toWorld();
            const vec3 scale{glm::length(vec3(matrix[0])), glm::length(vec3(matrix[1])), glm::length(vec3(matrix[2]))};
            shapes_.push_back(
                {Shape::box(own.size() * scale + grown), {vec3(matrix * vec4(own.centre(), 1)), rotationOf(matrix)}});
        }
    }
}

Carried::Touch Carried::deepestAt(vec3 place, LayerMask layers, bool leaves) const {
    Touch deepest;
    if (shapes_.empty()) return deepest;
    const auto ours = [&](const Collider& collider) {
        const Object& owner = collider.object();
        return owner.isWithin(*walker_) ||
               std::ranges::any_of(holds_, [&](const Object* hold) { return owner.isWithin(*hold); });
    };
    Physics& physics = walker_->world().system<Physics>();
    for (PlacedShape shape : shapes_) {
        const vec3 middle = shape.pose.position;
        shape.pose.position += place - from_;
        for (const auto& contact : physics.contacts(shape, layers)) {
            const vec3 level{contact.normal.x, 0, contact.normal.z};
            const float slope = glm::length(level);
            // Skips normals within 30 degrees of upright, which are floors and undersides rather
            // than walls, and whatever belongs to the walker or her things.
            if (slope < 0.5F || contact.depth <= deepest.depth || ours(*contact.collider)) continue;
            if (contact.collider->bounds().high.y < middle.y) continue;  // what it is held over, such as a dresser
            // A door leaf swings, and paths lead through it: it would stop her in the doorway for good.
            if (!leaves && !contact.collider->blocksPaths) continue;
            // The level push that clears a slanted contact is longer than its depth: a depth of
            // 0.02 at a slope of 0.8 gives 0.025.
            deepest = {contact.depth, level * (contact.depth / (slope * slope)), middle};
        }
    }
    return deepest;
}

}  // namespace engine
