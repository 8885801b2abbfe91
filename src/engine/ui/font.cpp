/*
 * Sets letters in lines and paints them into a bitmap with FreeType. set() works in interface
 * units and yields a TextBlock; draw() scales that block to pixels, fetches each glyph's coverage
 * from Face and blends it in. Face keeps the coverage for later calls, so even drawing changes the
 * font's state. Layout uses unscaled advances, so the same block can be drawn at any scale without
 * its lines breaking elsewhere.
 */
#include "engine/ui/font.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/base/errors.h"

namespace engine {
namespace {

constexpr int subpixelSteps = 4;
constexpr std::size_t mostGlyphsKept = 6000;
constexpr float capitalHeight = 0.7F;  // of the size; capitals are centred in their line
// A share of the size, used both for the advance and for the thickening, so that bold letters keep
// their distance.
constexpr float boldGain = 0.03F;

// How much of each pixel a glyph covers.
struct Coverage {
    int left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> amounts;
};

// `colour` laid over the pixel, which shows through by what the colour leaves uncovered.
Bitmap::Pixel laidOver(const Bitmap::Pixel& pixel, Colour colour, float alpha) {
    // Colours are stored unmultiplied, hence the division by the joint alpha, which must not be 0.
    // Half-covering an opaque pixel gives 0.5 + 0.5, an even mix.
    const float below = float(pixel[3]) / 255 * (1 - alpha);
    const vec3 rgb = (colour.rgb() * 255.0F * alpha + vec3(pixel[0], pixel[1], pixel[2]) * below) / (alpha + below);
    return {std::uint8_t(std::lround(rgb.r)), std::uint8_t(std::lround(rgb.g)), std::uint8_t(std::lround(rgb.b)),
            std::uint8_t(std::lround((alpha + below) * 255))};
}

void blend(Bitmap& bitmap, const Coverage& glyph, int penX, int penY, Colour colour) {
    // Most of a glyph falls on clear pixels, where what it leaves depends on its coverage alone; that is worked out
    // once for each amount that comes up, since a screen of lettering would otherwise take a good part of a frame.
    std::array<Bitmap::Pixel, 256> onClear{};
    std::bitset<256> known;
    const int left = penX + glyph.left, top = penY - glyph.top;
    for (int y = std::max(0, -top); y < std::min(glyph.height, bitmap.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.width, bitmap.width - left); ++x) {
            const std::uint8_t amount = glyph.amounts[std::size_t(y) * glyph.width + x];
            const float alpha = colour.a * float(amount) / 255;
            // Besides saving work, this keeps laidOver() from dividing by zero on a clear pixel.
            if (alpha == 0) continue;
            Bitmap::Pixel& pixel = bitmap.at(left + x, top + y);
            if (pixel[3] != 0) {
                pixel = laidOver(pixel, colour, alpha);
                continue;
            }
            if (!known[amount]) onClear[amount] = laidOver(pixel, colour, alpha);
            known.set(amount);
            pixel = onClear[amount];
        }
    }
}

}  // namespace

struct Font::Face {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    // The key is code, size, stroke, step, bold and italic, with size and stroke in 64ths of a
    // pixel. Colour is left out, since coverage does not depend on it.
    std::map<std::tuple<char32_t, long, long, int, bool, bool>, Coverage> glyphs;

    // This also frees the faces opened from the library, so `face` is not freed by itself.
    ~Face() { FT_Done_FreeType(library); }

    float advance(const Letter& letter) const {
        FT_Fixed units = 0;
        FT_Get_Advance(face, FT_Get_Char_Index(face, letter.code), FT_LOAD_NO_SCALE, &units);
        // With 512 of 1024 units, a letter of size 26 advances 13, and 13.78 in bold.
        return letter.size * (float(units) / float(face->units_per_EM) + (letter.bold ? boldGain : 0));
    }

    const Coverage& glyph(const Letter& letter, float pixelsPerUnit, float outline, int step) {
        const long size = std::max(64L, std::lround(letter.size * pixelsPerUnit * 64));
        const long stroke = std::lround(outline * pixelsPerUnit * 64);
        // Emptied before the new entry goes in, so the reference returned now is good, but one
        // from an earlier call may not be. Use each before asking for the next.
        if (glyphs.size() > mostGlyphsKept) glyphs.clear();
        const auto [entry, isNew] = glyphs.try_emplace({letter.code, size, stroke, step, letter.bold, letter.italic});
        if (isNew) entry->second = rasterise(letter, size, stroke, step);
        return entry->second;
    }

    Coverage rasterise(const Letter& letter, long size, long stroke, int step) const {
        // At 72 dots an inch a point is a pixel, so `size` is in 64ths of a pixel.
        FT_Set_Char_Size(face, 0, size, 72, 72);
        if (FT_Load_Char(face, letter.code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};
        FT_Outline* shape = &face->glyph->outline;
        const FT_Matrix slant{0x10000, 0x3000, 0, 0x10000};
        if (letter.bold) FT_Outline_Embolden(shape, std::lround(float(size) * boldGain));
        // The slant moves a point 16 up by 3 to the right. The subpixel shift follows it, and step
        // 3 moves the finished shape by 48/64 of a pixel.
        if (letter.italic) FT_Outline_Transform(shape, &slant);
        FT_Outline_Translate(shape, step * 64 / subpixelSteps, 0);

        FT_Glyph image = nullptr;
        if (FT_Get_Glyph(face->glyph, &image)) return {};
        if (FT_Stroker stroker = nullptr; stroke > 0 && !FT_Stroker_New(library, &stroker)) {
            FT_Stroker_Set(stroker, stroke, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
            FT_Glyph_Stroke(&image, stroker, true);
            FT_Stroker_Done(stroker);
        }
        Coverage coverage;
        // On success `image` is replaced by a bitmap glyph, and only then does the cast below
        // hold. On failure the coverage stays empty.
        if (!FT_Glyph_To_Bitmap(&image, FT_RENDER_MODE_NORMAL, nullptr, true)) {
            const auto* drawn = reinterpret_cast<FT_BitmapGlyph>(image);
            coverage = {drawn->left, drawn->top, int(drawn->bitmap.width), int(drawn->bitmap.rows)};
            for (int y = 0; y < coverage.height; ++y) {
                // Rows may be padded to the pitch, so they are copied one at a time without the
                // padding.
                const unsigned char* row = drawn->bitmap.buffer + std::ptrdiff_t(y) * drawn->bitmap.pitch;
                coverage.amounts.insert(coverage.amounts.end(), row, row + coverage.width);
            }
        }
        FT_Done_Glyph(image);
        return coverage;
    }
};

Font::Font(const std::string& file) : face_(std::make_unique<Face>()) {
    // The face is opened only if the library started. When this throws, face_ is already built and
    // cleans up after itself.
    if (FT_Init_FreeType(&face_->library) || FT_New_Face(face_->library, file.c_str(), 0, &face_->face))
        throw ContentError(file + ": not a font that can be read");
}

Font::~Font() = default;

bool Font::has(char32_t code) const { return FT_Get_Char_Index(face_->face, code) != 0; }

TextBlock Font::set(const std::vector<Letter>& letters, const TextSetting& setting) {
    TextBlock block;
    std::vector<float> advances;
    for (Letter letter : letters) {
        if (letter.size == 0) letter.size = setting.size;
        advances.push_back(letter.code == '\n' ? 0 : face_->advance(letter) + setting.letterSpacing);
        block.letters.push_back({letter});
    }

    struct Line {
        std::size_t begin, end;
        float width;
    };
    std::vector<Line> lines;
    for (std::size_t begin = 0; begin < letters.size(); begin = lines.back().end) {
        Line line{begin, begin, 0}, lastBreak = line;
        float pen = 0, tallest = 0;
        while (line.end < letters.size()) {
            const char32_t code = letters[line.end].code;
            const bool blank = code == ' ' || code == '\n';
            // Blanks never force a break, so spaces may hang over the edge. The first letter of a
            // line is taken however wide it is, which keeps the outer loop moving forward.
            if (!blank && line.end > begin && pen + advances[line.end] > setting.width) {
                // Goes back to just after the last blank; a word too long for a line of its own is
                // cut where it stands. Letters given back get a new pen.x in the next line.
                if (lastBreak.end > begin) line = lastBreak;
                break;
            }
            block.letters[line.end].pen.x = pen;
            pen += advances[line.end++];
            if (blank) lastBreak = line;
            // Trailing spaces move the pen but do not count in the width, so they do not push
            // aligned text off centre.
            if (!blank) line.width = pen;
            if (code == '\n') break;
        }
        // Measured once the break is settled, so a tall letter that moved to the next line does
        // not stretch this one.
        for (std::size_t i = begin; i < line.end; ++i) tallest = std::max(tallest, block.letters[i].letter.size);
        const float height = tallest * setting.lineSpacing;
        // With a tallest letter of 20 and a spacing of 1.25 the line is 25 high and the baseline
        // lies at 19.5, leaving 5.5 above and below the capitals.
        for (std::size_t i = begin; i < line.end; ++i)
            block.letters[i].pen.y = block.size.y + (height + tallest * capitalHeight) / 2;
        block.size = {std::max(block.size.x, line.width), block.size.y + height};
        lines.push_back(line);
    }
    // Waits until the widest line is known: a line of 60 in a block of 100 moves right by 20 when
    // centred.
    for (const Line& line : lines)
        for (std::size_t i = line.begin; i < line.end; ++i)
            block.letters[i].pen.x += (block.size.x - line.width) * setting.align;
    return block;
}

int Font::margin(const TextInk& ink) { return int(std::ceil((ink.outline + 6) * ink.pixelsPerUnit)); }

Bitmap Font::draw(const TextBlock& block, const TextInk& ink) {
    const int border = margin(ink);
    const vec2 size = glm::ceil(block.size * ink.pixelsPerUnit);
    // Clear pixels take the colour of the ink's edge, so that filtering leaves no dark fringe.
    const vec3 edge = (ink.outline > 0 ? ink.outlineColour : ink.colour).rgb() * 255.0F;
    Bitmap bitmap(int(size.x) + 2 * border, int(size.y) + 2 * border,
                  {std::uint8_t(edge.r), std::uint8_t(edge.g), std::uint8_t(edge.b), 0});
    // A negative count turns into a huge unsigned number, so the minimum picks all letters.
    const std::size_t count = std::min(block.letters.size(), std::size_t(ink.letterCount));
    // All outlines go down before any fill, or a letter's outline would cover its neighbour.
    for (const bool outlining : {true, false}) {
        if (outlining && ink.outline <= 0) continue;
        for (std::size_t i = 0; i < count; ++i) {
            const auto& [letter, pen] = block.letters[i];
            if (letter.code <= ' ') continue;
            // Counted in quarter pixels: a pen at 10.3 and one pixel per unit gives 41, which is
            // pixel 10 and step 1.
            const int x = int(std::lround(pen.x * ink.pixelsPerUnit * subpixelSteps));
            blend(bitmap, face_->glyph(letter, ink.pixelsPerUnit, outlining ? ink.outline : 0, x % subpixelSteps),
                  border + x / subpixelSteps, border + int(std::lround(pen.y * ink.pixelsPerUnit)),
                  outlining ? ink.outlineColour : letter.colour.value_or(ink.colour));
        }
    }
    return bitmap;
}

}  // namespace engine
