/*
 * Turns UTF-8 text into a list of Letters, each carrying the style in force where it stands.
 * readRichText decodes to whole code points first, then scans them with a stack of styles: an
 * opening tag pushes a changed copy of the top, a closing tag pops it. The UTF-8 functions are
 * also what InputField uses to edit by character instead of by byte.
 */
#include "engine/ui/rich_text.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace engine {
namespace {

// The number must take up the whole text, so "30px" and an empty text give nothing, as does a
// value too large for the type.
template <class Number, class... Base>
std::optional<Number> wholeNumber(std::string_view text, Base... base) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    return value;
}

std::optional<Colour> colourNamed(std::string_view name) {
    constexpr std::pair<std::string_view, unsigned> named[] = {
        {"red", 0xe0566a},    {"green", 0x3fa56a},  {"blue", 0x3c96d4},  {"yellow", 0xe0a020},
        {"orange", 0xe8822e}, {"purple", 0x8a54cc}, {"white", 0xffffff}, {"black", 0x38202a}};
    for (const auto& [known, rgb] : named)
        if (name == known) return Colour::hex(rgb);
    if (name.starts_with('#')) name.remove_prefix(1);
    const auto value = wholeNumber<unsigned>(name, 16);
    if (value && name.size() == 6) return Colour::hex(*value);
    // Eight digits end in the alpha: 80 is 128 / 255, about half.
    if (value && name.size() == 8) return Colour::hex(*value >> 8, float(*value & 255) / 255);
    return {};
}

// Opens or closes a style on the stack; false if the tag is not one.
bool applyTag(std::string_view tag, std::vector<Letter>& styles) {
    if (tag == "/b" || tag == "/i" || tag == "/color" || tag == "/size") {
        // A closing tag ends the latest style whichever kind it names. The bottom one stays, so
        // styles.back() is valid after surplus closing tags.
        if (styles.size() > 1) styles.pop_back();
        return true;
    }
    Letter style = styles.back();
    if (tag == "b") {
        style.bold = true;
    } else if (tag == "i") {
        style.italic = true;
    } else if (tag.starts_with("color=") && colourNamed(tag.substr(6))) {
        style.colour = colourNamed(tag.substr(6));
    } else if (tag.starts_with("size=") && wholeNumber<int>(tag.substr(5))) {
        // The lower bound matters, as a size of 0 would mean the text's own.
        style.size = float(std::clamp(*wholeNumber<int>(tag.substr(5)), 1, 300));
    } else {
        return false;
    }
    styles.push_back(style);
    return true;
}

}  // namespace

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    char32_t code = 0;
    int missing = 0;
    for (const unsigned char byte : text) {
        if (byte >= 0xc0) {
            missing = byte >= 0xf0 ? 3 : (byte >= 0xe0 ? 2 : 1);
            // Keeps the lead byte's payload: 5, 4 or 3 bits for 1, 2 or 3 following bytes. For c3
            // a9 that is 3, and the next byte makes it 3 << 6 | 0x29 = 0xe9. A sequence cut short
            // by a new lead or a plain byte is dropped.
            code = byte & (0x3fU >> missing);
        } else if (byte < 0x80) {
            missing = 0;
            codes += byte;
        } else if (missing > 0) {
            code = code << 6 | (byte & 0x3fU);
            if (--missing == 0) codes += code;
        }
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    for (const char32_t code : text) {
        const int extra = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        // Shifting 0xff80 leaves c0, e0 or f0 in the low byte, the one the cast keeps.
        bytes += char(extra == 0 ? code : (0xff80U >> extra) | code >> 6 * extra);
        for (int i = extra - 1; i >= 0; --i) bytes += char(0x80 | (code >> 6 * i & 0x3f));
    }
    return bytes;
}

std::vector<Letter> readRichText(std::string_view text) {
    const std::u32string codes = decodeUtf8(text);
    std::vector<Letter> letters, styles(1);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const std::size_t close = codes[i] == '<' ? codes.find('>', i) : std::u32string::npos;
        // If the tag isn't known, just its '<' is taken as a letter and the scan goes on behind
        // it, so "<<b>" shows one '<' and still turns bold on.
        if (close != std::u32string::npos && applyTag(encodeUtf8(codes.substr(i + 1, close - i - 1)), styles)) {
            i = close;
            continue;
        }
        letters.push_back(styles.back());
        letters.back().code = codes[i];
    }
    return letters;
}

std::vector<Letter> readPlainText(std::string_view text) {
    std::vector<Letter> letters;
    for (const char32_t code : decodeUtf8(text)) letters.push_back({code});
    return letters;
}

}  // namespace engine
