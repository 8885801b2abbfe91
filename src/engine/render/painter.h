#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/picture.h"

namespace engine {

struct Vertex2D {
    vec2 position{0};  // pixels from the bottom left
    vec2 uv{0};        // (0, 0) is the picture's top left corner
    Colour colour;
};

// Collects flat, blended triangles in order; neighbours with one picture and one clip are drawn together.
// An empty picture is plain white.
class Painter {
public:
    struct Clip {
        vec2 low{0}, high{0};
        bool operator==(const Clip&) const = default;
    };
    struct Point {
        vec3 position;
        vec2 uv;
        std::array<std::uint8_t, 4> colour;  // premultiplied
    };
    struct Batch {
        Picture picture;
        std::optional<Clip> clip;
        int first = 0, count = 0;
    };

    void triangles(const Picture& picture, std::span<const Vertex2D> vertices);
    void rectangle(const Picture& picture, vec2 low, vec2 high, Colour colour = {});
    // A picture in space, `right` and `up` reaching from its centre to its edges.
    void card(const Picture& picture, vec3 centre, vec3 right, vec3 up, Colour colour = {});

    void setClip(std::optional<Clip> clip) { clip_ = clip; }
    std::optional<Clip> clip() const { return clip_; }

    const std::vector<Point>& points() const { return points_; }
    const std::vector<Batch>& batches() const { return batches_; }
    void clear();

private:
    void extend(const Picture& picture, int count);

    std::vector<Point> points_;
    std::vector<Batch> batches_;
    std::optional<Clip> clip_;
};

}  // namespace engine
