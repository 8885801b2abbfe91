/*
 * Lays prints once, at the start, along the navigation path between two objects, then pulses their
 * size every frame. The prints become children of this object, and the ripple runs through the
 * children in order; the trail does not follow if either end moves later.
 */
#include "engine/navigation/navigation.h"
#include "engine/world/component.h"

namespace bloom {

using namespace engine;

// Footprints along the way from the player to a goal, with a ripple that runs the way they lead.
class FootprintTrail : public Component {
public:
    Ref<Object> from, to;
    Template print;
    SCENE_FIELDS(from, to, print)

private:
    static constexpr float stride = 0.42F, halfStance = 0.09F, clearOfEnds = 0.55F;

    void onStart() override {
        const Path path =
            world().system<Navigation>().buildMesh({.radius = 0.5F})->findPath(from->position(), to->position());
        const float length = path.length();
        float walked = 0, next = clearOfEnds, side = 1;
        for (std::size_t corner = 1; corner < path.corners.size(); ++corner) {
            const vec3 start = path.corners[corner - 1], leg = path.corners[corner] - start;
            const quat facing = lookRotation({leg.x, 0, leg.z});
            // `next` and `side` carry over the corners, so spacing and left-right order hold. On
            // legs of 1 and 2 metres, prints fall at 0.55 and 0.97, then at 1.39, which is 0.39
            // into the second leg. A path of 1.1 metres or less gets none.
            for (; next < std::min(walked + glm::length(leg), length - clearOfEnds); next += stride, side = -side) {
                const vec3 place = start + facing * vec3(side * halfStance, 0, next - walked);
                world().instantiate(print, {{place.x, 0.03F, place.z}, facing}, &object());
            }
            walked += glm::length(leg);
        }
    }

    void onUpdate() override {
        float phase = static_cast<float>(world().time()) * 5;
        for (const auto& step : object().children()) {
            step->setLocalScale(vec3(0.95F + 0.25F * std::sin(phase)));
            // Each print trails the one before by 0.7 radians, or 0.14 seconds at this speed.
            phase -= 0.7F;
        }
    }
};
REGISTER_COMPONENT(FootprintTrail)

}  // namespace bloom
