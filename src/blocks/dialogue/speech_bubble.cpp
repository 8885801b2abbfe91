/*
 * Finds the speaker's head on the canvas, picks a spot above or beside it, keeps the bubble within
 * the margins and aims its tail.
 */
#include "blocks/dialogue/speech_bubble.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/rect.h"

namespace bloom {

using namespace engine;

void placeBubble(Object& bubble, const Object& speaker) {
    const Ref<Camera> camera = Camera::main(bubble.world());
    if (!camera) return;
    constexpr float headRadius = 0.21F, tailLength = 44, sideMargin = 24, topMargin = 40, pauseButton = 84;

    const Object* headBone = speaker.find("Head");
    const vec3 centre = headBone ? headBone->toWorld({0, 0.15F, 0}) : speaker.position();
    const Placement canvas = placementOf(*bubble.parent());
    const vec3 seen = camera->worldToScreen(centre);
    vec2 head = canvas.toLocal(seen);
    // The head's size on the canvas is measured by projecting a second point one head radius up,
    // so a nearer speaker pushes the bubble further off.
    float radius =
        glm::distance(head, canvas.toLocal(camera->worldToScreen(centre + camera->object().up() * headRadius)));
    // Behind the camera or almost at it, the projected point is of no use, so the side is taken
    // from the world instead.
    if (seen.z < 0.3F) {
        const bool onRight = glm::dot(centre - camera->object().position(), camera->object().right()) > 0;
        head = canvas.area.at({onRight ? 0.9F : 0.1F, 0.1F});
        radius = 0;
    }

    const vec2 half = bubble.get<Rect>().size * 0.5F;
    // These are limits for the bubble's centre, hence the half size taken off each edge.
    const Area room{canvas.area.low + half + vec2(sideMargin, 120),
                    canvas.area.high - half - vec2(sideMargin + pauseButton, topMargin)};
    const float inward = head.x > canvas.area.centre().x ? -1 : 1;
    vec2 place = head + vec2(inward * half.x * 0.5F, radius + half.y + tailLength * 0.6F);
    if (place.y > room.high.y + radius * 0.25F)
        place = head + vec2(inward * (radius + half.x * 0.94F), half.y + tailLength);
    place = glm::clamp(place, room.low, room.high);
    bubble.setLocalPosition({place - canvas.area.centre(), 0});

    Object& tail = bubble.below("Tail");
    // A head 100 units left of the centre of a 400 wide bubble gives -0.175, an anchor at 0.325;
    // the clamp keeps the tail off the corners.
    const float across = std::clamp((head.x - place.x) * 0.7F / (half.x * 2), -0.34F, 0.34F);
    tail.get<Rect>().anchor = {{0.5F + across, 0}, {0.5F + across, 0}};
    tail.setLocalScale({across < 0 ? -1 : 1, 1, 1});
}

}  // namespace bloom
