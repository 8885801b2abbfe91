#pragma once

#include "engine/render/picture.h"
#include "engine/ui/widget.h"

namespace engine {

enum class Fill { whole, horizontal, vertical, radial };  // from the left, the bottom, or clockwise from the top
SCENE_ENUM(Fill, whole, horizontal, vertical, radial)
enum class Fit { stretch, inside, cover };  // the last two keep the picture's shape
SCENE_ENUM(Fit, stretch, inside, cover)

// A picture in the object's rectangle, or with no picture a plain colour.
class Image : public Widget {
public:
    Picture picture;
    Colour tint;
    Picture backing;  // drawn first and not tinted: a plate's white rim and shadow
    // Above 0, the picture's four quarters become corners of this size and only its middle lines stretch. They shrink
    // to fit, so a large corner makes a pill.
    float corner = 0;
    Fit fit = Fit::stretch;
    Fill fill = Fill::whole;
    float fillAmount = 1;
    bool blocks = false;  // touches stop here
    SCENE_FIELDS(picture, tint, backing, corner, fit, fill, fillAmount, blocks)
    SCENE_OPERATIONS(setPicture, setTint)

    void setPicture(const Picture& next) { picture = next; }
    void setTint(Colour next) { tint = next; }

    void draw(Painter& painter, const Placement& placement, float alpha) override;
    bool stopsTouch(const Placement& placement, vec2 local) const override {
        return blocks && placement.area.contains(local);
    }

private:
    // `over`, if given, is an opaque picture to be drawn over this one, in the same place.
    void drawLayer(Painter& painter, const Placement& placement, const Picture& layer, Colour colour,
                   const Picture* over = nullptr) const;
};

// Draws the part `of` a picture, in fractions from its bottom left, over `area` of the placement's space.
void drawPart(Painter& painter, const Placement& placement, const Picture& picture, Colour colour, const Area& area,
              const Area& of = {vec2(0), vec2(1)});

}  // namespace engine
