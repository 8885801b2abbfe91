/*
 * Keeps a picture's pixels in content shared by all copies of the handle. Pixels may be in memory,
 * or only in a file, or not there yet, and an empty bitmap marks the last two. Until edit() brings
 * them into memory, the size comes from the stated width and height.
 */
#include "engine/render/picture.h"

#include <array>
#include <fstream>

#include "engine/base/errors.h"
#include "engine/render/picture_content.h"

namespace engine {

Picture::Picture(Bitmap bitmap) : content_(std::make_shared<Content>()) { content_->bitmap = std::move(bitmap); }

Picture Picture::fromFile(std::string name, std::string file) {
    // A PNG states its size in bytes 16 to 23, so laying out a screen decodes nothing.
    std::array<char, 24> header{};
    if (!std::ifstream(file, std::ios::binary).read(header.data(), header.size()) || header[1] != 'P')
        throw ContentError(file + ": not a PNG picture");
    // Reads the two low bytes of a four-byte number, high byte first: 1 and 0 make 256. The casts
    // stop bytes above 127 from turning negative.
    auto side = [&](std::size_t at) { return std::uint8_t(header[at]) << 8 | std::uint8_t(header[at + 1]); };
    Picture picture = forCamera(side(18), side(22));
    picture.content_->name = std::move(name);
    picture.content_->file = std::move(file);
    return picture;
}

Picture Picture::forCamera(int width, int height) {
    Picture picture{Bitmap()};
    picture.content_->width = width;
    picture.content_->height = height;
    return picture;
}

const std::string& Picture::name() const {
    // Static, so that the reference returned for an empty handle stays valid.
    static const std::string none;
    return content_ ? content_->name : none;
}

int Picture::width() const {
    if (!content_) return 0;
    return content_->bitmap.pixels.empty() ? content_->width : content_->bitmap.width;
}

int Picture::height() const {
    if (!content_) return 0;
    return content_->bitmap.pixels.empty() ? content_->height : content_->bitmap.height;
}

Bitmap Picture::pixels() const {
    if (!content_) return {};
    if (!content_->bitmap.pixels.empty()) return content_->bitmap;
    return content_->file.empty() ? Bitmap(width(), height()) : readBitmap(content_->file);
}

Bitmap& Picture::edit() {
    // An empty handle gets content of its own; other empty handles stay empty.
    if (!content_) content_ = std::make_shared<Content>();
    if (content_->bitmap.pixels.empty()) content_->bitmap = pixels();
    // Counted when the bitmap is asked for, not when it is written, so call edit() again for each
    // later change.
    ++content_->revision;
    return content_->bitmap;
}

}  // namespace engine
