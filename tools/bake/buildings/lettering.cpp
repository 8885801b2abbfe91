// Letters are cards cut from one picture of the alphabet, so a sign costs two triangles a letter.
#include "bake/buildings/lettering.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <stdexcept>

#include "bake/kit/kit.h"
#include "engine/assets/bitmap.h"

namespace bake {
namespace {

// 16 by 8 cells hold 128 letters, enough for the 95 from space to tilde, in a picture of 1024 by
// 512 pixels.
constexpr int columns = 16, rows = 8, cell = 64;
constexpr int fontSize = 48, capitalHeight = 34, penX = 6, baseline = 46;  // in pixels

class Typeface {
public:
    Typeface() {
        const std::string file = Job::current().input("/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf");
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
        // Handed over at once, so that the library is freed if the face cannot be opened and the
        // constructor throws.
        library_.reset(library);
        if (FT_New_Face(library, file.c_str(), 0, &face_) != 0) throw std::runtime_error("cannot read " + file);
        FT_Set_Pixel_Sizes(face_, 0, fontSize);
    }

    // The result is FreeType's one glyph slot, which the next call overwrites, so read it before
    // asking for another letter.
    const FT_GlyphSlotRec& glyph(char letter) {
        if (letter < ' ' || letter > '~' || FT_Load_Char(face_, FT_ULong(letter), FT_LOAD_RENDER) != 0)
            throw std::runtime_error("signs take plain ASCII letters only");
        return *face_->glyph;
    }

private:
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> library_{nullptr, FT_Done_FreeType};
    FT_Face face_ = nullptr;  // freed with the library
};

// Cells run along the rows from the space: 'A' is 33 places on, in column 1 of row 2.
glm::ivec2 cellOf(char letter) { return {(letter - ' ') % columns, (letter - ' ') / columns}; }

}  // namespace

JOB("patterns/alphabet") {
    Typeface typeface;
    // The whole picture has one colour and starts clear. Only alpha is written below, so the soft
    // edges of letters bring in no other colour.
    engine::Bitmap alphabet(columns * cell, rows * cell, {255, 253, 248, 0});
    for (char letter = ' '; letter <= '~'; ++letter) {
        const FT_GlyphSlotRec& glyph = typeface.glyph(letter);
        // FreeType gives the bitmap's left edge from the pen and its top edge upwards from the
        // baseline, while rows here count downwards.
        const glm::ivec2 corner =
            cellOf(letter) * cell + glm::ivec2(penX + glyph.bitmap_left, baseline - glyph.bitmap_top);
        for (int y = 0; y < int(glyph.bitmap.rows); ++y)
            for (int x = 0; x < int(glyph.bitmap.width); ++x)
                alphabet.at(corner.x + x, corner.y + y)[3] = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
    }
    job.save("patterns/alphabet", alphabet);
}

Mesh lettering(std::string_view text, float height, float width) {
    Typeface typeface;
    Mesh line;
    float pen = 0;
    for (const char letter : text) {
        // Each card is a whole cell, centred and then set 3 pixels low (46 - 49), which brings the
        // middle of the capitals, at row 29 of 64, onto the line's own middle.
        Mesh card = panel(cell, cell, cell);
        card.at(-card.bounds().centre()).each([&](Vertex& vertex) {
            vertex.uv = (vec2(cellOf(letter)) + vertex.uv) / vec2(columns, rows);
        });
        // The reader faces -z, so the line runs towards -x.
        line.add(card.at(-(pen - penX + cell / 2.F), baseline - (cell + capitalHeight) / 2.F, 0));
        // FreeType counts the advance in 64ths of a pixel.
        pen += float(typeface.glyph(letter).advance.x) / 64;
    }
    line.at(pen / 2, 0, 0).scale(std::min(height / capitalHeight, width / pen));
    return line.paint(palette::white).picture("patterns/alphabet").glass(1).shaded(Shading::unlit);
}

}  // namespace bake
