#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/picture.h"

namespace engine {

struct Picture::Content {
    std::string name, file;
    Bitmap bitmap;  // empty while the pixels are only in the file or on the graphics card
    int width = 0, height = 0;
    unsigned revision = 0;
};

}  // namespace engine
