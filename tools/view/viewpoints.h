#pragma once

#include <functional>

#include "engine/render/camera.h"
#include "view/request.h"

namespace view {

// Sets up the studio's camera for one view. An empty one leaves the view to the scene's own cameras.
using Viewpoint = std::function<void(engine::Camera&)>;

std::vector<Viewpoint> viewpointsOf(engine::Object& subject, const Request& request);

}  // namespace view
