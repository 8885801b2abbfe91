#include "blocks/minigames/hint_hand.h"

#include <cmath>

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace bloom {

REGISTER_COMPONENT(ExampleClass)

void ExampleClass::onStart() {
    if (Cam) Cam->show();
}

std::optional<vec2> ExampleClass::pointOver(const Object& thing) const {
    if (thing.tryGet<Rect>()) return screenPositionOf(thing);
    const Ref<Camera> camera = Cam ? Ref<Camera>(Cam->get<Camera>()) : Camera::main(world());
    if (!camera) return {};
    const auto* box = thing.tryGet<Collider>();
    return vec2(camera->worldToScreen(box ? box->worldCentre() : thing.position()));
}

// Both ends are found afresh each frame, since the view slides in as a scene opens and the window may be resized.
void ExampleClass::onLateUpdate() {
    constexpr float rest = 0.35F;  // at each end, while it fades
    const auto from = pointOver(startPos), to = pointOver(targetPos);
    if (!from || !to) return;
    const float slide = glm::distance(*from, *to) / (speed * placementOf(object()).pixelsPerUnit);
    age = std::fmod(age + deltaTime(), slide + 2 * rest);
    setScreenPosition(object(), mixClamped(*from, *to, slide > 0 ? (age - rest) / slide : 0));
    if (auto* group = tryGet<Group>()) group->alpha = clamp01(std::min(age, slide + 2 * rest - age) / (rest / 2));
}

}  // namespace bloom
