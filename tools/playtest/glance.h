#pragma once

#include <map>

#include "engine/assets/bitmap.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"

namespace engine {
class MeshRenderer;
struct Material;
struct Mesh;
}  // namespace engine

namespace bloom {

using namespace engine;

// What the main camera shows in this frame, worked out on the processor at a coarse size from the meshes that would
// be drawn: each pixel knows the nearest solid surface there and whose it is. Nothing is drawn and nothing is changed.
class Glance {
public:
    // What is at or below `leftOut`, such as her own body and what she holds, is not looked at.
    explicit Glance(World& world, const Object* leftOut = nullptr);
    // With `colours`, each pixel also knows the colour drawn there, unlit, with glass and coats laid over what is
    // behind them; and what is drawn nearest there, see-through or not, and where in its picture.
    Glance(World& world, const Object* leftOut, bool colours);

    bool valid() const { return camera_ != nullptr; }

    // How many of the coarse pixels show this renderer, or any renderer at or below this object.
    int pixelsOf(const MeshRenderer& renderer) const;
    int pixelsOf(const Object& thing) const;
    const MeshRenderer* at(vec2 screenPoint) const;  // what shows there, if anything
    // What shows within `reach` screen pixels of the point, the nearest first.
    std::vector<const MeshRenderer*> around(vec2 screenPoint, float reach) const;
    // Whether the thing shows at that point, solid on top or as a see-through ghost over what is behind it.
    bool shows(const Object& thing, vec2 screenPoint) const;
    // The middle of what shows of the thing on the screen, in screen pixels.
    std::optional<vec2> seenAt(const Object& thing) const;
    // A point of the screen where the thing itself shows on top, near the middle of what shows of it, or near `near`.
    std::optional<vec2> pointOn(const Object& thing, std::optional<vec2> near = std::nullopt) const;
    float distanceTo(const Object& thing) const;  // from the camera

    // Every renderer that shows, people included: a person is drawn as they stand on their bones, and hides what is
    // behind them as anything else does.
    std::vector<const MeshRenderer*> seen() const;

    // Whether this point of the room is in the view and nothing solid stands before it.
    bool showsPoint(vec3 place) const;

    // A pixel of a glance taken with colours.
    struct Spot {
        vec2 point;                           // on the screen, in screen pixels
        const MeshRenderer* front = nullptr;  // drawn nearest there, see-through or not
        vec2 uv{0};                           // of the front one's picture there
        vec4 colour{0};                       // as drawn, all layers together
    };
    std::optional<Spot> spotAt(vec2 screenPoint) const;
    std::vector<Spot> spots() const;  // every pixel where anything is drawn

private:
    struct Owned {
        int pixels = 0;
        vec2 sum{0};
    };

    // Of a rigid mesh one matrix into `into`'s space; of a skinned one, one for each bone.
    static std::vector<mat4> placing(const MeshRenderer& renderer, const mat4& into);
    // A corner of a triangle: where it is in the clip's space, and where in the picture.
    struct Corner {
        vec4 clip;
        vec2 uv{0};
    };
    // How a surface is coloured: its picture, if it has one, under its tint.
    struct Paint {
        const Bitmap* picture = nullptr;
        vec4 tint{1};
        vec2 offset{0}, scale{1};

        vec4 at(vec2 uv) const;
    };

    static void place(const Mesh& mesh, std::size_t slot, const std::vector<mat4>& placing, bool skinned,
                      std::vector<vec4>& corners);
    void raster(const MeshRenderer& renderer, int owner, bool seeThrough);
    void halo(const MeshRenderer& renderer, int owner);
    void triangle(const Corner& a, const Corner& b, const Corner& c, int owner, bool seeThrough, const Paint* paint);
    Paint paintOf(const MeshRenderer& renderer, const Material& material);
    std::size_t index(int x, int y) const;  // of a coarse pixel
    vec2 screenPointOf(std::size_t pixel) const;

    const Camera* camera_ = nullptr;
    View view_;
    vec4 rect_{0};
    int width_ = 0, height_ = 0;
    std::vector<float> depth_;
    std::vector<int> owner_;
    std::vector<const MeshRenderer*> renderers_;
    std::vector<Owned> seeThrough_;
    std::map<const MeshRenderer*, Owned> shown_;

    bool colours_ = false;
    std::vector<vec4> colour_;
    std::vector<int> front_;
    std::vector<float> frontDepth_;
    std::vector<vec2> frontUv_;
    std::vector<std::pair<Picture, Bitmap>> pictures_;  // each read once in a glance
};

}  // namespace bloom
