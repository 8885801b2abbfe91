#pragma once

#include <GLES3/gl3.h>

#include <utility>

namespace engine {

// Owns one OpenGL name.
template <auto generate, auto release>
class GlHandle {
public:
    GlHandle() { generate(1, &name_); }
    GlHandle(GlHandle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    GlHandle& operator=(GlHandle&& other) noexcept {
        std::swap(name_, other.name_);
        return *this;
    }
    ~GlHandle() { release(1, &name_); }

    operator GLuint() const { return name_; }

private:
    GLuint name_ = 0;
};

using GlBuffer = GlHandle<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlHandle<glGenVertexArrays, glDeleteVertexArrays>;
using GlTexture = GlHandle<glGenTextures, glDeleteTextures>;
using GlFramebuffer = GlHandle<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlHandle<glGenRenderbuffers, glDeleteRenderbuffers>;

// Describes one field of the vertices in the bound buffer. Whole numbers are read as fractions unless `whole`.
inline void vertexField(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset,
                        bool whole = false) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(
        location, count, type, type != GL_FLOAT && !whole, GLsizei(stride),
        // NOLINTNEXTLINE(performance-no-int-to-ptr): GL takes an offset into the bound buffer as a pointer
        reinterpret_cast<const void*>(offset));
}

}  // namespace engine
