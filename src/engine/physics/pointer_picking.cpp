/*
 * Turns the first finger's touches into calls on the components of one object. pick tries the
 * cameras from the topmost down for a collider under the screen point. onInput keeps the object
 * that was hit in pressed, and tellPressed sends it the down, drag and up calls.
 */
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace engine {

std::optional<RayHit> Physics::pick(vec2 screenPoint) {
    const std::vector<Camera*> cameras = Camera::inDrawingOrder(world);
    for (auto top = cameras.rbegin(); top != cameras.rend(); ++top) {
        const Camera& camera = **top;
        const vec4 rect = camera.pixelRect();
        // The rect is a corner and a size: (100, 50, 200, 300) covers x from 100 to 300 and y from
        // 50 to 350.
        if (!camera.drawsToScreen() || !Area{vec2(rect), vec2(rect.x + rect.z, rect.y + rect.w)}.contains(screenPoint))
            continue;
        const auto hit = raycast(camera.screenRay(screenPoint), camera.farClip, camera.layers);
        if (hit || camera.clears) return hit;  // what lies under a camera that clears cannot be seen
    }
    return {};
}

void Physics::onInput() {
    const Input& input = world.system<Input>();
    // A new press that arrives while pressed is still set gets past this line, so the old object
    // is told of its up before the new one of its down.
    if (pressed && input.pointerHeld() && !input.pointerPressed()) return tellPressed(&Component::onPointerDrag);
    if (pressed) tellPressed(&Component::onPointerUp);
    pressed = nullptr;
    if (!input.pointerPressed()) return;
    if (const auto hit = pick(input.touches().front().position)) {
        pressed = hit->object();
        tellPressed(&Component::onPointerDown);
    }
}

void Physics::tellPressed(void (Component::*callback)()) {
    for (std::size_t i = 0; i < pressed->components().size(); ++i) {
        Component& component = *pressed->components()[i];
        if (component.running()) world.guarded(&component, [&] { (component.*callback)(); });
    }
}

}  // namespace engine
