/*
 * Draws text in two cached stages: setIn lays the letters out, and draw turns that block into a
 * picture and places it. The layout is redone when something in Request changes, the picture when
 * the layout or the ink does. lettersArea shares the first stage, so it can be asked before the
 * text is drawn.
 */
#include "engine/ui/text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/image.h"

namespace engine {

REGISTER_COMPONENT(Text)

namespace {

constexpr float smallestSize = 11;
constexpr float allowedSpill = 0.3F;  // of the size: the empty part of a line may stick out

struct Fonts : System {
    explicit Fonts(World& world) : font(world.folders().assets + "/fonts/text.ttf") {}
    Font font;
};

}  // namespace

Font& Text::font() const { return world().system<Fonts>().font; }

Area Text::setIn(const Area& area) {
    const Request wanted{text, area.size(), size, align.low.x, lineSpacing, letterSpacing, wrap, shrink};
    if (wanted != request_) {
        request_ = wanted;
        // The picture belongs to the old layout, and this call may come from lettersArea, so the
        // next draw has to be told.
        drawn_ = false;
        const std::vector<Letter> letters = readRichText(text);
        // A side of zero or less counts as unlimited room.
        const vec2 room = glm::mix(area.size(), vec2(1e9F), glm::lessThanEqual(area.size(), vec2(0)));
        TextSetting setting{size, wrap ? room.x : 1e9F, align.low.x, lineSpacing, letterSpacing};
        const auto spills = [&] {
            return block_.size.x > room.x || block_.size.y > room.y + setting.size * allowedSpill;
        };
        // Each try is 5% smaller, 26 then 24.7 and so on, until the block fits or the size is no
        // longer above the smallest.
        for (block_ = font().set(letters, setting); shrink && spills() && setting.size > smallestSize;) {
            setting.size *= 0.95F;
            block_ = font().set(letters, setting);
        }
    }
    const vec2 corner = area.low + (area.size() - block_.size) * align.low;
    return {corner, corner + block_.size};
}

Area Text::lettersArea() { return setIn(placementOf(object()).area); }

void Text::draw(Painter& painter, const Placement& placement, float alpha) {
    if (text.empty()) return;
    const Area letters = setIn(placement.area);
    // While it grows or shrinks the old picture is stretched; it is drawn afresh once its size has settled.
    const float scale =
        std::clamp(glm::length(placement.right), placement.pixelsPerUnit / 2, placement.pixelsPerUnit * 3);
    // Settled means the same scale as at the previous draw.
    const bool settled = std::abs(std::exchange(lastScale_, scale) - scale) < 1e-5F;
    const float moving = picture_ ? std::max(ink_.pixelsPerUnit, placement.pixelsPerUnit) : placement.pixelsPerUnit;
    // Once settled, a close enough picture keeps its exact sharpness, so the ink compares equal
    // and isn't redrawn. While moving, the sharpness rises to the canvas's own if it was lower and
    // otherwise stays.
    const float sharpness =
        settled && std::abs(scale - ink_.pixelsPerUnit) > 1e-3F ? scale : (settled ? ink_.pixelsPerUnit : moving);
    // The colour's alpha is left at 1 here and applied when the picture is drawn, so fading needs
    // no new picture.
    const TextInk ink{{colour.r, colour.g, colour.b, 1}, outlineColour, outline, sharpness, shownLetters};
    if (!drawn_ || ink != ink_) {
        picture_ = Picture(font().draw(block_, ink));
        ink_ = ink;
        drawn_ = true;
    }
    // At rest the picture's pixels fall exactly on the screen's, which keeps the letters crisp.
    const float margin = float(Font::margin(ink)) / ink.pixelsPerUnit;
    const vec2 topLeft(letters.low.x - margin, letters.high.y + margin), extent = picture_.size() / ink.pixelsPerUnit;
    Placement snapped = placement;
    // Snapping makes sense just for upright text whose picture matches the screen pixel for pixel.
    if (placement.right == vec2(ink.pixelsPerUnit, 0))
        snapped.origin += glm::round(placement.toScreen(topLeft)) - placement.toScreen(topLeft);
    drawPart(painter, snapped, picture_, {1, 1, 1, colour.a * alpha},
             {{topLeft.x, topLeft.y - extent.y}, {topLeft.x + extent.x, topLeft.y}});
}

}  // namespace engine
