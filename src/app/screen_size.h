/*
 * Turns text such as 1280x720 into a size, or throws if it is malformed or out of range.
 */
#pragma once

#include <cstdio>
#include <stdexcept>
#include <string>

#include "engine/base/math.h"

namespace bloom {

// Reads the WxH of a command line.
inline engine::vec2 parseScreenSize(const std::string& text) {
    int width = 0, height = 0;
    char extra = 0;
    // The %c catches anything left over: 1280x720p fills three fields, not two, and is refused.
    if (std::sscanf(text.c_str(), "%5dx%5d%c", &width, &height, &extra) != 2 || width < 320 || height < 180 ||
        width > 8192 || height > 8192)
        throw std::invalid_argument("--size: expected WxH between 320x180 and 8192x8192, not \"" + text + "\"");
    return {width, height};
}

}  // namespace bloom
