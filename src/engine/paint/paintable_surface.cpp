/*
 * Lists the texels that the mesh's first surface covers in uv space, and paints by raising the
 * cover of those a dab reaches. onEnable finds the texels once, and startFrom then sets up start_,
 * the untouched base, and canvas_, the copy that is shown. paint mixes every pixel afresh from
 * start_ and the texel's cover, so coats do not pile up rounding errors. painted_ is exact at all
 * times, while counted_ follows it at intervals in onUpdate.
 */
#include "engine/paint/paintable_surface.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(PaintableSurface)

namespace {

// Twice the signed area of the triangle that a and b span; the sign tells which way it winds.
float cross(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

// A texel follows just one bone, the one with the greatest weight, and the first of them on a tie.
std::uint8_t mainBone(const Vertex& vertex) {
    const float* weights = &vertex.weights.x;
    return vertex.bones[std::size_t(std::max_element(weights, weights + 4) - weights)];
}

// The starting picture at the canvas's size, smooth at any size: each texel blends the source pixels about it
// (weighted by nearness when the canvas is larger, averaged over the pixels it covers when smaller), so that
// droplets and foam keep soft edges and never show the source's pixels as squares.
Bitmap resized(const Bitmap& source, int side) {
    Bitmap result(side, side);
    if (source.width <= 0 || source.height <= 0) return result;
    const vec2 step = vec2(float(source.width), float(source.height)) / float(side);
    // At least half a pixel, so that enlarging still blends neighbours. A 512 source on a 256
    // canvas has a step of 2 and a reach of 1; a 128 source has a step and a reach of 0.5.
    const vec2 reach = glm::max(step * 0.5F, vec2(0.5F));  // of a texel's footprint, in source pixels
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const vec2 middle = (vec2(float(x), float(y)) + 0.5F) * step;
            vec4 sum(0);
            float weights = 0;
            // Along one axis, for texel 0 of a 128 source on a 256 canvas, the middle is 0.25 and
            // the range -1 to 1. Pixel 0 weighs 0.75, pixel -1 weighs 0.25 and is clamped to pixel
            // 0, and pixel 1 weighs nothing.
            const glm::ivec2 low = glm::floor(middle - reach - 0.5F), high = glm::floor(middle + reach - 0.5F) + 1.0F;
            for (int sy = low.y; sy <= high.y; ++sy)
                for (int sx = low.x; sx <= high.x; ++sx) {
                    // A tent as wide as the footprint, round each source pixel's middle.
                    const vec2 off = glm::abs(vec2(float(sx), float(sy)) + 0.5F - middle) / (reach + 0.5F);
                    const float weight = std::max(0.0F, 1 - off.x) * std::max(0.0F, 1 - off.y);
                    if (weight <= 0) continue;
                    const auto& pixel =
                        source.at(std::clamp(sx, 0, source.width - 1), std::clamp(sy, 0, source.height - 1));
                    const float alpha = float(pixel[3]);
                    // Colour weighted by its alpha, so that clear pixels lend no colour to the edge.
                    sum += vec4(vec3(float(pixel[0]), float(pixel[1]), float(pixel[2])) * alpha, alpha) * weight;
                    weights += weight;
                }
            const float alpha = sum.a / weights;
            const vec3 colour = sum.a > 0 ? vec3(sum) / sum.a : vec3(0);
            result.at(x, y) = {std::uint8_t(std::lround(colour.r)), std::uint8_t(std::lround(colour.g)),
                               std::uint8_t(std::lround(colour.b)), std::uint8_t(std::lround(alpha))};
        }
    return result;
}

Bitmap::Pixel laidOver(Bitmap::Pixel under, Bitmap::Pixel over, float amount) {
    const float top = float(over[3]) / 255 * amount, bottom = float(under[3]) / 255 * (1 - top);
    if (top + bottom <= 0) return under;
    auto channel = [&](std::size_t k) {
        return std::uint8_t((float(over[k]) * top + float(under[k]) * bottom) / (top + bottom));
    };
    return {channel(0), channel(1), channel(2), std::uint8_t((top + bottom) * 255)};
}

}  // namespace

void PaintableSurface::onEnable() {
    Running<PaintableSurface>::add(*this);
    // Texels and paint outlive being disabled, so enabling again must not start over.
    if (!texels_.empty()) return;
    findTexels(get<MeshRenderer>());
    startFrom(startingPicture);
}

void PaintableSurface::onDisable() { Running<PaintableSurface>::remove(*this); }

// The remainder is carried over, so 0.10 seconds against 0.07 leaves 0.03 for the next round, and
// an interval of 0 counts every frame. With 40000 texels, more than 100 new ones are needed before
// the count moves; until then they add up.
void PaintableSurface::onUpdate() {
    sinceCount_ += deltaTime();
    if (sinceCount_ < countEvery) return;
    sinceCount_ = countEvery > 0 ? std::fmod(sinceCount_, countEvery) : 0;
    // A model that stirs under a resting finger picks up a few texels; that is not worth reporting.
    if (painted_ - counted_ > total() / 400) counted_ = painted_;
}

void PaintableSurface::startFrom(const Picture& picture) {
    startingPicture = picture;
    // Before the first enabling the picture is only noted; onEnable calls this again once there
    // are texels.
    if (texels_.empty()) return;
    start_ = resized(picture.pixels(), resolution);
    canvas_ = Picture(start_);
    get<MeshRenderer>().ownMaterial().picture = canvas_;
    for (Texel& texel : texels_) texel.cover = 0;
    painted_ = counted_ = 0;
}

void PaintableSurface::findTexels(const MeshRenderer& renderer) {
    keepSurfaces(*renderer.mesh());
    const SurfaceData& surface = *renderer.mesh()->surfaces.front();
    const auto side = float(resolution);
    // Marks texels already claimed, so one on an edge shared by two triangles is listed, and later
    // painted and counted, only once.
    std::vector<bool> taken(std::size_t(resolution) * std::size_t(resolution));
    for (std::size_t first = 0; first + 2 < surface.indices.size(); first += 3) {
        auto corner = [&](std::size_t k) -> const Vertex& { return surface.vertices[surface.indices[first + k]]; };
        const vec2 a = corner(0).uv * side, b = corner(1).uv * side, c = corner(2).uv * side;
        const float area = cross(b - a, c - a);
        if (area == 0) continue;
        const glm::ivec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.0F);
        const glm::ivec2 high = glm::min(glm::max(a, glm::max(b, c)), side - 1);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 at = vec2(x, y) + 0.5F;
                // How much each corner contributes; the three add up to 1. Dividing by the signed
                // area makes them positive inside whichever way the triangle winds, so mirrored uv
                // works too.
                const vec3 share = vec3(cross(b - at, c - at), cross(c - at, a - at), cross(a - at, b - at)) / area;
                // A proxy to the bit in the vector, not a copy: setting it below marks the texel
                // as taken.
                auto isTaken = taken[std::size_t(y) * resolution + x];
                if (isTaken || std::min({share.x, share.y, share.z}) < -1e-4F) continue;
                isTaken = true;
                texels_.push_back({mat3(corner(0).position, corner(1).position, corner(2).position) * share,
                                   mat3(corner(0).normal, corner(1).normal, corner(2).normal) * share, std::uint16_t(x),
                                   std::uint16_t(y), renderer.bones().empty() ? std::uint8_t(0) : mainBone(corner(0))});
            }
    }
}

Object& PaintableSurface::carrierOf(const Texel& texel) const {
    const auto& bones = get<MeshRenderer>().bones();
    return bones.empty() ? object() : *bones[texel.bone];
}

mat4 PaintableSurface::toWorld(std::size_t bone) const {
    const auto& renderer = get<MeshRenderer>();
    if (renderer.bones().empty()) return object().matrix();
    const Pose& rest = renderer.mesh()->bones[bone].rest;
    // Undoes the bone's rest pose, then applies where the bone is now, because texel positions are
    // stored at rest.
    return renderer.bones()[bone]->matrix() * glm::inverse(toMatrix(rest.position, rest.rotation));
}

std::vector<mat4> PaintableSurface::boneMatrices() const {
    // At least one entry, since texels of a mesh without bones carry index 0.
    std::vector<mat4> matrices(std::max<std::size_t>(1, get<MeshRenderer>().bones().size()));
    for (std::size_t bone = 0; bone < matrices.size(); ++bone) matrices[bone] = toWorld(bone);
    return matrices;
}

void PaintableSurface::paint(const Dab& dab) {
    if (!running()) return;
    // Seen along the line, the dab is a circle of radius 1 about the origin.
    const quat undo = glm::conjugate(rotationBetween(axisForward, dab.line.direction));
    const mat4 toDab = toMatrix(undo * -dab.line.origin / dab.radius, undo, vec3(1 / dab.radius));
    std::vector<mat4> matrices = boneMatrices();
    for (mat4& matrix : matrices) matrix = toDab * matrix;

    Bitmap* pixels = nullptr;
    for (Texel& texel : texels_) {
        // Cover falls only in startFrom, so a full texel has nothing left to gain and keeps the
        // pattern it was filled with.
        if (texel.cover >= 1) continue;
        // Dropping z leaves the distance from the line in radii, which is why a dab reaches right
        // through.
        const vec2 off = matrices[texel.bone] * vec4(texel.position, 1);
        const float inside = 1 - glm::dot(off, off);
        if (inside <= 0) continue;
        const bool wasPainted = texel.painted();
        // Full strength out to about 0.7 of the radius, then fading: at 0.9, inside is 0.19 and
        // the factor 0.38.
        texel.cover = std::min(1.0F, texel.cover + dab.strength * std::min(1.0F, inside * 2));
        painted_ += texel.painted() && !wasPainted;

        if (!pixels) pixels = &canvas_.edit();
        Bitmap::Pixel pixel = start_.at(texel.x, texel.y);
        if (dab.pattern)
            pixel = laidOver(pixel, dab.pattern->at(texel.x % dab.pattern->width, texel.y % dab.pattern->height),
                             texel.cover);
        else
            pixel[3] = std::uint8_t(float(pixel[3]) * (1 - texel.cover));
        pixels->at(texel.x, texel.y) = pixel;
    }
}

float PaintableSurface::paintedShareSeenBy(const Camera& camera) const {
    constexpr std::size_t samples = 300;
    const std::vector<mat4> matrices = boneMatrices();
    int seen = 0, painted = 0;
    // Strides evenly through the list to keep to about 300 samples: 60000 texels give a stride of
    // 201 and 299 samples.
    for (std::size_t index = 0; index < texels_.size(); index += texels_.size() / samples + 1) {
        const Texel& texel = texels_[index];
        const vec3 point = matrices[texel.bone] * vec4(texel.position, 1);
        const vec3 onScreen = camera.worldToViewport(point);
        if (!Bounds{vec3(0), {1, 1, camera.farClip}}.contains(onScreen)) continue;
        if (glm::dot(mat3(matrices[texel.bone]) * texel.normal, camera.object().position() - point) <= 0) continue;
        ++seen;
        painted += texel.painted();
    }
    return seen > 0 ? float(painted) / float(seen) : 0;
}

}  // namespace engine
