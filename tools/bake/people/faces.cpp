/*
 * Draws the eyes and mouths of a person as SVG text, turns them into bitmaps and saves one picture
 * per expression. Small helpers return pieces of SVG, moved() nests and places them, and draw()
 * maps the units of a face window to pixels. Eyes are stacked from several bitmaps with layOver(),
 * where the white of the eye also serves as the mask for the iris; a mouth is a single drawing.
 * The tables of eyes and mouths hold the expressions, and a FaceLook adapts them to the person.
 */
#include "bake/people/faces.h"

#include <fmt/format.h>

#include <cmath>

#include "engine/assets/bitmap.h"

namespace bake {
namespace {

using engine::Bitmap;
using fmt::format;

enum class Lids { open, shut, laughing, squeezed };

// browSlant is in degrees, and above 0 it raises the inner end of the brow. browLift raises the
// whole brow, and size multiplies the eye size of the person.
struct Eyes {
    const char* name = "";
    Lids lids{};
    float browSlant = 0, browLift = 0, size = 1;
    bool tears = false;
};

// The open eyes must stay first, since openEyesPicture() takes the front entry. The names end up
// in the names of the saved files.
constexpr std::array allEyes{Eyes{"open", Lids::open},
                             Eyes{"shut", Lids::shut, 0, -2},
                             Eyes{"laughing", Lids::laughing, 0, 1},
                             Eyes{"worried", Lids::open, 17},
                             Eyes{"wide", Lids::open, 5, 5, 1.1F},
                             Eyes{"squeezed", Lids::squeezed, 20, -3},
                             Eyes{"tears", Lids::squeezed, 22, -3, 1, true}};

unsigned shade(unsigned rgb, float factor) {
    // The cap matters for factors above 1, such as 1.75 in iris(): a channel beyond 255 would
    // spill into its neighbour when the three are packed.
    const vec3 colour = glm::min(Paint(rgb).colour * factor, 1.F) * 255.F;
    return unsigned(colour.r) << 16 | unsigned(colour.g) << 8 | unsigned(colour.b);
}

std::string filled(std::string_view path, unsigned colour, float opacity = 1) {
    // Colours are padded to six digits. Without that, 0x00ff00 would be written as ff00 and mean
    // something else.
    return format("<path d='{}' fill='#{:06x}' fill-opacity='{}'/>", path, colour, opacity);
}

std::string stroked(std::string_view path, unsigned colour, float width, float opacity = 1) {
    return format(
        "<path d='{}' fill='none' stroke='#{:06x}' stroke-width='{}' stroke-opacity='{}' stroke-linecap='round' "
        "stroke-linejoin='round'/>",
        path, colour, width, opacity);
}

std::string oval(vec2 centre, vec2 radii, unsigned colour, float opacity = 1) {
    return format("<ellipse cx='{}' cy='{}' rx='{}' ry='{}' fill='#{:06x}' fill-opacity='{}'/>", centre.x, centre.y,
                  radii.x, radii.y, colour, opacity);
}

// SVG applies the list from right to left: the drawing is turned, then scaled, then shifted. So
// the offset is in units of the surrounding drawing, and a negative scale mirrors the piece about
// its own origin.
std::string moved(std::string_view drawing, vec2 offset, vec2 scale = vec2(1), float degrees = 0) {
    return format("<g transform='translate({},{}) scale({},{}) rotate({})'>{}</g>", offset.x, offset.y, scale.x,
                  scale.y, degrees, drawing);
}

// A circle of radius 10 is stretched to the radii, so {26, 20} scales it by 2.6 and 2, and the
// gradient becomes oval with it. The id is made from the colour alone, so within one drawing a
// colour should keep to one opacity.
std::string glow(vec2 centre, vec2 radii, unsigned colour, float opacity) {
    return moved(format("<radialGradient id='g{0:06x}' gradientUnits='userSpaceOnUse' cx='0' cy='0' fx='0' fy='0' "
                        "r='10'><stop offset='0' stop-color='#{0:06x}' stop-opacity='{1}'/><stop offset='1' "
                        "stop-color='#{0:06x}' stop-opacity='0'/></radialGradient><circle r='10' "
                        "fill='url(#g{0:06x})'/>",
                        colour, opacity),
                 centre, radii / 10.F);
}

Bitmap draw(const FaceWindow& window, float pixelsPerUnit, std::string_view drawing) {
    // Whole pixels for the size. The shift below brings the corner of the window to 0, 0: at 2
    // pixels per unit a corner at (-60, -40) is moved by (120, 80).
    const vec2 size = glm::round(window.size * pixelsPerUnit);
    return engine::drawSvg(format("<svg xmlns='http://www.w3.org/2000/svg' width='{}' height='{}'>{}</svg>", size.x,
                                  size.y, moved(drawing, -window.corner * pixelsPerUnit, vec2(pixelsPerUnit))));
}

// Blends colours that are not multiplied by their alpha, hence the division by the total. White at
// half alpha over opaque black gives opaque mid grey. All bitmaps must have the size of the lower
// one, whose pixel count drives the loop.
void layOver(Bitmap& under, const Bitmap& over, const Bitmap* mask = nullptr) {
    for (std::size_t i = 0; i < under.pixels.size(); ++i) {
        Bitmap::Pixel& pixel = under.pixels[i];
        const float top = float(over.pixels[i][3]) / 255 * (mask ? float(mask->pixels[i][3]) / 255 : 1);
        // Leaves the pixel as it is, and also avoids dividing 0 by 0 where both layers are clear.
        if (top == 0) continue;
        const float bottom = float(pixel[3]) / 255 * (1 - top);
        for (int c = 0; c < 3; ++c)
            pixel[c] = std::uint8_t((float(over.pixels[i][c]) * top + float(pixel[c]) * bottom) / (top + bottom));
        pixel[3] = std::uint8_t(std::lround((top + bottom) * 255));
    }
}

constexpr unsigned lashColour = 0x38202a;

std::string lidLine(const FaceLook& look, Lids lids) {
    // A relative stroke added to the end of the lid line, so it starts wherever that line stops.
    // Squeezed eyes do without it.
    const char* flick = look.lashes ? " l6,-3" : "";
    switch (lids) {
        case Lids::shut: return stroked(format("M-16,4 Q1,17 18,3{}", flick), lashColour, 3.6F);
        case Lids::laughing: return stroked(format("M-16,4 Q1,-15 18,3{}", flick), lashColour, 3.6F);
        case Lids::squeezed: return stroked("M16,-7 Q2,-3 -13,4 Q2,4 17,9", lashColour, 3.6F);
        case Lids::open: break;
    }
    return filled(look.lashes ? "M-17.5,7 C-20,-9 -10,-18.5 1,-18.5 C9,-18.5 14,-15 18,-11 Q22,-10 25.5,-13.5 Q25,-8 "
                                "21.5,-6 Q24,-5 27,-6.5 Q24,0 19,3 C17,-8 10,-14 1,-14 C-9,-14 -16,-7 -17.5,7Z"
                              : "M-17.5,7 C-20,-9 -10,-17.8 1,-17.8 C12,-17.8 20,-10 20.5,3.5 C17,-8 10,-14.5 1,-14.5 "
                                "C-9,-14.5 -16,-7 -17.5,7Z",
                  lashColour) +
           stroked("M19,3 C17,11 10,13.3 1,13.3", 0x8a4a40, 1, 0.4F) +
           stroked("M-11,-19 Q1,-25 13,-19", 0x9a5040, 1.1F, 0.28F);
}

// The iris touches both lids, since white above it reads as fright. Both glints lean the same way.
std::string iris(const FaceLook& look, float side) {
    const std::string ball = oval({0, 0}, {14, 15.5F}, shade(look.iris, 0.38F)) +
                             oval({0, 0}, {12.7F, 14.2F}, shade(look.iris, 0.8F)) +
                             glow({0, 8}, {13, 8}, shade(look.iris, 1.75F), 1) + oval({0, -1}, {7.8F, 8.8F}, 0x24141a);
    const std::string glints =
        oval({-4.8F, -5.5F}, vec2(3.9F), 0xffffff) + oval({5.5F, 5}, vec2(1.7F), 0xffffff, 0.85F);
    // The caller mirrors the left eye as a whole; scaling the glints by side once more cancels
    // that, since side times side is 1. The shift of -1.2 is not cancelled, so both irises sit
    // slightly towards the nose. The dark shape spills over the eye and relies on the mask to trim
    // it.
    return moved(ball, {-1.2F, -0.4F}) + filled("M-20,6 C-18,-16 16,-19 20,2 L22,-20 L-20,-20Z", 0x40202c, 0.25F) +
           moved(glints, {-1.2F, 0}, {side, 1});
}

std::string roundTheEye(const FaceLook& look, const Eyes& eyes) {
    // The upper edge of the brow is fixed and browWeight moves the lower one: 2 puts it at -4.4
    // and 0, 5.5 at 0.15 and 3.5.
    const std::string arch =
        format("M-13,-2 Q4,-8 19,4 Q3,{} -12.5,{} Q-15.5,0 -13,-2Z", look.browWeight * 1.3F - 7, look.browWeight - 2);
    // The brow turns about its own origin before it is set above the eye. A slant of 17 moves its
    // inner end from y = -2 to about -5.7, which is up, since y grows downwards.
    std::string drawing = glow({2, -9}, {26, 20}, 0xb85a5a, eyes.lids == Lids::open ? 0.3F : 0.12F) +
                          moved(filled(arch, look.brow) + stroked(arch, look.brow, 1.4F), {0, -33 - eyes.browLift},
                                vec2(1), eyes.browSlant);
    if (look.wrinkles) drawing += stroked("M24,4 l7,1 M23,9 l6,4 M-6,19 Q4,22 13,18", 0x9a5040, 1.2F, 0.35F);
    if (look.freckles)
        for (const vec2 spot : {vec2(-8, 22), {0, 26}, {7, 21}, {13, 27}, {-12, 27}})
            drawing += oval(spot, vec2(1.3F), 0xb0623c, 0.55F);
    if (eyes.tears)
        drawing +=
            filled("M19,8 C29,20 27,29 20,29 C13,29 12,20 19,8Z", 0x8fd0f5) + oval({18, 23}, {1.6F, 2.6F}, 0xffffff);
    return drawing;
}

Bitmap eyesPicture(const FaceLook& look, const Eyes& eyes, float pixelsPerUnit) {
    // Draws one layer with both eyes in it. Each eye is described once, with the nose towards
    // negative x, and the factor side mirrors it for the other half. The tilt is negated so that a
    // positive eyeTilt lifts the outer corner.
    const auto layer = [&](const std::function<std::string(float)>& oneEye) {
        std::string both;
        for (const float side : bothSides)
            both += moved(oneEye(side), {side * look.eyeX, look.eyeY}, vec2(side, 1) * look.eyeSize * eyes.size,
                          -look.eyeTilt);
        return draw(eyesWindow, pixelsPerUnit, both);
    };
    Bitmap picture = layer([&](float) { return roundTheEye(look, eyes); });
    // The order matters: skin and brow, then the white, then the iris cut to the shape of the
    // white, and the lid line last to cover the edges. Closed lids need neither white nor iris.
    if (eyes.lids == Lids::open) {
        const Bitmap whites = layer([](float) {
            return filled("M-17,7 C-18,-8 -9,-16 1,-16 C11,-16 18,-9 19,3 C17,11 10,13 1,13 C-7,13 -14,12 -17,7Z",
                          0xfffdfb);
        });
        layOver(picture, whites);
        layOver(picture, layer([&](float side) { return iris(look, side); }), &whites);
    }
    layOver(picture, layer([&](float) { return lidLine(look, eyes.lids); }));
    return picture;
}

// Mouths are drawn around 0, 0; mouthPicture() sizes them and moves them to their height. The
// smile must stay first for smilePicture().
std::vector<std::pair<const char*, std::string>> mouths(const FaceLook& look) {
    const unsigned line = shade(look.lip, 0.66F), tongue = 0xf58590;
    const auto opening = [&](const char* path) { return filled(path, 0x8c3040) + stroked(path, look.lip, 2); };
    // Used at full size for "wide" and flattened for "talk". A person without teeth gets them with
    // opacity 0, so the drawing keeps its structure.
    const std::string grin =
        opening("M-19,-6 Q0,1 19,-6 C16,8 8,14 0,14 C-8,14 -16,8 -19,-6Z") +
        filled("M-10,9.5 Q0,2.5 10,9.5 Q0,16.5 -10,9.5Z", tongue) +
        filled("M-16.8,-4 Q0,1.5 16.8,-4 L14.5,-0.2 Q0,5 -14.5,-0.2Z", 0xffffff, look.teeth ? 1 : 0);
    const std::string smile = filled("M-17,-3 Q-6,1 -3,0 L0,1 L3,0 Q6,1 17,-3 C10,12 -10,12 -17,-3Z", look.lip) +
                              stroked("M-19,-4.5 Q0,10 19,-4.5", line, 1.8F);
    return {{"smile", smile},
            {"rest", moved(smile, {0, 1}, {0.6F, 0.7F})},
            {"talk", moved(grin, {0, 0}, {0.8F, 0.62F})},
            {"wide", grin},
            {"round", opening("M0,-4 C10,-4 10,12 0,12 C-10,12 -10,-4 0,-4Z") + oval({0, 8}, {4.5F, 2.8F}, tongue)},
            {"frown", filled("M-11,5 Q-4,-4 0,-2 Q4,-4 11,5 Q0,11 -11,5Z", look.lip) +
                          stroked("M-12,5.5 Q0,-1 12,5.5", line, 1.8F)},
            {"wobble", stroked("M-15,5 Q-10,-2 -5,3 Q0,8 5,3 Q10,-2 15,5", line, 3)},
            {"wail", opening("M-19,12 C-20,-11 20,-11 19,12 C18,20 8,15 0,15 C-8,15 -18,20 -19,12Z") +
                         oval({0, 10.5F}, {10, 4}, tongue)}};
}

Bitmap mouthPicture(const FaceLook& look, std::string_view drawing, float pixelsPerUnit) {
    return draw(mouthWindow, pixelsPerUnit, moved(drawing, {0, look.mouthY}, vec2(look.mouthSize)));
}

}  // namespace

Bitmap smilePicture(const FaceLook& look, float pixelsPerUnit) {
    return mouthPicture(look, mouths(look).front().second, pixelsPerUnit);
}

Bitmap openEyesPicture(const FaceLook& look, float pixelsPerUnit) {
    return eyesPicture(look, allEyes.front(), pixelsPerUnit);
}

void saveFaces(Job& job, const Person& person) {
    const FaceLook& look = person.head.face;
    // A detail of 1 gives 2 pixels per unit and 0.5 gives 1.
    const float pixelsPerUnit = 2 * person.detail;
    // Eyes and mouths are saved apart, 7 and 8 pictures, under names such as
    // "faces/nurse/eyes_open", so 15 pictures cover 56 pairings.
    for (const Eyes& eyes : allEyes)
        job.save(format("faces/{}/eyes_{}", person.name, eyes.name), eyesPicture(look, eyes, pixelsPerUnit));
    for (const auto& [name, drawing] : mouths(look))
        job.save(format("faces/{}/mouth_{}", person.name, name), mouthPicture(look, drawing, pixelsPerUnit));
}

}  // namespace bake
