#pragma once

#include "engine/render/picture.h"
#include "engine/ui/font.h"
#include "engine/ui/widget.h"

namespace engine {

// Words in the object's rectangle, wrapped to its width and drawn at the screen's own resolution.
class Text : public Widget {
public:
    std::string text;  // may hold <b>, <i>, <size=30> and <color=#rrggbb>
    float size = 26;
    Colour colour = Colour::hex(0x6b4452);
    Anchor align;  // centre, left, topLeft and so on
    float outline = 0;
    Colour outlineColour;
    float lineSpacing = 1.25F;
    float letterSpacing = 0;
    bool wrap = true;
    bool shrink = true;     // smaller letters rather than spilling out of the rectangle
    int shownLetters = -1;  // for typing a line out without its words jumping about; negative shows all
    SCENE_FIELDS(text, size, colour, align, outline, outlineColour, lineSpacing, letterSpacing, wrap, shrink,
                 shownLetters)
    SCENE_OPERATIONS(setText)

    void setText(const std::string& words) { text = words; }
    int letterCount() const { return int(readRichText(text).size()); }
    Area lettersArea();  // what the words cover, in the rectangle's space
    Font& font() const;

    void draw(Painter& painter, const Placement& placement, float alpha) override;

private:
    struct Request {
        std::string text;
        vec2 room{0};
        float size = 0, align = 0, lineSpacing = 0, letterSpacing = 0;
        bool wrap = false, shrink = false;

        bool operator==(const Request&) const = default;
    };

    Area setIn(const Area& area);

    Request request_;
    TextBlock block_;
    TextInk ink_;
    Picture picture_;
    float lastScale_ = 0;
    bool drawn_ = false;
};

}  // namespace engine
