#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

// One character of a text, with what the tags around it ask for.
struct Letter {
    char32_t code = 0;
    std::optional<Colour> colour;
    float size = 0;  // 0 for the text's own
    bool bold = false, italic = false;
};

std::u32string decodeUtf8(std::string_view text);  // damaged bytes are left out
std::string encodeUtf8(std::u32string_view text);

// Understands <b>, <i>, <size=30>, <color=#rrggbb> and a few colour names. Anything else stands as it is written.
std::vector<Letter> readRichText(std::string_view text);
std::vector<Letter> readPlainText(std::string_view text);

}  // namespace engine
