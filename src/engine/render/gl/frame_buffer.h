#pragma once

#include "engine/render/gl/handle.h"

namespace engine {

// A place to draw that ends up in a texture.
class FrameBuffer {
public:
    FrameBuffer(int width, int height, int samples);

    void bind() const;
    void resolve() const;  // brings the texture up to date and leaves it bound for reading pixels
    GLuint texture() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_, height_, samples_;
    GlTexture texture_;
    GlRenderbuffer sampledColour_, depth_;
    GlFramebuffer sampled_, plain_;
};

}  // namespace engine
