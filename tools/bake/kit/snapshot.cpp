/*
 * Renders meshes to a small transparent picture in plain code, without a graphics device. Copies
 * of the meshes are turned towards the viewer, fitted to a square of samples finer than the
 * result, and drawn triangle by triangle into one shared buffer where depth decides what shows.
 * The buffer is then averaged down, which turns partly covered pixels into soft edges. The fit
 * needs the joint bounds of all the turned meshes, so turning is finished before drawing starts.
 */
#include "bake/kit/snapshot.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

using engine::Bitmap;

constexpr int oversampling = 3;

// A greater depth is nearer the viewer, so the hugely negative start lets the first triangle
// through.
struct Sample {
    vec3 colour{0};
    float depth = -1e30F;
    bool covered = false;
};

// The vertices are in the viewer's space: +z points at the viewer.
vec3 lit(const Vertex& vertex, const MaterialData& material, const Bitmap* picture) {
    vec3 colour = vertex.colour * material.tint.rgb();
    if (picture) {
        // Wrapping lets a picture repeat, and the cap keeps the index inside it: 0.9999 of 256
        // columns gives 255.
        const vec2 at = glm::min(glm::fract(vertex.uv), 0.9999F) * vec2(picture->width, picture->height);
        const Bitmap::Pixel texel = picture->at(int(at.x), int(at.y));
        colour = glm::mix(colour, vec3(texel[0], texel[1], texel[2]) / 255.F, float(texel[3]) / 255);
    }
    const vec3 normal = glm::normalize(vertex.normal), key = glm::normalize(vec3(0.4F, 0.7F, 0.7F));
    const float light = engine::smoothStep(-0.4F, 1, glm::dot(normal, key));
    const float shine = std::pow(std::max(glm::dot(normal, glm::normalize(key + axisForward)), 0.F), 22.F);
    return colour * glm::mix(vec3(0.82F, 0.73F, 0.76F), vec3(1.05F), light) *
               glm::mix(vec3(0.7F, 0.56F, 0.58F), vec3(1), vertex.occlusion) +
           shine * vertex.gloss * 0.5F;
}

float cross2(vec2 a, vec2 b) { return a.x * b.y - a.y * b.x; }

void drawTriangle(std::vector<Sample>& samples, int side, const std::array<Vertex, 3>& corners,
                  const MaterialData& material, const Bitmap* picture) {
    const vec2 a = corners[0].position, b = corners[1].position, c = corners[2].position;
    const float area = cross2(b - a, c - a);
    // This is twice the signed area. Zero or less means edge on or facing away, and leaving here
    // also keeps the division below from a zero.
    if (area <= 0) return;
    const vec2 low = glm::max(glm::min(a, glm::min(b, c)), 0.F);
    const vec2 high = glm::min(glm::max(a, glm::max(b, c)), float(side - 1));
    for (int y = int(low.y); y <= int(high.y); ++y) {
        for (int x = int(low.x); x <= int(high.x); ++x) {
            const vec2 p = vec2(x, y) + 0.5F;
            const vec3 share = vec3(cross2(b - p, c - p), cross2(c - p, a - p), cross2(a - p, b - p)) / area;
            // The slight slack stops a sample on the edge shared by two triangles from being
            // refused by both.
            if (std::min({share.x, share.y, share.z}) < -1e-4F) continue;
            const auto blend = [&](auto member) {
                return corners[0].*member * share.x + corners[1].*member * share.y + corners[2].*member * share.z;
            };
            Sample& sample = samples[std::size_t(y) * std::size_t(side) + std::size_t(x)];
            const float depth = blend(&Vertex::position).z;
            // Equal depths pass, so of two coincident surfaces the one drawn later shows.
            if (depth < sample.depth) continue;
            const Vertex here{.normal = blend(&Vertex::normal),
                              .colour = blend(&Vertex::colour),
                              .gloss = blend(&Vertex::gloss),
                              .uv = blend(&Vertex::uv),
                              .occlusion = blend(&Vertex::occlusion)};
            // Shine can push a colour above 1; the cap keeps it within a byte in `shrink`.
            sample = {glm::min(lit(here, material, picture), 1.F), depth, true};
        }
    }
}

// Seen from the front +x is on the left, and a picture's first row is its top.
Bitmap shrink(const std::vector<Sample>& samples, int size) {
    Bitmap bitmap(size, size);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            vec4 sum{0};
            for (int i = 0; i < oversampling * oversampling; ++i) {
                const int row = y * oversampling + i / oversampling, column = x * oversampling + i % oversampling;
                const Sample& sample =
                    samples[std::size_t(row) * std::size_t(size) * oversampling + std::size_t(column)];
                if (sample.covered) sum += vec4(sample.colour, 1);
            }
            // Colour is averaged over covered samples only, so the empty background doesn't darken
            // edges. With 4 of 9 covered, alpha is 113; with none, the 1 avoids dividing by zero.
            const vec4 pixel = vec4(vec3(sum) / std::max(sum.a, 1.F), sum.a / (oversampling * oversampling)) * 255.F;
            for (int channel = 0; channel < 4; ++channel)
                bitmap.at(size - 1 - x, size - 1 - y)[channel] = std::uint8_t(pixel[channel]);
        }
    }
    return bitmap;
}

}  // namespace

Bitmap snapshot(const std::vector<Mesh>& meshes, const Snapshot& settings) {
    std::vector<Mesh> turned = meshes;
    Bounds bounds;
    for (Mesh& mesh : turned) bounds.include(mesh.turnY(settings.yaw).turnX(settings.pitch).bounds());
    const int side = settings.size * oversampling;
    // The longer side fills 96 percent: at size 160 that is 460.8 of 480 samples, leaving 3.2
    // pixels at each end.
    const float scale = 0.96F * float(side) / std::max(bounds.size().x, bounds.size().y);

    std::vector<Sample> samples(std::size_t(side) * std::size_t(side));
    for (Mesh& mesh : turned) {
        // The order matters: centre on the origin, scale about it, then move to the middle of the
        // square.
        mesh.at(-bounds.centre()).scale(scale).at(vec3(float(side) / 2));
        const auto picture = settings.pictures.find(mesh.material.picture);
        for (std::size_t i = 0; i < mesh.indices.size(); i += 3)
            drawTriangle(samples, side,
                         {mesh.vertices[mesh.indices[i]], mesh.vertices[mesh.indices[i + 1]],
                          mesh.vertices[mesh.indices[i + 2]]},
                         mesh.material, picture == settings.pictures.end() ? nullptr : &picture->second);
    }
    return shrink(samples, settings.size);
}

}  // namespace bake
