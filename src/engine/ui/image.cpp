#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/bitmap.h"

#include "engine/render/painter.h"

namespace engine {

REGISTER_COMPONENT(Image)

namespace {

Vertex2D vertexAt(const Placement& placement, Colour colour, const Area& area, const Area& of, vec2 fraction) {
    const vec2 source = of.at(fraction);
    return {placement.toScreen(area.at(fraction)), {source.x, 1 - source.y}, colour};
}

// Where a picture is solid along its middle row and its middle column, in fractions from its left and its bottom, in
// each of its smaller copies: what the renderer's filtering reads there is fully opaque, so nothing under it shows.
struct SolidMiddle {
    struct Span {
        float low = 1, high = 0;  // empty unless low <= high
        bool holds(float from, float to) const { return low <= from && to <= high; }
    };
    std::vector<Span> across, up;  // along the middle row and along the middle column, a span for each copy
};

// Rows (or columns) of `solid` that are solid on both sides of the middle, and as fractions where a sample reads only
// them: half a pixel in from each end, and a quarter more at the start for rounding in the renderer.
SolidMiddle::Span solidSpan(const std::vector<bool>& solid) {
    const std::size_t size = solid.size(), middle = (size - 1) / 2;
    if (!solid[middle] || !solid[std::min(middle + 1, size - 1)]) return {};
    std::size_t first = middle, last = middle;
    while (first > 0 && solid[first - 1]) --first;
    while (last + 1 < size && solid[last + 1]) ++last;
    return {(float(first) + 0.75F) / float(size), (float(last) - 0.5F) / float(size)};
}

const SolidMiddle& solidMiddleOf(const Picture& picture) {
    static std::map<std::string, SolidMiddle, std::less<>> known;  // only pictures from files, which never change
    const auto [place, added] = known.try_emplace(picture.name());
    if (!added) return place->second;
    for (Bitmap level = picture.pixels();; level = halved(level)) {
        // Filtering reads the two middle columns (or rows) of an even size, and the middle one of an odd size.
        const auto opaque = [&](int x, int y) { return level.at(x, y)[3] == 255; };
        const int midX = (level.width - 1) / 2, nextX = std::min(midX + 1, level.width - 1);
        const int midY = (level.height - 1) / 2, nextY = std::min(midY + 1, level.height - 1);
        std::vector<bool> column(std::size_t(level.height)), row(std::size_t(level.width));
        for (int y = 0; y < level.height; ++y) column[std::size_t(y)] = opaque(midX, y) && opaque(nextX, y);
        for (int x = 0; x < level.width; ++x) row[std::size_t(x)] = opaque(x, midY) && opaque(x, nextY);
        place->second.across.push_back(solidSpan(row));
        // Rows run from the top, fractions from the bottom.
        const SolidMiddle::Span fromTop = solidSpan(column);
        place->second.up.push_back(fromTop.low <= fromTop.high ? SolidMiddle::Span{1 - fromTop.high, 1 - fromTop.low}
                                                               : SolidMiddle::Span{});
        if (level.width == 1 && level.height == 1) break;
    }
    return place->second;
}

// The part of `spans` that every copy the renderer may draw from holds, when `texels` of the full-size picture fall
// on `pixels` of the screen. It picks the nearest copy by the scale less the interface's bias of 0.4, so the copies
// on either side of that are taken too.
SolidMiddle::Span solidAt(const std::vector<SolidMiddle::Span>& spans, float texels, float pixels) {
    const float scale = pixels > 0 ? std::log2(std::max(texels / pixels, 1e-6F)) - 0.4F : -1;
    const int last = int(spans.size()) - 1;
    SolidMiddle::Span held{0, 1};
    for (int level = std::clamp(int(std::floor(scale - 0.5F)), 0, last);
         level <= std::clamp(int(std::ceil(scale + 0.5F)), 0, last); ++level) {
        held.low = std::max(held.low, spans[std::size_t(level)].low);
        held.high = std::min(held.high, spans[std::size_t(level)].high);
    }
    return held;
}

// With `over` the middle of an opaque picture to be laid on top, only the parts of the middle lines that it does not
// cover are drawn: under it a plate's rim would be blended for nothing.
void drawSliced(Painter& painter, const Placement& placement, const Picture& picture, Colour colour, const Area& area,
                float corner, const Picture* over = nullptr) {
    const Area inner = area.grown(-vec2(std::min({corner, area.size().x / 2, area.size().y / 2})));
    const vec2 edges[] = {area.low, inner.low, inner.high, area.high};
    const float cuts[] = {0, 0.5F, 0.5F, 1};
    const SolidMiddle* hiding = over ? &solidMiddleOf(*over) : nullptr;
    const vec2 pixelsPerUnit(std::abs(placement.right.x), std::abs(placement.up.y));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            const Area cell{{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}};
            const Area of{{cuts[x], cuts[y]}, {cuts[x + 1], cuts[y + 1]}};
            if (!hiding || (x != 1 && y != 1)) {
                drawPart(painter, placement, picture, colour, cell, of);
                continue;
            }
            // The middle lines stretch one column (or row) of the picture, so it is solid along the whole of them
            // or along none; the rest of the cell may be partly covered.
            const int axis = x == 1 ? 1 : 0;  // the way in which the cell's part of the picture changes
            const vec2 size = over->size();
            const SolidMiddle::Span solid =
                axis == 1 ? solidAt(hiding->up, size.y * (of.high.y - of.low.y), cell.size().y * pixelsPerUnit.y)
                          : solidAt(hiding->across, size.x * (of.high.x - of.low.x), cell.size().x * pixelsPerUnit.x);
            if (x == 1 && y == 1) {
                const SolidMiddle::Span other = solidAt(hiding->across, 0, 0);
                if (!(solid.holds(0.5F, 0.5F) && other.holds(0.5F, 0.5F)))
                    drawPart(painter, placement, picture, colour, cell, of);
                continue;
            }
            const float from = of.low[axis], to = of.high[axis];
            const auto part = [&](float low, float high) {
                if (high <= low) return;
                Area partCell = cell, partOf = of;
                partCell.low[axis] = glm::mix(cell.low[axis], cell.high[axis], (low - from) / (to - from));
                partCell.high[axis] = glm::mix(cell.low[axis], cell.high[axis], (high - from) / (to - from));
                partOf.low[axis] = low;
                partOf.high[axis] = high;
                drawPart(painter, placement, picture, colour, partCell, partOf);
            };
            if (solid.low > solid.high || solid.high <= from || solid.low >= to) {
                drawPart(painter, placement, picture, colour, cell, of);
                continue;
            }
            part(from, std::max(from, solid.low));
            part(std::min(to, solid.high), to);
        }
}

// A fan of up to eight triangles, each reaching from the middle of a side to a corner.
void drawSector(Painter& painter, const Placement& placement, const Picture& picture, Colour colour, const Area& area,
                float amount) {
    const auto vertex = [&](vec2 fraction) { return vertexAt(placement, colour, area, {vec2(0), vec2(1)}, fraction); };
    const auto rim = [&](float turns) {
        const vec2 direction(std::sin(turns * 2 * pi), std::cos(turns * 2 * pi));
        return vertex(0.5F + direction * 0.5F / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int eighth = 0; float(eighth) < amount * 8; ++eighth) {
        const Vertex2D triangle[] = {vertex(vec2(0.5F)), rim(float(eighth) / 8),
                                     rim(std::min(float(eighth + 1) / 8, amount))};
        painter.triangles(picture, triangle);
    }
}

}  // namespace

void drawPart(Painter& painter, const Placement& placement, const Picture& picture, Colour colour, const Area& area,
              const Area& of) {
    if (area.size().x <= 0 || area.size().y <= 0) return;
    const auto vertex = [&](float x, float y) { return vertexAt(placement, colour, area, of, {x, y}); };
    const Vertex2D corners[] = {vertex(0, 0), vertex(1, 0), vertex(1, 1), vertex(0, 0), vertex(1, 1), vertex(0, 1)};
    painter.triangles(picture, corners);
}

void Image::draw(Painter& painter, const Placement& placement, float alpha) {
    if (tint.a <= 0) return;
    // An opaque plate hides the middle of its rim, which is then left out.
    const bool hides = tint.a * alpha >= 1 && corner > 0 && fill != Fill::radial && !picture.name().empty() &&
                       picture.size() == backing.size() && placement.right.y == 0 && placement.up.x == 0;
    if (backing) drawLayer(painter, placement, backing, {1, 1, 1, tint.a * alpha}, hides ? &picture : nullptr);
    drawLayer(painter, placement, picture, {tint.r, tint.g, tint.b, tint.a * alpha});
}

void Image::drawLayer(Painter& painter, const Placement& placement, const Picture& layer, Colour colour,
                      const Picture* over) const {
    Area area = placement.area, of{vec2(0), vec2(1)};
    if (layer && fit != Fit::stretch) {
        const vec2 scale = area.size() / layer.size();
        const vec2 fitted =
            layer.size() * (fit == Fit::inside ? std::min(scale.x, scale.y) : std::max(scale.x, scale.y));
        if (fit == Fit::inside)
            area = area.grown((fitted - area.size()) * 0.5F);
        else
            of = of.grown((area.size() / fitted - 1.0F) * 0.5F);
    }
    const float amount = clamp01(fillAmount);
    const vec2 shown(fill == Fill::horizontal ? amount : 1, fill == Fill::vertical ? amount : 1);
    area.high = area.at(shown);
    of.high = of.at(shown);

    if (fill == Fill::radial)
        drawSector(painter, placement, layer, colour, area, amount);
    else if (corner > 0)
        drawSliced(painter, placement, layer, colour, area, corner, over);
    else
        drawPart(painter, placement, layer, colour, area, of);
}

}  // namespace engine
