#pragma once

#include <optional>
#include <string>

#include "engine/base/math.h"

namespace bloom {

struct DesktopOptions {
    std::optional<int> level;
    std::string dataFolder;  // the user's own if empty
    engine::vec2 size{1280, 720};
    bool fullscreen = false, showFps = false;
};

// Plays in a window until it is closed, and gives the exit status. Throws if there is no display or a file is wrong.
int playOnDesktop(const DesktopOptions& options);

}  // namespace bloom
