/*
 * Sets up a drawing target whose colour ends in a texture, either directly or through multisampled
 * storage that resolve() copies across. Draw between bind() and resolve(): with samples, the
 * texture gets nothing new until that copy.
 */
#include "engine/render/gl/frame_buffer.h"

namespace engine {

FrameBuffer::FrameBuffer(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);

    auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    bind();
    if (samples > 0) attach(sampledColour_, GL_RGBA8, GL_COLOR_ATTACHMENT0);
    // Attaches to whichever framebuffer bind() just chose; with zero samples the multisample call
    // gives ordinary single-sample storage.
    attach(depth_, GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
}

void FrameBuffer::bind() const { glBindFramebuffer(GL_FRAMEBUFFER, samples_ > 0 ? sampled_ : plain_); }

void FrameBuffer::resolve() const {
    if (samples_ > 0) {
        // The scissor box clips blits too, so left on it would keep old pixels outside it; it
        // stays off afterwards.
        glDisable(GL_SCISSOR_TEST);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, sampled_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, plain_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, plain_);
}

}  // namespace engine
