#pragma once

#include "engine/assets/bitmap.h"
#include "engine/render/picture.h"
#include "engine/world/component.h"

namespace engine {

class Camera;
class MeshRenderer;

// Gives the first material of this object's renderer a picture of its own to be painted on. The mesh's uv must not
// overlap. It works with the renderer off and with no drawing, and takes no paint while disabled.
class PaintableSurface : public Component {
public:
    // A round dab, reaching right through the surface along a line.
    struct Dab {
        Ray line;
        float radius = 0;
        float strength = 1;               // how much of the way to fully painted, at its middle
        const Bitmap* pattern = nullptr;  // repeated over the surface; none rubs the picture out
    };
    struct Texel {
        vec3 position, normal;  // at rest
        std::uint16_t x, y;
        std::uint8_t bone;
        float cover = 0;

        bool painted() const { return cover >= 0.5F; }
    };

    Picture startingPicture;  // clear if empty
    int resolution = 256;
    float countEvery = 0.07F;  // seconds
    SCENE_FIELDS(startingPicture, resolution, countEvery)
    SCENE_OPERATIONS(startFrom)

    void startFrom(const Picture& picture);  // and forgets what has been painted
    void paint(const Dab& dab);

    int count() const { return counted_; }                 // painted texels, as last counted
    int total() const { return int(texels_.size()); }      // that lie on the mesh; 0 until it has been enabled
    float paintedShareSeenBy(const Camera& camera) const;  // of what is in its view and faces it; 0 if nothing does

    const std::vector<Texel>& texels() const { return texels_; }
    Object& carrierOf(const Texel& texel) const;  // the object that it moves with
    mat4 toWorld(std::size_t bone) const;

private:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;
    void findTexels(const MeshRenderer& renderer);
    std::vector<mat4> boneMatrices() const;

    std::vector<Texel> texels_;
    Bitmap start_;
    Picture canvas_;
    int painted_ = 0, counted_ = 0;
    float sinceCount_ = 0;
};

}  // namespace engine
