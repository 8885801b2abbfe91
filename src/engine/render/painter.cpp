/*
 * Appends every shape as loose triangles to one list of points, and notes in batches which stretch
 * of it shares a picture and a clip. The order of calls is the order of the points.
 */
#include "engine/render/painter.h"

#include <cmath>

namespace engine {
namespace {

std::array<std::uint8_t, 4> premultiplied(Colour colour) {
    const float alpha = clamp01(colour.a);
    // Half-transparent full red gives 127.5, rounded to 128, for both red and alpha.
    auto byte = [&](float value) { return std::uint8_t(std::lround(clamp01(value) * alpha * 255)); };
    return {byte(colour.r), byte(colour.g), byte(colour.b), byte(1)};
}

}  // namespace

void Painter::extend(const Picture& picture, int count) {
    // Only the last batch may grow, which keeps the order: pictures A, B, A make three batches. It
    // must run before the points are added, as their present count is where a new batch starts.
    if (batches_.empty() || batches_.back().picture != picture || batches_.back().clip != clip_)
        batches_.push_back({picture, clip_, int(points_.size())});
    batches_.back().count += count;
}

void Painter::triangles(const Picture& picture, std::span<const Vertex2D> vertices) {
    if (vertices.empty()) return;
    extend(picture, int(vertices.size()));
    for (const Vertex2D& vertex : vertices)
        points_.push_back({vec3(vertex.position, 0), vertex.uv, premultiplied(vertex.colour)});
}

void Painter::rectangle(const Picture& picture, vec2 low, vec2 high, Colour colour) {
    const vec2 half = (high - low) * 0.5F;
    card(picture, vec3(low + half, 0), {half.x, 0, 0}, {0, half.y, 0}, colour);
}

void Painter::card(const Picture& picture, vec3 centre, vec3 right, vec3 up, Colour colour) {
    extend(picture, 6);
    const auto bytes = premultiplied(colour);
    // Two triangles; v runs downwards, so v = 0 lands on the `up` edge.
    for (const vec2 uv : {vec2(0, 0), vec2(1, 0), vec2(1, 1), vec2(0, 0), vec2(1, 1), vec2(0, 1)})
        points_.push_back({centre + right * (uv.x * 2 - 1) + up * (1 - uv.y * 2), uv, bytes});
}

void Painter::clear() {
    points_.clear();
    batches_.clear();
    clip_.reset();
}

}  // namespace engine
