// Feeds the promotion server's answers to their readers: the list, the file names made of its addresses, and the
// pictures that those addresses give.
#include <cstdint>
#include <string_view>

#include "engine/assets/bitmap.h"
#include "meta/services/promotion_list.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    for (const bloom::AdDateFromServer& app : bloom::readPromotionList(bytes)) bloom::plainFileName(app.image_url);
    bloom::plainFileName(bytes);
    if (const auto picture = engine::decodeBitmap(bytes, 512))
        if (picture->pixels.size() != std::size_t(picture->width) * std::size_t(picture->height)) __builtin_trap();
    return 0;
}
