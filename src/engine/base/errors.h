#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A content or asset file is wrong. The message begins with the file and, where there is one, the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A running scene did something impossible, such as using an empty reference.
struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads: no clip "wlak" (did you mean "walk"?)
std::string unknownName(std::string_view kind, std::string_view name, const std::vector<std::string>& valid);

}  // namespace engine
