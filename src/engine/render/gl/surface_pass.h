#pragma once

#include <array>
#include <map>

#include "engine/render/camera.h"
#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/textures.h"
#include "engine/render/material.h"

namespace engine {

class MeshRenderer;
class Sight;

// Draws the meshes that one camera sees.
class SurfacePass {
public:
    explicit SurfacePass(Textures& textures) : textures_(textures) {}
    ~SurfacePass();
    SurfacePass(const SurfacePass&) = delete;
    SurfacePass& operator=(const SurfacePass&) = delete;

    // An `upsideDown` view is one whose matrix has been flipped to draw into a picture.
    void gather(const Camera& camera, const View& view, const Sight& sight, bool upsideDown);
    void drawOpaque();  // nearest first, so that hidden pixels are never shaded
    void drawTransparent();
    void drawOutlines();

    void startFrame();
    void forgetUnused() { geometries_.forgetUnused(); }
    int surfacesUploaded() const { return geometries_.uploaded(); }
    int trianglesDrawn = 0;
    // A software renderer sets up every triangle on this thread and only then fills them in on its own threads, so
    // handing over the view in parts lets the filling of one part go on while the next is set up. On a graphics card
    // this only costs, so it is 0 there: never.
    int handOverEvery = 0;  // triangles

private:
    struct Shader {
        explicit Shader(unsigned features);

        Program program;
        GLint toClip, toWorld, normalToWorld, eye, keyLight, rimLight, haze, tint, wash, picturePlace, bones, swell;
        unsigned viewNumber = 0;
    };
    struct Thing {
        const mat4* toWorld;
        const Material* glow;
        vec3 centre;
        std::vector<vec4> bones;
        bool resized = false;
    };
    struct Piece {
        std::size_t thing;
        const Geometry* geometry;
        const Material* material;
        const Picture* picture;
        Colour tint;
        float distance;
        std::vector<std::pair<int, int>> spans;  // first index and count
    };

    void gather(MeshRenderer& renderer, const Bounds& bounds, const Sight& sight);
    // Too small on the screen for a surface's far triangles to show, or `further` times as far as that.
    bool far(vec3 point, float further = 1) const;
    vec3 nearestIn(const Bounds& bounds) const;  // the point of it nearest the eye
    // How far from the eye its middle is, and half its size again. The nearer, the sooner its opaque pieces are
    // drawn: big things count as far away, since floors and walls hide little and are hidden by much.
    float reach(const Bounds& bounds) const;
    const Shader& prepare(const Thing& thing, unsigned features);
    void draw(const Piece& piece);
    void drawSpans(const Piece& piece);
    void handOver();

    Textures& textures_;
    Geometries geometries_;
    std::map<unsigned, Shader> shaders_;
    std::vector<Thing> things_;
    std::vector<std::pair<MeshRenderer*, Bounds>> inSight_;
    std::vector<const std::shared_ptr<const SurfaceData>*> surfaces_;  // of what is in sight, to upload what is new
    std::vector<const Picture*> pictures_;
    enum class Level : std::uint8_t { close, middle, far };  // which of a surface's copies is drawn
    std::vector<Level> levels_;                              // of each group of the surface being gathered
    std::vector<Piece> opaque_, transparent_;
    View view_;
    Colour haze_;
    unsigned viewNumber_ = 0;
    int handedOver_ = 0;             // of the triangles drawn so far
    std::array<GLsync, 2> parts_{};  // the last parts handed over, oldest first
    bool upsideDown_ = false;
};

}  // namespace engine
