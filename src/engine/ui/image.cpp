#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>

#include "engine/render/painter.h"

namespace engine {

REGISTER_COMPONENT(Image)

namespace {

Vertex2D vertexAt(const Placement& placement, Colour colour, const Area& area, const Area& of, vec2 fraction) {
    const vec2 source = of.at(fraction);
    return {placement.toScreen(area.at(fraction)), {source.x, 1 - source.y}, colour};
}

void drawSliced(Painter& painter, const Placement& placement, const Picture& picture, Colour colour, const Area& area,
                float corner) {
    const Area inner = area.grown(-vec2(std::min({corner, area.size().x / 2, area.size().y / 2})));
    const vec2 edges[] = {area.low, inner.low, inner.high, area.high};
    const float cuts[] = {0, 0.5F, 0.5F, 1};
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x)
            drawPart(painter, placement, picture, colour, {{edges[x].x, edges[y].y}, {edges[x + 1].x, edges[y + 1].y}},
                     {{cuts[x], cuts[y]}, {cuts[x + 1], cuts[y + 1]}});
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
    if (backing) drawLayer(painter, placement, backing, {1, 1, 1, tint.a * alpha});
    drawLayer(painter, placement, picture, {tint.r, tint.g, tint.b, tint.a * alpha});
}

void Image::drawLayer(Painter& painter, const Placement& placement, const Picture& layer, Colour colour) const {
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
        drawSliced(painter, placement, layer, colour, area, corner);
    else
        drawPart(painter, placement, layer, colour, area, of);
}

}  // namespace engine
