#pragma once

#include <map>
#include <string>

#include "engine/world/paths.h"
#include "engine/world/value.h"

namespace engine {

// One use of one file: the object that it describes, and what its parameters stand for this time.
struct FileScope {
    Object* root;
    const PathFinder* paths;
    std::map<std::string, Value, std::less<>> arguments;
};

}  // namespace engine
