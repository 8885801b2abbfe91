#include "playtest/looks.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace bloom {

bool Look::shows(std::string_view picture) const {
    return std::ranges::any_of(pictures, [&](const Picture& each) { return each.name == picture; });
}

bool Look::says(std::string_view text) const { return std::ranges::find(words, text) != words.end(); }

std::optional<int> Look::number() const {
    for (const std::string& each : words) {
        const auto digit = std::ranges::find_if(each, [](char c) { return c >= '0' && c <= '9'; });
        if (digit == each.end()) continue;
        int number = 0;
        for (auto at = digit; at != each.end() && ((*at >= '0' && *at <= '9') || *at == ','); ++at)
            if (*at != ',') number = number * 10 + (*at - '0');
        return number;
    }
    return std::nullopt;
}

Look lookOf(Session& session, const Object& thing) {
    constexpr float faintest = 0.05F;
    Look look;
    const Area screen{vec2(0), session.input().screenSize()};
    for (const ShownWidget& item : session.canvases().shown()) {
        if (!item.widget->object().isWithin(thing)) continue;
        const Area area = item.placement.onScreen().overlap(item.clip).overlap(screen);
        if (area.size().x < 1 || area.size().y < 1) continue;
        if (const auto* image = dynamic_cast<const Image*>(item.widget);
            image && image->tint.a * item.alpha >= faintest) {
            look.pictures.push_back({image->picture ? image->picture.name() : "", image->tint});
            if (image->fill != Fill::whole && !look.filled) look.filled = image->fillAmount;
        } else if (const auto* text = dynamic_cast<const Text*>(item.widget);
                   text && !text->text.empty() && text->colour.a * item.alpha >= faintest) {
            look.words.push_back(text->text);
        } else {
            continue;
        }
        look.drawn = {glm::min(look.drawn.low, area.low), glm::max(look.drawn.high, area.high)};
    }
    return look;
}

bool isActionButton(const Look& look) {
    constexpr Colour green = Colour::hex(0x5cbfb4);
    return look.shows("ui/icons/hand") && std::ranges::any_of(look.pictures, [&](const Look::Picture& each) {
               return each.name == "ui/plate_large" && glm::distance(each.tint.rgb(), green.rgb()) < 0.08F;
           });
}

}  // namespace bloom
