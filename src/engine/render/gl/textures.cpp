#include "engine/render/gl/textures.h"

#include "engine/render/picture_content.h"

namespace engine {
namespace {

void upload(Bitmap bitmap, bool withSmallerCopies) {
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        if (pixel[3] != 255)  // most pixels are solid, and stay as they are
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    // The smaller copies are made here rather than by the driver, which on a software renderer draws each one as a
    // picture of its own and takes many times as long.
    int level = 0;
    for (;; bitmap = halved(bitmap)) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        if (!withSmallerCopies || (bitmap.width == 1 && bitmap.height == 1)) break;
        ++level;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

}  // namespace

Textures::Textures() : white_(Bitmap(1, 1, {255, 255, 255, 255})) {
    glGenSamplers(GLsizei(samplers_.size()), samplers_.data());
    for (const Use use : {Use::flat, Use::onSurface}) {
        const GLuint sampler = samplers_[std::size_t(use)];
        const GLint wrap = use == Use::flat ? GL_CLAMP_TO_EDGE : GL_REPEAT;
        glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
        glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
    }
}

Textures::~Textures() { glDeleteSamplers(GLsizei(samplers_.size()), samplers_.data()); }

Textures::Entry& Textures::entryOf(const Picture& picture) {
    Entry& entry = entries_[picture.content_.get()];
    if (entry.owner.expired()) entry = {picture.content_};
    return entry;
}

void Textures::bind(const Picture& picture, Use use) {
    if (!picture) return bind(white_, use);
    Entry& entry = entryOf(picture);
    glBindSampler(0, samplers_[std::size_t(use)]);
    glBindTexture(GL_TEXTURE_2D, entry.target ? entry.target->texture() : GLuint(entry.texture));
    const unsigned revision = picture.content_->revision;
    if (entry.target || entry.revision == revision) return;
    // A picture that keeps changing (lettering, video, paint) is shown near its own size and needs no smaller copies.
    upload(picture.pixels(), revision == 0);
    entry.revision = revision;
    if (!picture.content_->file.empty()) ++filesUploaded_;
}

const FrameBuffer& Textures::frameBuffer(const Picture& picture, int samples) {
    Entry& entry = entryOf(picture);
    if (!entry.target) entry.target.emplace(picture.width(), picture.height(), samples);
    return *entry.target;
}

void Textures::forgetUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.owner.expired(); });
}

}  // namespace engine
