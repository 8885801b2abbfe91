#include "engine/render/gl/textures.h"

#include "engine/render/picture_content.h"

namespace engine {
namespace {

// How a picture is kept on the graphics card. A grey one (shadows, masks, most lettering) is sampled just the same
// from one byte a pixel, or two with its coverage, as from four.
struct Layout {
    GLenum format = GL_RGBA;
    std::size_t bytes = 4;  // a pixel
};

Layout layoutOf(const Bitmap& bitmap) {
    bool grey = true, solid = true;
    for (const Bitmap::Pixel& pixel : bitmap.pixels) {
        grey = grey && pixel[0] == pixel[1] && pixel[1] == pixel[2];
        solid = solid && pixel[3] == 255;
    }
    if (!grey) return {};
    return solid ? Layout{GL_LUMINANCE, 1} : Layout{GL_LUMINANCE_ALPHA, 2};
}

void setLevel(int level, const Bitmap& bitmap, Layout layout) {
    if (layout.format == GL_RGBA) {
        glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        return;
    }
    // The grey and, if it is kept, the coverage of each pixel.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(bitmap.pixels.size() * layout.bytes);
    for (const Bitmap::Pixel& pixel : bitmap.pixels) {
        bytes.push_back(pixel[0]);
        if (layout.bytes == 2) bytes.push_back(pixel[3]);
    }
    glTexImage2D(GL_TEXTURE_2D, level, GLint(layout.format), bitmap.width, bitmap.height, 0, layout.format,
                 GL_UNSIGNED_BYTE, bytes.data());
}

void upload(Bitmap bitmap, bool withSmallerCopies) {
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        if (pixel[3] != 255)  // most pixels are solid, and stay as they are
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    // Premultiplied grey is still grey, and so are its smaller copies: each channel is worked out alike.
    const Layout layout = layoutOf(bitmap);
    // The smaller copies are made here rather than by the driver, which on a software renderer draws each one as a
    // picture of its own and takes many times as long.
    int level = 0;
    for (;; bitmap = halved(bitmap)) {
        setLevel(level, bitmap, layout);
        if (!withSmallerCopies || (bitmap.width == 1 && bitmap.height == 1)) break;
        ++level;
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, level);
}

}  // namespace

Textures::Textures() : white_(Bitmap(1, 1, {255, 255, 255, 255})) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // rows of grey pictures may end anywhere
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
