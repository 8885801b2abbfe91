/*
 * Draws a painter's triangles, batch by batch, with one of two programs built from the same
 * shaders: one multiplies a picture by the vertex colour, the other uses the colour alone. The
 * blend function and the depth test are left as the caller set them.
 */
#include "engine/render/gl/flat_pass.h"

#include <cmath>
#include <cstddef>

namespace engine {
namespace {

constexpr const char* vertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 corner;
layout(location = 2) in vec4 paint;
uniform mat4 toClip;
out vec2 uv;
out vec4 colour;
void main() {
    uv = corner;
    colour = paint;
    gl_Position = toClip * vec4(position, 1.);
})";

// The negative bias picks a sharper mipmap level than the default.
constexpr const char* fragmentShader = R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 colour;
out vec4 pixel;
void main() {
#ifdef PICTURED
    pixel = texture(picture, uv, -.4) * colour;
#else
    pixel = colour;
#endif
})";

}  // namespace

FlatPass::FlatPass()
    : pictured_("#define PICTURED\n", vertexShader, fragmentShader), plain_("", vertexShader, fragmentShader) {
    using Point = Painter::Point;
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, points_);
    // The first number of each call must match a location in the vertex shader.
    vertexField(0, 3, GL_FLOAT, sizeof(Point), offsetof(Point, position));
    vertexField(1, 2, GL_FLOAT, sizeof(Point), offsetof(Point, uv));
    vertexField(2, 4, GL_UNSIGNED_BYTE, sizeof(Point), offsetof(Point, colour));
}

void FlatPass::draw(const Painter& painter, const mat4& toClip, Textures& textures) {
    if (painter.points().empty()) return;
    glEnable(GL_BLEND);
    // Depth is not written, so the batches do not hide one another and later ones blend over
    // earlier ones. The mask stays off afterwards; clearing a depth buffer needs it on again.
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    // Uniforms belong to a program, so both need the matrix.
    for (const Program* program : {&pictured_, &plain_}) {
        program->use();
        glUniformMatrix4fv(program->uniform("toClip"), 1, GL_FALSE, &toClip[0].x);
    }
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, points_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(painter.points().size() * sizeof(Painter::Point)), painter.points().data(),
                 GL_STREAM_DRAW);
    pictures_.clear();
    // These pointers lead into the painter's batches, which must stay unchanged meanwhile.
    for (const Painter::Batch& batch : painter.batches()) pictures_.push_back(&batch.picture);
    textures.prepare(pictures_);
    for (const Painter::Batch& batch : painter.batches()) {
        (batch.picture ? pictured_ : plain_).use();
        if (batch.picture) textures.bind(batch.picture, Textures::Use::flat);
        if (batch.clip) {
            // Rounds the edges and not the size, so that adjoining clips meet: 10.4 to 20.6
            // becomes 10 to 21, 11 pixels. An inverted clip gets size 0, as OpenGL rejects a
            // negative one.
            const vec2 low = glm::round(batch.clip->low), size = glm::max(glm::round(batch.clip->high) - low, 0.0F);
            glEnable(GL_SCISSOR_TEST);
            glScissor(int(low.x), int(low.y), int(size.x), int(size.y));
        }
        glDrawArrays(GL_TRIANGLES, batch.first, batch.count);
        if (batch.clip) glDisable(GL_SCISSOR_TEST);
    }
}

}  // namespace engine
