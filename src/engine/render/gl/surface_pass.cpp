#include "engine/render/gl/surface_pass.h"

#include <algorithm>
#include <cmath>
#include <glm/matrix.hpp>

#include "engine/render/gl/surface_shaders.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rooms.h"
#include "engine/render/running.h"

namespace engine {
namespace {

enum Feature : unsigned { skinned = 1, resized = 2, figure = 4, unlit = 8, pictured = 16, blended = 32, outline = 64 };

std::string definesFor(unsigned features) {
    std::string defines;
    for (const char* name : {"SKINNED", "RESIZED", "FIGURE", "UNLIT", "PICTURED", "TRANSPARENT", "OUTLINE"}) {
        if (features & 1) defines += std::string("#define ") + name + "\n";
        features >>= 1;
    }
    return defines;
}

// Three vectors a bone, as the shader reads them. Returns whether any bone has been scaled.
bool poseBones(const MeshRenderer& renderer, std::vector<vec4>& rows) {
    const mat4& space = renderer.toWorld();
    const mat4 toModel = glm::inverse(space);
    const quat turnToModel = glm::conjugate(renderer.space().rotation());
    bool anyScaled = false;
    for (std::size_t index = 0; index < renderer.bones().size(); ++index) {
        const Object* bone = renderer.bones()[index].get();
        const Pose& rest = renderer.mesh()->bones[index].rest;
        const mat4 now = bone ? toModel * bone->matrix() : toMatrix(rest.position, rest.rotation);
        const quat real = bone ? turnToModel * bone->rotation() * glm::conjugate(rest.rotation) : noRotation;
        const quat dual = quat(0, vec3(now[3]) - real * rest.position) * real * 0.5F;
        const float scale = glm::length(vec3(now[1]));
        rows.insert(rows.end(), {vec4(real.x, real.y, real.z, real.w), vec4(dual.x, dual.y, dual.z, dual.w),
                                 vec4(rest.position * (1 - scale), scale)});
        anyScaled |= std::abs(scale - 1) > 1e-3F;
    }
    return anyScaled;
}

float pulseOf(const Material& glow) { return clamp01(glow.tint.a / 0.75F); }

void set(GLint uniform, vec3 value) { glUniform3fv(uniform, 1, &value.x); }
void set(GLint uniform, vec4 value) { glUniform4fv(uniform, 1, &value.x); }

}  // namespace

SurfacePass::Shader::Shader(unsigned features)
    : program(definesFor(features), surfaceVertexShader, surfaceFragmentShader),
      toClip(program.uniform("toClip")),
      toWorld(program.uniform("toWorld")),
      normalToWorld(program.uniform("normalToWorld")),
      eye(program.uniform("eye")),
      keyLight(program.uniform("keyLight")),
      rimLight(program.uniform("rimLight")),
      haze(program.uniform("haze")),
      tint(program.uniform("tint")),
      wash(program.uniform("wash")),
      picturePlace(program.uniform("picturePlace")),
      bones(program.uniform("bones")),
      swell(program.uniform("swell")) {}

void SurfacePass::gather(const Camera& camera, const View& view, const Sight& sight, bool upsideDown) {
    view_ = view;
    haze_ = camera.haze;
    upsideDown_ = upsideDown;
    ++viewNumber_;
    things_.clear();
    opaque_.clear();
    transparent_.clear();
    inSight_.clear();
    for (MeshRenderer* renderer : Running<MeshRenderer>::in(camera.world())) {
        if (!camera.layers.has(renderer->object().layer())) continue;
        const Bounds bounds = renderer->bounds();
        if (sight.sees(bounds) && glm::determinant(mat3(renderer->toWorld())) != 0)
            inSight_.emplace_back(renderer, bounds);
    }
    // What comes into sight for the first time, most of a scene on its first frame, is made ready side by side.
    surfaces_.clear();
    pictures_.clear();
    for (const auto& [renderer, bounds] : inSight_)
        for (std::size_t slot = 0; slot < std::min(renderer->mesh()->surfaces.size(), renderer->materials.size());
             ++slot) {
            const Material* material = renderer->materials[slot].get();
            if (!material) continue;
            surfaces_.push_back(&renderer->shapedSurface(slot));
            const Restyle& style = restyle(renderer->world(), material->name);
            pictures_.push_back(style.picture ? &*style.picture : &material->picture);
        }
    geometries_.prepare(surfaces_);
    textures_.prepare(pictures_);
    for (const auto& [renderer, bounds] : inSight_) gather(*renderer, bounds, sight);
    std::stable_sort(opaque_.begin(), opaque_.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
    std::stable_sort(transparent_.begin(), transparent_.end(),
                     [](auto& a, auto& b) { return a.distance > b.distance; });
}

void SurfacePass::gather(MeshRenderer& renderer, const Bounds& bounds, const Sight& sight) {
    Thing thing{&renderer.toWorld(), renderer.glow(), bounds.centre()};
    if (!renderer.bones().empty()) thing.resized = poseBones(renderer, thing.bones);
    const float distance = reach(bounds);
    const vec3 eye = thing.bones.empty() ? vec3(glm::inverse(*thing.toWorld) * vec4(view_.pose.position, 1)) : vec3(0);

    for (std::size_t slot = 0; slot < std::min(renderer.mesh()->surfaces.size(), renderer.materials.size()); ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (!material) continue;
        const Restyle& style = restyle(renderer.world(), material->name);
        Piece piece{things_.size(),
                    &geometries_.of(renderer.shapedSurface(slot)),
                    material,
                    style.picture ? &*style.picture : &material->picture,
                    style.tint.value_or(material->tint),
                    distance};
        const bool whole = !thing.bones.empty() || glm::length(bounds.size()) < 0.6F;
        const Geometry& geometry = *piece.geometry;
        const bool hasFar = !geometry.farRuns().empty(), hasMiddle = !geometry.middleRuns().empty();
        // A person is far by their middle, and so is any part of them, such as a head on its bone; anything else by its
        // nearest point, and the furniture of a room group by group. Thinned, a group loses the shade of its smallest
        // grooves, which shows more beside the close furniture of the same room than it does through a doorway: so it
        // is thinned from half again as far. The copy in between of a person's body and clothes is at most 2.5 mm off,
        // a pixel and a half at 720 lines from this near: the player, seen from behind at her usual distance, is drawn
        // from it, and a close-up shows her whole.
        constexpr float middleFrom = 0.36F, groupedFrom = 1.5F;
        const bool person = !thing.bones.empty() || hasMiddle;
        levels_.assign(std::max<std::size_t>(geometry.groups().size(), 1), Level::close);
        if (person || glm::length(bounds.size()) < 1.5F) {
            const vec3 at = person ? thing.centre : nearestIn(bounds);
            levels_.assign(levels_.size(), hasFar && far(at)                  ? Level::far
                                           : hasMiddle && far(at, middleFrom) ? Level::middle
                                                                              : Level::close);
        } else if (hasFar) {
            for (std::size_t group = 0; group < geometry.groups().size(); ++group)
                if (far(nearestIn(geometry.groups()[group].transformed(*thing.toWorld)), groupedFrom))
                    levels_[group] = Level::far;
        }
        // A room's shell or its furniture is as near as the nearest part of it in sight, so that the wall beside the
        // camera is drawn before what it hides rather than after everything in the room.
        float nearest = distance;
        // Runs turned wholly away from the eye are left out: the renderer would shade their corners and set them up
        // only to cull every triangle. A skinned thing's triangles move with its bones, a two-sided one shows both
        // faces, a glowing one's outline is drawn from its back faces, and a plan drawn without perspective sees
        // what faces up however far off to the side it is.
        const bool cullable = thing.bones.empty() && !thing.glow && !material->twoSided && view_.toClip[2][3] != 0;
        for (const Level level : {Level::close, Level::middle, Level::far})
            for (const Geometry::Run& run : level == Level::close    ? geometry.runs()
                                            : level == Level::middle ? geometry.middleRuns()
                                                                     : geometry.farRuns()) {
                if (levels_[std::size_t(run.group)] != level) continue;
                if (!whole) {
                    const Bounds seen = run.bounds.transformed(*thing.toWorld);
                    if (!sight.sees(seen)) continue;
                    nearest = std::min(nearest, reach(seen));
                }
                // A run turned away still counts in how near its piece is, so that pieces keep one order of drawing
                // as they turn, and with it what shows where two faces meet at the same depth.
                if (cullable && run.facesAway(eye)) continue;
                if (piece.spans.empty() || piece.spans.back().first + piece.spans.back().second != run.first)
                    piece.spans.emplace_back(run.first, 0);
                piece.spans.back().second += run.count;
            }
        // See-through pieces keep the order of whole things, in which they are blended.
        const bool seeThrough = material->transparent || piece.tint.a < 1;
        if (!seeThrough) piece.distance = nearest;
        if (!piece.spans.empty()) (seeThrough ? transparent_ : opaque_).push_back(std::move(piece));
    }
    things_.push_back(std::move(thing));
}

float SurfacePass::reach(const Bounds& bounds) const {
    return glm::distance(view_.pose.position, bounds.centre()) + glm::length(bounds.size()) / 2;
}

vec3 SurfacePass::nearestIn(const Bounds& bounds) const {
    return glm::clamp(view_.pose.position, bounds.low, bounds.high);
}

bool SurfacePass::far(vec3 point, float further) const {
    // Beyond this many metres at a zoom of 1 (a quarter turn from the top of the view to the bottom), a person is
    // under half the screen's height, and side by side the far triangles look the same as the close ones.
    constexpr float farAtZoomOne = 1.6F;
    const float zoom = glm::length(vec3(glm::transpose(view_.toClip)[1]));
    return glm::distance(view_.pose.position, point) > farAtZoomOne * zoom * further;
}

const SurfacePass::Shader& SurfacePass::prepare(const Thing& thing, unsigned features) {
    if (!thing.bones.empty()) features |= thing.resized ? skinned | resized : skinned;
    Shader& shader = shaders_.try_emplace(features, features).first->second;
    shader.program.use();
    if (std::exchange(shader.viewNumber, viewNumber_) != viewNumber_) {
        // The key light is above and on the camera's side, so no view is ever against the light.
        const vec3 right = view_.pose.rotation * axisRight, back = glm::cross(axisUp, right);
        glUniformMatrix4fv(shader.toClip, 1, GL_FALSE, &view_.toClip[0].x);
        set(shader.eye, view_.pose.position);
        set(shader.keyLight, glm::normalize(back * 0.8F + axisUp * 0.62F - right * 0.35F));
        set(shader.rimLight, glm::normalize(right * 0.75F + axisUp * 0.7F));
        set(shader.haze, haze_.rgba());
    }
    const mat3 linear(*thing.toWorld);
    const mat3 forNormals = glm::transpose(glm::inverse(linear));
    glUniformMatrix4fv(shader.toWorld, 1, GL_FALSE, &(*thing.toWorld)[0].x);
    glUniformMatrix3fv(shader.normalToWorld, 1, GL_FALSE, &forNormals[0].x);
    if (!thing.bones.empty()) glUniform4fv(shader.bones, GLsizei(thing.bones.size()), &thing.bones[0].x);
    glFrontFace((glm::determinant(linear) < 0) != upsideDown_ ? GL_CCW : GL_CW);
    return shader;
}

void SurfacePass::drawSpans(const Piece& piece) {
    for (const auto& [first, count] : piece.spans) {
        piece.geometry->draw(first, count);
        trianglesDrawn += count / 3;
    }
    if (handOverEvery > 0 && trianglesDrawn - handedOver_ >= handOverEvery) handOver();
}

void SurfacePass::handOver() {
    // Each part holds memory of its own until it is filled in, so this waits for the part before last rather than
    // let them pile up while the filling falls behind.
    if (GLsync oldest = parts_.front()) {
        constexpr GLuint64 aSecond = 1'000'000'000;  // in nanoseconds
        glClientWaitSync(oldest, GL_SYNC_FLUSH_COMMANDS_BIT, aSecond);
        glDeleteSync(oldest);
    }
    std::shift_left(parts_.begin(), parts_.end(), 1);
    parts_.back() = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    glFlush();
    handedOver_ = trianglesDrawn;
}

void SurfacePass::startFrame() {
    trianglesDrawn = handedOver_ = 0;
    for (GLsync& part : parts_) glDeleteSync(std::exchange(part, nullptr));
}

SurfacePass::~SurfacePass() { startFrame(); }

void SurfacePass::draw(const Piece& piece) {
    const Thing& thing = things_[piece.thing];
    const Material& material = *piece.material;
    unsigned features = 0;
    if (material.shading == Shading::figure) features |= figure;
    if (material.shading == Shading::unlit) features |= unlit;
    if (*piece.picture) features |= pictured;
    if (material.transparent || piece.tint.a < 1) features |= blended;
    const Shader& shader = prepare(thing, features);
    set(shader.tint, piece.tint.rgba());
    set(shader.wash, thing.glow ? vec4(thing.glow->tint.rgb(), 0.2F * pulseOf(*thing.glow)) : vec4(0));
    if (*piece.picture) {
        set(shader.picturePlace, vec4(material.pictureOffset, material.pictureScale));
        textures_.bind(*piece.picture, Textures::Use::onSurface);
    }
    (material.twoSided ? glDisable : glEnable)(GL_CULL_FACE);
    // A glowing thing marks its pixels, and its outline keeps off them.
    (thing.glow ? glEnable : glDisable)(GL_STENCIL_TEST);
    drawSpans(piece);
}

void SurfacePass::drawOpaque() {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    glStencilFunc(GL_ALWAYS, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    for (const Piece& piece : opaque_) draw(piece);
    glDisable(GL_STENCIL_TEST);
    // The rest of the solid surfaces are filled in while the see-through ones and the interface are set up.
    if (handOverEvery > 0 && trianglesDrawn > handedOver_) handOver();
}

void SurfacePass::drawTransparent() {
    glEnable(GL_BLEND);
    glDepthMask(GL_FALSE);
    for (const Piece& piece : transparent_) draw(piece);
    glDisable(GL_STENCIL_TEST);
}

void SurfacePass::drawOutlines() {
    struct Ring {
        float width;  // as a share of half the screen's height
        float whiteness, opacity;
    };
    static constexpr std::array<Ring, 3> rings{{{0.009F, 0.92F, 1}, {0.026F, 0, 1}, {0.044F, 0.1F, 0.4F}}};

    const float zoom = glm::length(vec3(glm::transpose(view_.toClip)[1]));
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(GL_NOTEQUAL, 1, 1);
    glDisable(GL_CULL_FACE);
    for (const Ring& ring : rings)
        for (const std::vector<Piece>* pieces : {&opaque_, &transparent_})
            for (const Piece& piece : *pieces) {
                const Thing& thing = things_[piece.thing];
                if (!thing.glow) continue;
                // It breathes but never goes out, so that a glance always finds it.
                const float pulse = pulseOf(*thing.glow);
                const Shader& shader = prepare(thing, outline);
                set(shader.swell, vec4(thing.centre, ring.width * mixClamped(0.7F, 1.1F, pulse) / zoom));
                set(shader.tint, vec4(glm::mix(thing.glow->tint.rgb(), vec3(1), ring.whiteness),
                                      ring.opacity * mixClamped(0.88F, 1, pulse)));
                drawSpans(piece);
            }
    glDisable(GL_STENCIL_TEST);
}

}  // namespace engine
