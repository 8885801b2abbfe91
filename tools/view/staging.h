#pragma once

#include "engine/world/object.h"
#include "view/request.h"

namespace view {

// The object at a path written as in a scene file that describes `subject`.
engine::Object& objectAt(engine::Object& subject, const std::string& path);

// Shows, hides, poses and starts what the request asks for. Gives the length of its clip, or 0.
float stage(engine::Object& subject, const Request& request);

void printTree(const engine::Object& object, int depth = 0);

}  // namespace view
