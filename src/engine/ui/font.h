#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"
#include "engine/ui/rich_text.h"

namespace engine {

// Letters set in lines. Places are measured right and down from the block's top left corner.
struct TextBlock {
    struct Placed {
        Letter letter;  // its size is always filled in
        vec2 pen{0};    // on the baseline
    };
    std::vector<Placed> letters;
    vec2 size{0};
};

struct TextSetting {
    float size = 26;
    float width = 1e9F;  // lines break between words to stay inside it
    float align = 0.5F;  // 0 left, 1 right
    float lineSpacing = 1.25F;
    float letterSpacing = 0;
};

struct TextInk {
    Colour colour, outlineColour;
    float outline = 0;
    float pixelsPerUnit = 1;
    int letterCount = -1;  // draws only that many; negative for all

    bool operator==(const TextInk&) const = default;
};

class Font {
public:
    explicit Font(const std::string& file);  // throws ContentError
    ~Font();

    bool has(char32_t code) const;
    TextBlock set(const std::vector<Letter>& letters, const TextSetting& setting);
    // The block lies margin(ink) pixels inside the bitmap on every side.
    Bitmap draw(const TextBlock& block, const TextInk& ink);
    static int margin(const TextInk& ink);

private:
    struct Face;
    std::unique_ptr<Face> face_;
};

}  // namespace engine
