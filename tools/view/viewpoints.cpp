/*
 * Turns a request into functions that each place a camera, in the order that becomes the rows of
 * the sheet. Views that circle or look down measure the subject when they are built, while views
 * through a scene camera read it at each call. Some of the functions keep a reference to the
 * request, so it must outlive them.
 */
#include "view/viewpoints.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "view/staging.h"

namespace view {

using namespace engine;

namespace {

Bounds boundsToShow(const Object& object) {
    Bounds bounds;
    for (const MeshRenderer* renderer : object.allBelow<MeshRenderer>(true)) {
        if (!renderer->enabled()) continue;
        // The box that culls a skinned mesh is roomy; its bones and its resting shape frame it better.
        bounds.include(renderer->mesh()->bounds.transformed(renderer->toWorld()));
        for (const Ref<Object>& bone : renderer->bones()) bounds.include(bone->position());
    }
    // With nothing to measure, a box 0.6 wide around the object keeps the distances above zero.
    return bounds.empty() ? Bounds{object.position() - 0.3F, object.position() + 0.3F} : bounds;
}

Viewpoint between(vec3 eye, vec3 target) {
    return [=](Camera& camera) { camera.object().setPose({eye, lookRotation(target - eye)}); };
}

Viewpoint circling(const Object& object, float angle, const Request& request) {
    const Bounds bounds = boundsToShow(object);
    // The half turn puts the camera in front of the object at angle 0, looking back at it.
    const quat rotation = euler(request.pitch, object.eulerAngles().y + 180 + angle, 0);
    return [=, &request](Camera& camera) {
        if (request.fieldOfView == 0) camera.fieldOfView = 20;
        camera.object().setPose({vec3(0), rotation});
        // The field of view and rotation must be set by now, as the ray depends on them. Turned
        // back into camera axes, it gives the slopes to the picture's corner.
        const vec3 corner = glm::conjugate(rotation) * camera.viewportRay({1, 1}).direction;
        const vec3 half = bounds.transformed(toMatrix(vec3(0), glm::conjugate(rotation))).size() * 0.5F;
        const float fit = std::max(half.x / corner.x, half.y / corner.y) * corner.z;
        // Leaves a 4% margin and steps back for the box's depth. A fit of 5 and a half depth of 1
        // give 5.8, or 2.9 at zoom 2.
        const float distance = (fit * 1.04F + half.z * 0.6F) / request.zoom;
        camera.object().setPosition(bounds.centre() - rotation * axisForward * distance);
        camera.nearClip = distance / 50;
        camera.farClip = distance * 4 + 50;
    };
}

Viewpoint fromAbove(const Object& object, float zoom) {
    const Bounds bounds = boundsToShow(object);
    return [=](Camera& camera) {
        camera.orthographic = true;
        // Half the larger extent plus 4%: a box 6 wide and 2 deep at aspect 2 gives 3 * 0.52 =
        // 1.56.
        camera.orthographicSize = std::max(bounds.size().z, bounds.size().x / camera.aspect()) * 0.52F / zoom;
        camera.object().setPose({{bounds.centre().x, 2.1F, bounds.centre().z}, euler(90, 0, 0)});
    };
}

Viewpoint through(const Object& object, const Request& request) {
    const Camera* own = object.tryGet<Camera>();
    if (!own) {
        // An object without a camera is viewed from behind and above, slightly to its right.
        const vec3 eye = object.position() + axisUp * 1.7F - object.forward() * 2.2F + object.right() * 0.3F;
        return between(eye, eye + object.forward() * 4.0F - axisUp * 0.75F);
    }
    return [=, &request](Camera& camera) {
        camera.object().setPose(own->object().pose());
        if (request.fieldOfView == 0) camera.fieldOfView = own->fieldOfView;
        camera.nearClip = own->nearClip;
        camera.orthographic = own->orthographic;
        camera.orthographicSize = own->orthographicSize;
        camera.layers = own->layers;
        camera.background = own->background;
        camera.haze = own->haze;
    };
}

// Checks eyes and targets alike, so an incomplete triple or an eye without its target throws.
vec3 point(const std::vector<float>& numbers, std::size_t first) {
    if (first + 3 > numbers.size()) throw std::invalid_argument("each --eye needs x,y,z and a --target");
    return {numbers[first], numbers[first + 1], numbers[first + 2]};
}

}  // namespace

std::vector<Viewpoint> viewpointsOf(Object& subject, const Request& request) {
    // The focus moves the circling and top views; camera paths still start from the subject.
    const Object& centre = request.focus.empty() ? subject : objectAt(subject, request.focus);
    std::vector<Viewpoint> views;
    for (std::size_t first = 0; first < request.eye.size(); first += 3)
        views.push_back(between(point(request.eye, first), point(request.target, first)));
    for (const std::string& path : request.cameras) views.push_back(through(objectAt(subject, path), request));
    if (request.top) views.push_back(fromAbove(centre, request.zoom));
    for (const float angle : request.angles) views.push_back(circling(centre, angle, request));
    // The empty function ensures at least one view.
    if (views.empty()) views.emplace_back();
    return views;
}

}  // namespace view
