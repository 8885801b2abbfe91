#pragma once

#include <vector>

#include "engine/physics/collision_space.h"
#include "engine/world/object.h"

namespace engine {

// What a walker carries: whatever is shown below its hands and holds, which goes where the walker goes. Each thing
// is a box that fits it, turned as it is, so that a report held upright is as thin as it looks.
class Carried {
public:
    // Mouldings, skirtings and door casings stand proud of the walls' colliders by up to this much.
    static constexpr float clearance = 0.04F;

    struct Touch {
        float depth = 0;
        vec3 way{0};    // the step along the ground that takes it out
        vec3 thing{0};  // the middle of what went in, as the walker stood when it was measured
    };

    Carried() = default;
    Carried(const Object& walker, const std::vector<Ref<Object>>& holds);  // measured as they stand now

    bool empty() const { return shapes_.empty(); }
    const std::vector<PlacedShape>& shapes() const { return shapes_; }  // grown by `clearance` on every side

    // The deepest that any of them goes into a solid of those layers, with the walker moved to `place`. Only what
    // meets them from the side counts, and only what stands higher than the middle of the thing: a thing carried
    // over a dresser is held above it, and no step lifts the walker over it. The walker's own colliders and those of
    // what it carries are left out, and so are door leaves, which swing, unless `leaves`: one that stands open
    // beside a walker who only turns where he stands holds nobody up in a doorway.
    Touch deepestAt(vec3 place, LayerMask layers, bool leaves = false) const;

private:
    const Object* walker_ = nullptr;
    std::vector<const Object*> holds_;
    std::vector<PlacedShape> shapes_;
    vec3 from_{0};  // where the walker stood when they were measured
};

}  // namespace engine
