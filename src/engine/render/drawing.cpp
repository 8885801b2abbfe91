#include "engine/render/drawing.h"

#include <algorithm>
#include <chrono>
#include <utility>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "engine/assets/bitmap.h"
#include "engine/render/blob_shadow.h"
#include "engine/render/gl/flat_pass.h"
#include "engine/render/gl/surface_pass.h"
#include "engine/render/particles.h"
#include "engine/render/rooms.h"
#include "engine/render/running.h"
#include "engine/render/video_player.h"
#include "engine/render/window.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

constexpr Colour blankScreen = Colour::hex(0xfff4e4);
// A busy view has 60,000 to 80,000 triangles: parts of 10,000 keep the filling close behind the setting up, and
// each part costs the software renderer a little on every tile it touches, so smaller ones gain nothing.
constexpr int handOverEvery = 10000;

void clear(Colour colour, GLbitfield buffers) {
    glDepthMask(GL_TRUE);
    glClearColor(colour.r * colour.a, colour.g * colour.a, colour.b * colour.a, colour.a);
    glClear(buffers);
}

// Hands the pages that the allocator holds free back to the system. Freeing leaves them with the process: after a
// load, what the scene before held (its models, pictures and the renderer's copies of them); after something is first
// drawn, the decoded picture and the vertices that the renderer now has a copy of.
void giveBackFreedMemory() {
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

bool coversScreen(const Camera* camera) { return camera->clears && camera->viewport == vec4(0, 0, 1, 1); }

void paintShadows(Painter& painter, const Camera& camera, const Sight& sight) {
    for (const BlobShadow* shadow : Running<BlobShadow>::in(camera.world())) {
        const vec3 centre = shadow->centre();
        const float radius = shadow->radius * shadow->object().worldScale().x;
        if (camera.layers.has(shadow->object().layer()) && sight.sees({centre - radius, centre + radius}))
            painter.card(softDot(camera.world()), centre, axisRight * radius, axisForward * radius, shadow->colour);
    }
}

void paintParticles(Painter& painter, const Camera& camera) {
    for (const Particles* particles : Running<Particles>::in(camera.world()))
        if (camera.layers.has(particles->object().layer()))
            particles->paint(painter, particles->object().matrix(), camera.object().rotation());
}

void paintLines(Painter& painter, const Drawing::Lines& lines, const Camera& camera) {
    for (std::size_t end = 0; end + 1 < lines.ends.size(); end += 2) {
        const vec3 half = (lines.ends[end + 1] - lines.ends[end]) * 0.5F, middle = lines.ends[end] + half;
        const vec3 away = camera.orthographic ? camera.object().forward() * camera.orthographicSize * 2.5F
                                              : middle - camera.object().position();
        const vec3 across = glm::cross(half, away);
        if (glm::length(across) > 0)
            painter.card({}, middle, half, glm::normalize(across) * glm::length(away) * 0.001F, lines.colour);
    }
}

}  // namespace

struct Drawing::Passes {
    Textures textures;
    SurfacePass surfaces{textures};
    FlatPass flat;
    Painter painter;

    void flush(const mat4& toClip) {
        flat.draw(painter, toClip, textures);
        painter.clear();
    }
};

Drawing::Drawing(World& world, Window& window) : world_(world), window_(window), passes_(std::make_unique<Passes>()) {
    if (window.software()) passes_->surfaces.handOverEvery = handOverEvery;
}
Drawing::~Drawing() = default;

int Drawing::trianglesDrawn() const { return passes_->surfaces.trianglesDrawn; }

void Drawing::onDraw() {
    if (!everyFrame || window_.minimised()) return;
    if (notes) {
        *notes = {};
        notes->pictures = -passes_->textures.filesUploaded();
        notes->surfaces = -passes_->surfaces.surfacesUploaded();
        notes->compilerPagesRead = -static_cast<long>(window_.compilerPagesHeld());
    }
    draw();
    window_.present();
    if (notes) {
        notes->pictures += passes_->textures.filesUploaded();
        notes->surfaces += passes_->surfaces.surfacesUploaded();
        notes->compilerPagesRead += static_cast<long>(window_.compilerPagesHeld());
    }
    // Once the frame is shown. The renderer compiles its programs for what is new as it first draws it, so its
    // compiler is let go only after a frame that brought nothing new, and not between the frames of a load.
    const auto began = std::chrono::steady_clock::now();
    const auto took = [&] {
        return std::chrono::duration<float, std::milli>(std::chrono::steady_clock::now() - began).count();
    };
    if (std::exchange(giveBack_, false)) {
        giveBackFreedMemory();
        if (notes) notes->gaveBackMs = took();
        settling_ = true;
    } else if (std::exchange(settling_, false)) {
        window_.letCompilerGo();
        if (notes) notes->letCompilerGoMs = took();
    }
}

Bitmap Drawing::screenshot() {
    draw();
    return window_.screenshot();
}

void Drawing::draw() {
    // What is no longer drawn goes before anything new is uploaded: after a load, the scene before's copies would
    // otherwise still be held while the new scene's are made.
    passes_->textures.forgetUnused();
    passes_->surfaces.forgetUnused();
    passes_->surfaces.startFrame();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    for (VideoPlayer* player : Running<VideoPlayer>::in(world_))
        world_.guarded(player, [&] { player->showCurrentFrame(); });
    drawTargets();
    drawScreen();
    const int uploaded = passes_->textures.filesUploaded() + passes_->surfaces.surfacesUploaded();
    if (std::exchange(sceneChanged_, false) || std::exchange(uploaded_, uploaded) != uploaded) giveBack_ = true;
}

void Drawing::onSceneLoaded() { sceneChanged_ = true; }

void Drawing::drawTargets() {
    for (Camera* camera : Camera::inDrawingOrder(world_)) {
        if (camera->drawsToScreen()) continue;
        if (everyFrame && world_.frameCount() % std::max(camera->drawEvery, 1) != 0) continue;
        const FrameBuffer& target = passes_->textures.frameBuffer(camera->picture(), window_.smoothed() ? 4 : 0);
        target.bind();
        drawCamera(*camera);
        target.resolve();
    }
}

void Drawing::drawScreen() {
    window_.bind();
    std::vector<Camera*> cameras = Camera::inDrawingOrder(world_);
    std::erase_if(cameras, [](const Camera* camera) { return !camera->drawsToScreen(); });
    const auto covering = std::find_if(cameras.rbegin(), cameras.rend(), coversScreen);
    if (covering == cameras.rend())
        clear(blankScreen, GL_COLOR_BUFFER_BIT);
    else
        cameras.erase(cameras.begin(), covering.base() - 1);
    for (const Camera* camera : cameras) drawCamera(*camera);

    if (!withInterface) return;
    const vec2 size(window_.width(), window_.height());
    glViewport(0, 0, window_.width(), window_.height());
    drawCanvases(world_, passes_->painter);
    passes_->flush(toMatrix({-1, -1, 0}, noRotation, {2.0F / size, 0}));
}

void Drawing::drawCamera(const Camera& camera) {
    const glm::ivec4 rect = glm::round(camera.pixelRect());
    if (rect.z <= 0 || rect.w <= 0) return;
    glViewport(rect.x, rect.y, rect.z, rect.w);
    glScissor(rect.x, rect.y, rect.z, rect.w);
    if (camera.viewport != vec4(0, 0, 1, 1)) glEnable(GL_SCISSOR_TEST);
    clear(camera.background, (camera.clears ? GL_COLOR_BUFFER_BIT : 0) | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);

    View view = camera.view();
    const bool upsideDown = !camera.drawsToScreen();  // a picture's first row is its top
    if (upsideDown) view.toClip = toMatrix(vec3(0), noRotation, {1, -1, 1}) * view.toClip;
    const Sight sight(world_, view);

    glEnable(GL_DEPTH_TEST);
    passes_->surfaces.gather(camera, view, sight, upsideDown);
    passes_->surfaces.drawOpaque();
    paintShadows(passes_->painter, camera, sight);
    passes_->flush(view.toClip);
    passes_->surfaces.drawTransparent();
    passes_->surfaces.drawOutlines();
    paintParticles(passes_->painter, camera);
    passes_->flush(view.toClip);
    glDisable(GL_DEPTH_TEST);

    if (!camera.drawsToScreen()) return;
    for (const Lines& lines : debugLines) paintLines(passes_->painter, lines, camera);
    passes_->flush(view.toClip);
}

}  // namespace engine
