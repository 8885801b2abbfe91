/*
 * Turns PNG, JPEG and SVG bytes into RGBA bitmaps, writes bitmaps as PNG, and halves them, with
 * SDL_image doing the coding. PNG and JPEG bytes first have their size read from the header, and
 * reach the shared decode only if it is known and within the caller's limit; SVG goes there
 * directly. A failed decode is an empty optional, which readBitmap and drawSvg turn into
 * ContentError.
 */
#include "engine/assets/bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// The function's static makes IMG_Init run once, at the first call, even if several threads arrive
// together.
void startCodecs() { [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); }

std::optional<Bitmap> decode(std::string_view bytes, SDL_Surface* (*load)(SDL_RWops*)) {
    startCodecs();
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromConstMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    const Surface loaded(stream ? load(stream.get()) : nullptr, SDL_FreeSurface);
    if (!loaded) return std::nullopt;
    // A picture with an alpha channel comes out of the decoder as it is kept already, and is not converted again.
    const bool converted = loaded->format->format != SDL_PIXELFORMAT_RGBA32;
    const Surface conversion(converted ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                             SDL_FreeSurface);
    const SDL_Surface* rgba = converted ? conversion.get() : loaded.get();
    if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
    Bitmap bitmap(rgba->w, rgba->h);
    // Copied row by row, since a surface may pad its rows (pitch above width * 4) and a Bitmap
    // does not.
    for (int y = 0; y < bitmap.height; ++y)
        std::memcpy(&bitmap.at(0, y), static_cast<const char*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch,
                    std::size_t(bitmap.width) * 4);
    return bitmap;
}

bool isPng(std::string_view bytes) { return bytes.starts_with("\x89PNG\r\n\x1a\n"); }

// Bytes past the end count as 0, so callers may ask at any offset without a check of their own.
// The four bytes 00 00 01 00 give 256.
std::int64_t bigEndian(std::string_view bytes, std::size_t at, std::size_t length) {
    std::int64_t value = 0;
    for (std::size_t i = at; i < at + length; ++i) value = value << 8 | (i < bytes.size() ? std::uint8_t(bytes[i]) : 0);
    return value;
}

// Every chunk lies within the bytes, up to the last. The decoder would otherwise go on reading a chunk that claims
// gigabytes, long after the bytes have run out.
bool pngChunksFit(std::string_view bytes) {
    // Starts after the 8 byte signature. A chunk is its length, type, data and checksum, 12 bytes
    // besides the data, so an IHDR of 13 at offset 8 leads to offset 33. The loop's condition also
    // keeps the subtraction below from wrapping round.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const auto length = std::size_t(bigEndian(bytes, at, 4));
        if (length > bytes.size() - at - 12) return false;
        if (bytes.substr(at + 4, 4) == "IEND") return true;
        at += 12 + length;
    }
    return false;
}

// Read from the header, so that a small file cannot make us unpack a huge picture. 0 if it is neither PNG nor JPEG.
std::int64_t statedLongestSide(std::string_view bytes) {
    if (isPng(bytes))
        return bytes.size() > 24 && bytes.substr(12, 4) == "IHDR" && pngChunksFit(bytes)
                   ? std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4))
                   : 0;
    if (!bytes.starts_with("\xff\xd8")) return 0;
    // Goes from segment to segment until a frame header gives the height and width. A segment's
    // length counts its own two bytes but not the marker's, so one of 16 at offset 2 leads to
    // offset 20. Each step moves forward, and past the end bigEndian gives 0, which ends the loop.
    for (std::size_t at = 2; bigEndian(bytes, at, 1) == 0xff;) {
        const auto marker = bigEndian(bytes, at + 1, 1);
        if (marker >= 0xc0 && marker <= 0xc2) return std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2));
        if (marker == 0xff)
            ++at;
        else if (marker == 0xc4 || marker >= 0xdb)
            at += 2 + bigEndian(bytes, at + 2, 2);
        else
            break;
    }
    return 0;
}

}  // namespace

Bitmap readBitmap(const std::string& file) {
    const auto bytes = readFile(file);
    if (!bytes) throw ContentError(file + ": cannot be read");
    if (auto bitmap = decodeBitmap(*bytes, 16384)) return std::move(*bitmap);
    throw ContentError(file + ": is not a whole PNG or JPEG picture");
}

void writePng(const std::string& file, const Bitmap& bitmap) {
    startCodecs();
    // SDL wants memory it may write to and the surface only borrows it, so this copy is declared
    // first and outlives the surface.
    auto pixels = bitmap.pixels;
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), bitmap.width, bitmap.height, 32,
                                                             bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    std::string bytes(pixels.size() * 5 + 4096, 0);  // more than a picture that does not compress at all
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> stream(SDL_RWFromMem(bytes.data(), int(bytes.size())),
                                                                    SDL_RWclose);
    // The 0 leaves the stream open, so that its position afterwards tells how much of the buffer
    // holds the picture.
    if (!surface || pixels.empty() || IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0 ||
        !writeFile(file, {bytes.data(), std::size_t(SDL_RWtell(stream.get()))}))
        throw ContentError(file + ": cannot be written");
}

Bitmap drawSvg(std::string_view svg) {
    if (auto bitmap = decode(svg, IMG_LoadSVG_RW)) return std::move(*bitmap);
    throw ContentError("the drawing is not an SVG document with a width and a height");
}

Bitmap halved(const Bitmap& bitmap) {
    struct Tap {
        int low, high;
        unsigned weight;  // of `high`, in 256ths
    };
    // Maps each smaller pixel's centre to a place between two larger ones. From 5 to 2 the places
    // are 0.75 and 3.25: pixels 0 and 1 with weight 192, then 3 and 4 with weight 64. `high` stops
    // at the last pixel, so a side of 1 blends its pixel with itself.
    const auto taps = [](int from, int to) {
        std::vector<Tap> found;
        for (int i = 0; i < to; ++i) {
            const float at = std::clamp((float(i) + 0.5F) * float(from) / float(to) - 0.5F, 0.F, float(from - 1));
            const int low = int(at);
            found.push_back({low, std::min(low + 1, from - 1), unsigned(std::lround((at - float(low)) * 256))});
        }
        return found;
    };
    Bitmap smaller(std::max(1, bitmap.width / 2), std::max(1, bitmap.height / 2));
    if (bitmap.width % 2 == 0 && bitmap.height % 2 == 0) {  // the usual case, where each takes an even share of four
        for (int y = 0; y < smaller.height; ++y) {
            const Bitmap::Pixel *top = &bitmap.at(0, 2 * y), *bottom = &bitmap.at(0, 2 * y + 1);
            Bitmap::Pixel* out = &smaller.at(0, y);
            for (int x = 0; x < smaller.width; ++x, top += 2, bottom += 2, ++out)
                for (std::size_t channel = 0; channel < 4; ++channel)
                    (*out)[channel] = std::uint8_t(
                        (unsigned(top[0][channel]) + top[1][channel] + bottom[0][channel] + bottom[1][channel] + 2) >>
                        2);
        }
        return smaller;
    }
    const std::vector<Tap> across = taps(bitmap.width, smaller.width), down = taps(bitmap.height, smaller.height);
    for (int y = 0; y < smaller.height; ++y) {
        const Tap& v = down[std::size_t(y)];
        for (int x = 0; x < smaller.width; ++x) {
            const Tap& u = across[std::size_t(x)];
            const Bitmap::Pixel &a = bitmap.at(u.low, v.low), &b = bitmap.at(u.high, v.low);
            const Bitmap::Pixel &c = bitmap.at(u.low, v.high), &d = bitmap.at(u.high, v.high);
            Bitmap::Pixel& out = smaller.at(x, y);
            for (std::size_t channel = 0; channel < 4; ++channel) {
                const unsigned top = a[channel] * (256 - u.weight) + b[channel] * u.weight;
                const unsigned bottom = c[channel] * (256 - u.weight) + d[channel] * u.weight;
                // Each direction's weights add up to 256, so the sum is 65536 times too large;
                // half of that is added to round to the nearest. The highest sum, 255 * 65536 +
                // 32768, still fits 32 bits.
                out[channel] = std::uint8_t((top * (256 - v.weight) + bottom * v.weight + (1U << 15)) >> 16);
            }
        }
    }
    return smaller;
}

std::optional<Bitmap> decodeBitmap(std::string_view bytes, int longestSide) {
    const std::int64_t side = statedLongestSide(bytes);
    // 0 covers unknown formats and damaged headers alike. Past this check, what does not start as
    // a PNG starts as a JPEG.
    if (side == 0 || side > longestSide) return std::nullopt;
    return decode(bytes, isPng(bytes) ? IMG_LoadPNG_RW : IMG_LoadJPG_RW);
}

}  // namespace engine
