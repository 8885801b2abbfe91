#include "engine/render/gl/textures.h"

#include <algorithm>
#include <utility>

#include "engine/base/parallel.h"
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

// One size of a picture as the card takes it: its pixels, or for a grey one the grey and, if it is kept, the coverage
// of each pixel.
struct Level {
    Bitmap pixels;
    std::vector<std::uint8_t> grey;
};

Level levelOf(Bitmap bitmap, Layout layout) {
    if (layout.format == GL_RGBA) return {std::move(bitmap), {}};
    Level level;
    level.pixels.width = bitmap.width;  // and no pixels of its own
    level.pixels.height = bitmap.height;
    level.grey.reserve(bitmap.pixels.size() * layout.bytes);
    for (const Bitmap::Pixel& pixel : bitmap.pixels) {
        level.grey.push_back(pixel[0]);
        if (layout.bytes == 2) level.grey.push_back(pixel[3]);
    }
    return level;
}

// A picture made ready for the card: premultiplied, with its smaller copies, largest first.
struct Levels {
    Layout layout;
    std::vector<Level> levels;
};

Levels levelsOf(Bitmap bitmap, bool withSmallerCopies) {
    for (Bitmap::Pixel& pixel : bitmap.pixels)
        if (pixel[3] != 255)  // most pixels are solid, and stay as they are
            for (std::size_t channel = 0; channel < 3; ++channel)
                pixel[channel] = std::uint8_t((pixel[channel] * pixel[3] + 127) / 255);
    // Premultiplied grey is still grey, and so are its smaller copies: each channel is worked out alike.
    Levels ready{layoutOf(bitmap), {}};
    // The smaller copies are made here rather than by the driver, which on a software renderer draws each one as a
    // picture of its own and takes many times as long.
    while (withSmallerCopies && (bitmap.width > 1 || bitmap.height > 1)) {
        Bitmap smaller = halved(bitmap);
        ready.levels.push_back(levelOf(std::exchange(bitmap, std::move(smaller)), ready.layout));
    }
    ready.levels.push_back(levelOf(std::move(bitmap), ready.layout));
    return ready;
}

void upload(const Levels& ready) {
    for (std::size_t index = 0; index < ready.levels.size(); ++index) {
        const Level& level = ready.levels[index];
        const GLenum format = ready.layout.format;
        const void* bytes =
            format == GL_RGBA ? static_cast<const void*>(level.pixels.pixels.data()) : level.grey.data();
        glTexImage2D(GL_TEXTURE_2D, GLint(index), format == GL_RGBA ? GL_RGBA8 : GLint(format), level.pixels.width,
                     level.pixels.height, 0, format, GL_UNSIGNED_BYTE, bytes);
    }
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, GLint(ready.levels.size() - 1));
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
    upload(levelsOf(picture.pixels(), revision == 0));
    entry.revision = revision;
    if (!picture.content_->file.empty()) ++filesUploaded_;
}

void Textures::prepare(const std::vector<const Picture*>& pictures) {
    // Those still only in their files: decoding them is most of the work.
    std::vector<const Picture*> fresh;
    for (const Picture* picture : pictures) {
        if (!*picture || picture->content_->file.empty() || picture->content_->revision != 0 ||
            !picture->content_->bitmap.pixels.empty())
            continue;
        const auto known = entries_.find(picture->content_.get());
        if (known == entries_.end() || known->second.owner.expired() || !known->second.revision)
            fresh.push_back(picture);
    }
    std::sort(fresh.begin(), fresh.end(), [](const Picture* a, const Picture* b) { return a->content_ < b->content_; });
    fresh.erase(std::unique(fresh.begin(), fresh.end(), [](const Picture* a, const Picture* b) { return *a == *b; }),
                fresh.end());
    if (fresh.size() < 2) return;  // made ready as it is drawn
    // In batches of about this many pixels, so that what waits to be uploaded stays small beside what is drawn.
    constexpr long batchPixels = 2L << 20;
    for (std::size_t first = 0; first < fresh.size();) {
        std::size_t end = first;
        for (long pixels = 0; end < fresh.size() && (end == first || pixels < batchPixels); ++end)
            pixels += long(fresh[end]->width()) * fresh[end]->height();
        std::vector<Levels> levels(end - first);
        parallelFor(levels.size(),
                    [&](std::size_t item) { levels[item] = levelsOf(fresh[first + item]->pixels(), true); });
        for (std::size_t item = 0; item < levels.size(); ++item) {
            Entry& entry = entryOf(*fresh[first + item]);
            glBindTexture(GL_TEXTURE_2D, GLuint(entry.texture));
            upload(levels[item]);
            entry.revision = 0;
            ++filesUploaded_;
            levels[item] = {};
        }
        first = end;
    }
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
