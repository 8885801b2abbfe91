#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// RGBA pixels with straight alpha, top row first.
struct Bitmap {
    using Pixel = std::array<std::uint8_t, 4>;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {})
        : width(width), height(height), pixels(std::size_t(width) * std::size_t(height), fill) {}

    Pixel& at(int x, int y) { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Pixel& at(int x, int y) const { return pixels[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
};

// These three throw ContentError.
Bitmap readBitmap(const std::string& file);
void writePng(const std::string& file, const Bitmap& bitmap);
Bitmap drawSvg(std::string_view svg);  // at the width and height that the document states

// Half the size (each side halved and rounded down, but at least 1), each pixel blended from the two by two it covers.
// Where a side is odd the pixels are taken where the smaller one's centres fall, between the larger one's.
Bitmap halved(const Bitmap& bitmap);

// For bytes from outside: PNG or JPEG only, and nothing if they are damaged or a side is longer than `longestSide`.
std::optional<Bitmap> decodeBitmap(std::string_view bytes, int longestSide);

}  // namespace engine
