/*
 * Chooses and orders the enabled cameras, and converts between world, viewport and screen points.
 * `halfExtent` is the shared measure: the clip matrix, `worldToViewport` and its inverse
 * `viewportToWorld` all use it, so drawing and picking agree. Screen conversions add only the
 * camera's pixel rectangle.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/input/input.h"
#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(Camera)

namespace {
constexpr vec2 designedScreen{1280, 720};

vec2 screenSize(const World& world) {
    const Input* input = world.findService<Input>();
    return input ? input->screenSize() : designedScreen;
}
}  // namespace

void Camera::onEnable() { Running<Camera>::add(*this); }
void Camera::onDisable() { Running<Camera>::remove(*this); }

std::vector<Camera*> Camera::inDrawingOrder(World& world) {
    std::vector<Camera*> cameras = Running<Camera>::in(world);
    // A stable sort keeps cameras of equal depth in the order of the running list.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Ref<Camera> Camera::main(World& world) {
    Camera* top = nullptr;
    for (Camera* camera : Running<Camera>::in(world))
        if (camera->drawsToScreen() && camera->clears && (!top || camera->depth >= top->depth)) top = camera;
    return top;
}

const Picture& Camera::picture() {
    // The picture's size is in whole pixels; without the floor, a fractional target size would
    // never match and each call would make a new picture.
    if (picture_.size() != glm::floor(targetSize))
        picture_ = drawsToScreen() ? Picture() : Picture::forCamera(int(targetSize.x), int(targetSize.y));
    return picture_;
}

vec4 Camera::pixelRect() const {
    if (!drawsToScreen()) return {0, 0, targetSize.x, targetSize.y};
    const vec2 screen = screenSize(world());
    return viewport * vec4(screen, screen);
}

float Camera::aspect() const {
    const vec4 rect = pixelRect();
    return std::max(rect.z, 1.0F) / std::max(rect.w, 1.0F);
}

vec2 Camera::halfExtent() const {
    float height = orthographic ? orthographicSize : std::tan(glm::radians(fieldOfView) / 2);
    if (drawsToScreen()) {
        const vec2 stretch = screenSize(world()) / designedScreen;
        // Keeps the 16:9 width on narrower screens. At 720x1280 the stretch is 0.5625 by 1.78, so
        // the height grows 3.16 times; times the aspect of 0.5625, the half width is again 1.78
        // times the original height.
        height *= std::max(1.0F, stretch.y / stretch.x);
    }
    return {height * aspect(), height};
}

View Camera::view() const {
    const vec2 half = halfExtent();
    const float range = farClip - nearClip;
    mat4 lens(0);
    lens[0][0] = 1 / half.x;
    lens[1][1] = 1 / half.y;
    lens[2][2] = (orthographic ? 2 : farClip + nearClip) / range;
    lens[3][2] = -(orthographic ? farClip + nearClip : 2 * farClip * nearClip) / range;
    // Sets the w that x, y and z are divided by: the distance for perspective, 1 for orthographic.
    // With the two terms above, depth runs from -1 at `nearClip` to 1 at `farClip`.
    lens[orthographic ? 3 : 2][3] = 1;
    const Pose pose = object().pose();
    const quat undo = glm::conjugate(pose.rotation);
    // The inverse of the camera's pose; the conjugate undoes a rotation only if the quaternion has
    // unit length.
    return {pose, lens * toMatrix(undo * -pose.position, undo)};
}

vec3 Camera::worldToViewport(vec3 point) const {
    const vec3 local = glm::conjugate(object().rotation()) * (point - object().position());
    // A point level with the camera would divide by zero, so it is left unscaled.
    const vec2 half = halfExtent() * (orthographic || local.z == 0 ? 1 : local.z);
    return {vec2(local) / half * 0.5F + 0.5F, local.z};
}

vec3 Camera::viewportToWorld(vec3 point) const {
    const vec2 across = (vec2(point) * 2.0F - 1.0F) * halfExtent() * (orthographic ? 1 : point.z);
    return object().position() + object().rotation() * vec3(across, point.z);
}

vec2 Camera::screenToViewport(vec2 point) const {
    const vec4 rect = pixelRect();
    return (point - vec2(rect)) / vec2(rect.z, rect.w);
}

vec3 Camera::worldToScreen(vec3 point) const {
    const vec3 share = worldToViewport(point);
    const vec4 rect = pixelRect();
    return {vec2(rect) + vec2(share) * vec2(rect.z, rect.w), share.z};
}

vec3 Camera::screenToWorld(vec3 point) const { return viewportToWorld({screenToViewport(point), point.z}); }
Ray Camera::screenRay(vec2 point) const { return viewportRay(screenToViewport(point)); }

Ray Camera::viewportRay(vec2 point) const {
    const vec3 origin = viewportToWorld({point, nearClip});
    // Two points at the same place in the view, 1 m apart in depth, give the direction for both
    // projections.
    return {origin, glm::normalize(viewportToWorld({point, nearClip + 1}) - origin)};
}

}  // namespace engine
