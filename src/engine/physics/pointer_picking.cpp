#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"

namespace engine {

std::optional<RayHit> Physics::pick(vec2 screenPoint) {
    const Ref<Camera> camera = Camera::main(world);
    if (!camera) return {};
    return raycast(camera->screenRay(screenPoint), camera->farClip, camera->layers);
}

void Physics::onInput() {
    const Input* input = world.findService<Input>();
    if (!input) return;
    if (pressed && input->pointerHeld() && !input->pointerPressed()) return tellPressed(&Component::onPointerDrag);
    if (pressed) tellPressed(&Component::onPointerUp);
    pressed = nullptr;
    if (!input->pointerPressed()) return;
    if (const auto hit = pick(input->touches().front().position)) {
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
