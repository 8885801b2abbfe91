#pragma once

#include <map>

#include "engine/render/camera.h"

namespace engine {
class MeshRenderer;
}

namespace bloom {

using namespace engine;

// What the main camera shows in this frame, worked out on the processor at a coarse size from the meshes that would
// be drawn: each pixel knows the nearest solid surface there and whose it is. Nothing is drawn and nothing is changed.
class Glance {
public:
    // What is at or below `leftOut`, such as her own body and what she holds, is not looked at.
    explicit Glance(World& world, const Object* leftOut = nullptr);

    bool valid() const { return camera_ != nullptr; }

    // How many of the coarse pixels show this renderer, or any renderer at or below this object.
    int pixelsOf(const MeshRenderer& renderer) const;
    int pixelsOf(const Object& thing) const;
    const MeshRenderer* at(vec2 screenPoint) const;  // what shows there, if anything
    // Whether the thing shows at that point, solid on top or as a see-through ghost over what is behind it.
    bool shows(const Object& thing, vec2 screenPoint) const;
    // The middle of what shows of the thing on the screen, in screen pixels.
    std::optional<vec2> seenAt(const Object& thing) const;
    // A point of the screen where the thing itself shows on top, near the middle of what shows of it, or near `near`.
    std::optional<vec2> pointOn(const Object& thing, std::optional<vec2> near = std::nullopt) const;
    float distanceTo(const Object& thing) const;  // from the camera

    // Every renderer that shows, people included.
    std::vector<const MeshRenderer*> seen() const;

    // Whether a person (a skinned mesh, which is not rastered) shows: a few points of their bounds, against the depth.
    bool showsPerson(const MeshRenderer& renderer) const;

private:
    struct Owned {
        int pixels = 0;
        vec2 sum{0};
    };

    void raster(const MeshRenderer& renderer, int owner, bool seeThrough);
    void halo(const MeshRenderer& renderer, int owner);
    void triangle(const vec4& a, const vec4& b, const vec4& c, int owner, bool seeThrough);
    float depthAt(vec2 screenPoint) const;
    std::size_t index(int x, int y) const;  // of a coarse pixel

    const Camera* camera_ = nullptr;
    View view_;
    vec4 rect_{0};
    int width_ = 0, height_ = 0;
    std::vector<float> depth_;
    std::vector<int> owner_;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<Owned> seeThrough_;
    std::map<const MeshRenderer*, Owned> shown_;
};

}  // namespace bloom
