/*
 * Draws the world in software onto a coarse grid and answers what shows where on the screen. The
 * constructor does all the drawing: opaque surfaces fill depth_ and owner_, see-through ones are
 * then tested against that depth, glowing outlines follow, and the pixels are tallied into shown_.
 * The queries turn screen points into grid pixels through rect_ and read those buffers, so a
 * glance describes the moment it was made and has to be made again once things move. It holds
 * plain pointers to the renderers, which must outlive it.
 */
#include "playtest/glance.h"

#include <algorithm>
#include <array>
#include <glm/matrix.hpp>
#include <tuple>

#include "engine/render/mesh_renderer.h"
#include "engine/render/rooms.h"
#include "engine/render/running.h"

namespace bloom {
namespace {

constexpr int coarseWidth = 192;
constexpr float nearest = 0.02F;  // in front of the eye, in the clip's w
// A surface with less opacity than this is treated as not drawn at all.
constexpr float faintest = 0.05F;
constexpr float haloReach = 0.015F, haloLeast = 0.01F;  // how far an outline stands out of its thing, in metres

// Cuts off what lies behind the eye.
template <typename Corner>
std::vector<Corner> inFront(const std::array<Corner, 3>& corners) {
    // Walks round the triangle, keeping the corners in front and adding one where an edge crosses
    // the limit. One corner behind leaves four, two behind leave three. An edge from w 0.52 to w
    // -0.48 is cut at a share of 0.5, where w is 0.02. This has to happen before the division by
    // w, which would throw a corner behind the eye to the wrong side of the screen.
    std::vector<Corner> kept;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const Corner here = corners[index], next = corners[(index + 1) % corners.size()];
        if (here.clip.w >= nearest) kept.push_back(here);
        if ((here.clip.w >= nearest) != (next.clip.w >= nearest)) {
            const float share = (nearest - here.clip.w) / (next.clip.w - here.clip.w);
            kept.push_back({glm::mix(here.clip, next.clip, share), glm::mix(here.uv, next.uv, share)});
        }
    }
    return kept;
}

}  // namespace

Glance::Glance(World& world, const Object* leftOut) : Glance(world, leftOut, false) {}

Glance::Glance(World& world, const Object* leftOut, bool colours) : colours_(colours) {
    // Without a main camera nothing is drawn or tallied, and the queries that read the grid return
    // early on a null camera_.
    const Ref<Camera> camera = Camera::main(world);
    if (!camera) return;
    camera_ = camera.get();
    view_ = camera->view();
    rect_ = camera->pixelRect();
    width_ = coarseWidth;
    // Keeps the shape of the camera's rectangle: 1920 by 1080 gives 192 by 108. The two lower
    // limits guard against a rectangle without width and a grid without rows.
    height_ = std::max(1, static_cast<int>(std::lround(coarseWidth * rect_.w / std::max(rect_.z, 1.F))));
    // The depths drawn at run from -1 at the near side to 1 at the far side, so 2 loses to any
    // surface. An owner of -1 means that nothing opaque covers the pixel.
    depth_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 2);
    owner_.assign(depth_.size(), -1);
    if (colours_) {
        colour_.assign(depth_.size(), camera->background.rgba());
        front_.assign(depth_.size(), -1);
        frontDepth_.assign(depth_.size(), 2);
        frontUv_.assign(depth_.size(), vec2(0));
    }
    const Sight sight(world, view_);
    for (const MeshRenderer* renderer : Running<MeshRenderer>::in(world)) {
        if (!renderer->mesh() || !camera->layers.has(renderer->object().layer())) continue;
        if (leftOut && renderer->object().isWithin(*leftOut)) continue;
        // A zero determinant means the thing is scaled flat along some axis, and such a renderer
        // is left out altogether.
        if (!sight.sees(renderer->bounds()) || glm::determinant(mat3(renderer->toWorld())) == 0) continue;
        // An owner number is a position in renderers_, so the renderer is added before it is
        // drawn, and the list must never be reordered or shortened afterwards.
        renderers_.push_back(renderer);
        raster(*renderer, static_cast<int>(renderers_.size()) - 1, false);
    }
    // Glass, water and the pale ghost of a thing where it is to go show over what is behind them, and hide nothing.
    seeThrough_.assign(renderers_.size(), {});
    for (std::size_t owner = 0; owner < renderers_.size(); ++owner)
        raster(*renderers_[owner], static_cast<int>(owner), true);
    // A glow's outline swells out of its thing and shows where it pokes through whatever the thing lies in.
    for (std::size_t owner = 0; owner < renderers_.size(); ++owner)
        if (renderers_[owner]->glow()) halo(*renderers_[owner], static_cast<int>(owner));
    for (std::size_t pixel = 0; pixel < owner_.size(); ++pixel) {
        if (owner_[pixel] < 0) continue;
        // The sum of pixel centres divided by the count gives the middle of what shows, which is
        // how seenAt uses it.
        Owned& owned = shown_[renderers_[static_cast<std::size_t>(owner_[pixel])]];
        ++owned.pixels;
        const auto across = static_cast<std::size_t>(width_);
        const std::size_t row = pixel / across, column = pixel % across;
        owned.sum += vec2(static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F);
    }
    // The test for more than zero matters, because looking a renderer up with [] would add an
    // empty entry, and seen() takes mere presence in shown_ as proof that it shows. These pixels
    // are counted once for each triangle that covers them, and a glowing thing's outline adds to
    // its opaque pixels, so a count can exceed the number of separate pixels.
    for (std::size_t owner = 0; owner < renderers_.size(); ++owner)
        if (seeThrough_[owner].pixels > 0) {
            Owned& owned = shown_[renderers_[owner]];
            owned.pixels += seeThrough_[owner].pixels;
            owned.sum += seeThrough_[owner].sum;
        }
}

std::size_t Glance::index(int x, int y) const {
    // Does no range check; callers clip or test x and y first.
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
}

// Gives one matrix for a rigid thing and one per bone for a skinned one, in the order of the
// renderer's bones, which is the order that vertex bone numbers refer to. `into` is applied last:
// raster passes the clip matrix, halo the identity to stay in world space.
std::vector<mat4> Glance::placing(const MeshRenderer& renderer, const mat4& into) {
    if (renderer.bones().empty()) return {into * renderer.toWorld()};
    // A person's skin and clothes follow the bones, each from where it stood when the mesh was made.
    const Mesh& mesh = *renderer.mesh();
    std::vector<mat4> matrices;
    matrices.reserve(renderer.bones().size());
    for (std::size_t bone = 0; bone < renderer.bones().size(); ++bone) {
        const Object* moved = renderer.bones()[bone].get();
        const mat4 now = moved ? moved->matrix() : renderer.space().matrix();
        // The inverse rest pose takes a vertex into the bone's own space, and the bone's present
        // matrix takes it out to where the bone is now. A bone that has not moved since the mesh
        // was made therefore leaves the vertex in place. A bone whose object is gone uses the
        // renderer's space instead, and one without a rest pose uses the identity.
        const mat4 rest = bone < mesh.bones.size()
                              ? glm::inverse(toMatrix(mesh.bones[bone].rest.position, mesh.bones[bone].rest.rotation))
                              : mat4(1);
        matrices.push_back(into * now * rest);
    }
    return matrices;
}

void Glance::place(const Mesh& mesh, std::size_t slot, const std::vector<mat4>& placing, bool skinned,
                   std::vector<vec4>& corners) {
    // The result is resized to the positions of this slot, so a vector can be used again from slot
    // to slot. In the skinned case the surface needs a vertex for each position, since both are
    // read with the same index.
    const std::vector<vec3>& positions = mesh.positions[slot];
    corners.resize(positions.size());
    if (!skinned) {
        for (std::size_t vertex = 0; vertex < corners.size(); ++vertex)
            corners[vertex] = placing[0] * vec4(positions[vertex], 1);
        return;
    }
    keepSurfaces(mesh);  // for the bones and weights of each vertex
    const SurfaceData& surface = *mesh.surfaces[slot];
    for (std::size_t vertex = 0; vertex < corners.size(); ++vertex) {
        const Vertex& bent = surface.vertices[vertex];
        const vec4 rest(bent.position, 1);
        vec4 sum(0);
        // Blends the places that the bones would give the vertex. With weights 0.75 and 0.25 it
        // lands a quarter of the way from the first bone's place to the second's. Bone numbers
        // beyond the matrices are skipped, as are zero weights.
        for (std::size_t k = 0; k < bent.bones.size(); ++k)
            if (bent.weights[static_cast<glm::length_t>(k)] > 0 && bent.bones[k] < placing.size())
                sum += bent.weights[static_cast<glm::length_t>(k)] * (placing[bent.bones[k]] * rest);
        corners[vertex] = sum;
    }
}

void Glance::raster(const MeshRenderer& renderer, int owner, bool seeThrough) {
    const std::vector<mat4> toClip = placing(renderer, view_.toClip);
    // A negative scale turns the winding of the triangles round, so the test for the back side
    // below has to be turned round with it.
    const bool mirrored = renderer.bones().empty() && glm::determinant(mat3(renderer.toWorld())) < 0;
    const Mesh& mesh = *renderer.mesh();
    keepSurfaces(mesh);  // the triangles, and the bones and weights of a figure's vertices
    thread_local std::vector<vec4> corners;
    for (std::size_t slot = 0; slot < std::min(mesh.surfaces.size(), renderer.materials.size()); ++slot) {
        const Material* material = renderer.materials[slot].get();
        if (!material || !mesh.surfaces[slot]) continue;
        const Restyle& style = restyle(const_cast<World&>(renderer.world()), material->name);
        const float opacity = style.tint.value_or(material->tint).a;
        // Puts each visible material in exactly one of the two passes. A material not marked
        // transparent but tinted to an opacity of 0.4 is drawn in the see-through pass only, so it
        // hides nothing.
        if (opacity < faintest || (material->transparent || opacity < 1) != seeThrough) continue;
        const SurfaceData& surface = *mesh.surfaces[slot];
        place(mesh, slot, toClip, !renderer.bones().empty(), corners);
        std::optional<Paint> paint;
        if (colours_) paint = paintOf(renderer, *material);
        const Paint* painting = paint ? &*paint : nullptr;
        const auto cornerOf = [&](std::uint32_t vertex) {
            return Corner{corners[vertex], painting ? surface.vertices[vertex].uv : vec2(0)};
        };
        // The far triangles stand in for the full ones where the surface has them. The halo makes
        // the same choice, so that the outline matches the drawn thing, while shows() tests the
        // full set.
        const std::vector<std::uint32_t>& indices = surface.farIndices.empty() ? surface.indices : surface.farIndices;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const std::array<Corner, 3> triangle{cornerOf(indices[first]), cornerOf(indices[first + 1]),
                                                 cornerOf(indices[first + 2])};
            const auto w = [&](std::size_t k) { return triangle[k].clip.w; };
            if (w(0) < nearest && w(1) < nearest && w(2) < nearest) continue;
            // Triangles wholly in front, the usual case, go through as they are; only those that
            // straddle the limit need cutting.
            const std::vector<Corner> kept = w(0) >= nearest && w(1) >= nearest && w(2) >= nearest
                                                 ? std::vector<Corner>(triangle.begin(), triangle.end())
                                                 : inFront(triangle);
            // Splits the kept polygon into a fan about its first corner: four corners give the
            // triangles 0, 1, 2 and 0, 2, 3.
            for (std::size_t corner = 2; corner < kept.size(); ++corner) {
                // The back of a one-sided surface is not drawn.
                const vec4 &one = kept[0].clip, &two = kept[corner - 1].clip, &three = kept[corner].clip;
                const vec2 a = vec2(one) / one.w, b = vec2(two) / two.w, c = vec2(three) / three.w;
                const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
                // A negative area means clockwise on the screen with y upwards, and that is the
                // front. The corners (0,0), (0,1), (1,0) give -1 and are drawn, unless the thing
                // is mirrored, when only the opposite winding is. A zero area is dropped when
                // unmirrored and otherwise falls to the check in triangle().
                if (!material->twoSided && (area < 0) == mirrored) continue;
                // Needs `this->`, because the local array of corners has the same name as the
                // method.
                this->triangle(kept[0], kept[corner - 1], kept[corner], owner, seeThrough, painting);
            }
        }
    }
}

void Glance::halo(const MeshRenderer& renderer, int owner) {
    const std::vector<mat4> toWorld = placing(renderer, mat4(1));
    const vec3 eye = view_.pose.position;
    const Mesh& mesh = *renderer.mesh();
    keepSurfaces(mesh);
    thread_local std::vector<vec4> corners;
    for (std::size_t slot = 0; slot < std::min(mesh.surfaces.size(), renderer.materials.size()); ++slot) {
        if (!renderer.materials[slot] || !mesh.surfaces[slot]) continue;
        const SurfaceData& surface = *mesh.surfaces[slot];
        place(mesh, slot, toWorld, !renderer.bones().empty(), corners);
        for (vec4& corner : corners) {
            const vec3 at(corner);
            const float away = glm::distance(eye, at);
            // Moves the corner straight towards the eye: by 0.04 at a distance of 2, by 0.16 at
            // 10. It keeps its place on the screen and only gains depth, so the thing wins against
            // whatever covers it by less than that. The lower limit on the distance avoids a
            // division by zero.
            const vec3 swollen = at + (eye - at) / std::max(away, 1e-3F) * (haloReach * away + haloLeast);
            corner = view_.toClip * vec4(swollen, 1);
        }
        const std::vector<std::uint32_t>& indices = surface.farIndices.empty() ? surface.indices : surface.farIndices;
        for (std::size_t first = 0; first + 2 < indices.size(); first += 3) {
            const std::array<Corner, 3> triangle{Corner{corners[indices[first]]}, Corner{corners[indices[first + 1]]},
                                                 Corner{corners[indices[first + 2]]}};
            const std::vector<Corner> kept = inFront(triangle);
            // Drawn as see-through and without paint, the outline adds to what its thing shows but
            // hides nothing and leaves the colours alone. Both sides of each triangle count here.
            for (std::size_t corner = 2; corner < kept.size(); ++corner)
                this->triangle(kept[0], kept[corner - 1], kept[corner], owner, true, nullptr);
        }
    }
}

void Glance::triangle(const Corner& a, const Corner& b, const Corner& c, int owner, bool seeThrough,
                      const Paint* paint) {
    const vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    const auto toPixels = [&](const vec4& clip) {
        return vec3((vec2(clip) / clip.w * 0.5F + 0.5F) * size, clip.z / clip.w);
    };
    const vec3 p = toPixels(a.clip), q = toPixels(b.clip), r = toPixels(c.clip);
    const float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
    // A triangle seen edge-on covers no pixel centres worth counting, and its area is the divisor
    // of the weights below.
    if (std::abs(area) < 1e-8F) return;
    const int left = std::max(0, static_cast<int>(std::floor(std::min({p.x, q.x, r.x}))));
    const int right = std::min(width_ - 1, static_cast<int>(std::ceil(std::max({p.x, q.x, r.x}))));
    const int bottom = std::max(0, static_cast<int>(std::floor(std::min({p.y, q.y, r.y}))));
    const int top = std::min(height_ - 1, static_cast<int>(std::ceil(std::max({p.y, q.y, r.y}))));
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x) {
            const vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            // The weights u, v and w belong to the first, second and third corner and add up to 1.
            // Dividing by the signed area makes them positive inside the triangle for either
            // winding, so no order of corners is needed here.
            const float u = ((r.x - q.x) * (centre.y - q.y) - (r.y - q.y) * (centre.x - q.x)) / area;
            const float v = ((p.x - r.x) * (centre.y - r.y) - (p.y - r.y) * (centre.x - r.x)) / area;
            const float w = 1 - u - v;
            if (u < 0 || v < 0 || w < 0) continue;
            const float depth = u * p.z + v * q.z + w * r.z;
            const auto pixel = index(x, y);
            // Depth has already been divided by w and so is even across the screen, which is why
            // plain weights suffice for it. At equal depth the surface drawn first stays.
            if (depth < -1 || depth >= depth_[pixel]) continue;
            if (paint) {
                // The picture is stretched as the eye sees it, not evenly across the screen.
                const vec3 weights = vec3(u / a.clip.w, v / b.clip.w, w / c.clip.w);
                const vec2 uv =
                    (weights.x * a.uv + weights.y * b.uv + weights.z * c.uv) / (weights.x + weights.y + weights.z);
                const vec4 colour = paint->at(uv);
                if (seeThrough)
                    colour_[pixel] = vec4(glm::mix(vec3(colour_[pixel]), vec3(colour), colour.a), 1);
                else
                    colour_[pixel] = vec4(vec3(colour), 1);
                // An opaque surface that passed the depth test becomes the front one. A
                // see-through surface does so only if it is nearer than the front so far, whatever
                // order the panes come in. So front_ can name a pane of glass where owner_ names
                // the wall behind it.
                if (!seeThrough || depth < frontDepth_[pixel]) {
                    frontDepth_[pixel] = depth;
                    front_[pixel] = owner;
                    frontUv_[pixel] = uv;
                }
            }
            // Leaving before depth_ and owner_ are written is what keeps see-through surfaces from
            // hiding anything.
            if (seeThrough) {
                Owned& shows = seeThrough_[static_cast<std::size_t>(owner)];
                ++shows.pixels;
                shows.sum += centre;
                continue;
            }
            depth_[pixel] = depth;
            owner_[pixel] = owner;
        }
}

Glance::Paint Glance::paintOf(const MeshRenderer& renderer, const Material& material) {
    const Restyle& style = restyle(const_cast<World&>(renderer.world()), material.name);
    Paint paint{.tint = style.tint.value_or(material.tint).rgba(),
                .offset = material.pictureOffset,
                .scale = material.pictureScale};
    const Picture& picture = style.picture.value_or(material.picture);
    if (!picture) return paint;
    // The pixels of a picture are fetched once per glance and shared by the surfaces that use it.
    // The paint points into pictures_, so it should be used up before the next call, which may
    // insert another entry; raster does so slot by slot. A picture without pixels leaves the
    // pointer null, and the tint alone is used.
    auto known = std::ranges::find(pictures_, picture, &std::pair<Picture, Bitmap>::first);
    if (known == pictures_.end()) known = pictures_.insert(pictures_.end(), {picture, picture.pixels()});
    if (known->second.width > 0 && known->second.height > 0) paint.picture = &known->second;
    return paint;
}

vec4 Glance::Paint::at(vec2 uv) const {
    if (!picture) return tint;
    // Only the fraction counts, so the picture repeats: 1.25 and -0.75 both read at 0.25, which is
    // column 16 of a picture 64 wide. The clamp below catches a fraction that rounds up to 1.
    const vec2 repeated = glm::fract(uv * scale + offset);
    const int x = std::clamp(static_cast<int>(repeated.x * static_cast<float>(picture->width)), 0, picture->width - 1);
    const int y =
        std::clamp(static_cast<int>(repeated.y * static_cast<float>(picture->height)), 0, picture->height - 1);
    const Bitmap::Pixel& pixel = picture->at(x, y);
    return tint * vec4(pixel[0], pixel[1], pixel[2], pixel[3]) / 255.F;
}

vec2 Glance::screenPointOf(std::size_t pixel) const {
    const auto across = static_cast<std::size_t>(width_);
    const std::size_t row = pixel / across, column = pixel % across;
    const vec2 centre(static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F);
    // Gives the middle of the grid pixel. On a screen 1920 wide each one spans 10 screen pixels,
    // so the first column answers 5.
    return vec2(rect_) +
           centre / vec2(static_cast<float>(width_), static_cast<float>(height_)) * vec2(rect_.z, rect_.w);
}

std::optional<Glance::Spot> Glance::spotAt(vec2 screenPoint) const {
    if (!camera_ || !colours_) return std::nullopt;
    const vec2 share = (screenPoint - vec2(rect_)) / vec2(rect_.z, rect_.w);
    const int x = static_cast<int>(share.x * static_cast<float>(width_));
    const int y = static_cast<int>(share.y * static_cast<float>(height_));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return std::nullopt;
    const std::size_t pixel = index(x, y);
    const int front = front_[pixel];
    // Where nothing is in front the spot has no renderer but still carries the background colour.
    // spots() leaves such pixels out.
    return Spot{screenPoint, front < 0 ? nullptr : renderers_[static_cast<std::size_t>(front)], frontUv_[pixel],
                colour_[pixel]};
}

std::vector<Glance::Spot> Glance::spots() const {
    std::vector<Spot> spots;
    for (std::size_t pixel = 0; pixel < front_.size(); ++pixel)
        if (const int front = front_[pixel]; front >= 0)
            spots.push_back(
                {screenPointOf(pixel), renderers_[static_cast<std::size_t>(front)], frontUv_[pixel], colour_[pixel]});
    return spots;
}

int Glance::pixelsOf(const MeshRenderer& renderer) const {
    const auto found = shown_.find(&renderer);
    return found == shown_.end() ? 0 : found->second.pixels;
}

int Glance::pixelsOf(const Object& thing) const {
    int pixels = 0;
    for (const auto& [renderer, owned] : shown_)
        if (renderer->object().isWithin(thing)) pixels += owned.pixels;
    return pixels;
}

const MeshRenderer* Glance::at(vec2 screenPoint) const {
    if (!camera_) return nullptr;
    const vec2 share = (screenPoint - vec2(rect_)) / vec2(rect_.z, rect_.w);
    const int x = static_cast<int>(share.x * static_cast<float>(width_));
    const int y = static_cast<int>(share.y * static_cast<float>(height_));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return nullptr;
    // Only opaque surfaces own pixels, so a point on glass gives the thing behind it.
    const int owner = owner_[index(x, y)];
    return owner < 0 ? nullptr : renderers_[static_cast<std::size_t>(owner)];
}

std::vector<const MeshRenderer*> Glance::around(vec2 screenPoint, float reach) const {
    std::vector<std::pair<float, const MeshRenderer*>> found;
    if (!camera_) return {};
    const vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    const vec2 scale = size / vec2(rect_.z, rect_.w);
    const vec2 coarse = (screenPoint - vec2(rect_)) * scale;
    // The reach is given in screen pixels and measured on the grid to pixel centres: 30 on a
    // screen 1920 wide becomes 3.
    const float coarseReach = reach * scale.x;
    const int left = std::max(0, static_cast<int>(coarse.x - coarseReach));
    const int right = std::min(width_ - 1, static_cast<int>(coarse.x + coarseReach));
    const int bottom = std::max(0, static_cast<int>(coarse.y - coarseReach));
    const int top = std::min(height_ - 1, static_cast<int>(coarse.y + coarseReach));
    for (int y = bottom; y <= top; ++y)
        for (int x = left; x <= right; ++x) {
            const int owner = owner_[index(x, y)];
            if (owner < 0) continue;
            const float gap = glm::distance(vec2(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F), coarse);
            const MeshRenderer* renderer = renderers_[static_cast<std::size_t>(owner)];
            if (gap > coarseReach) continue;
            // Keeps one entry per renderer with its smallest gap, so the sort below puts the
            // nearest thing first; equal gaps stay in the order of the scan.
            const auto known = std::ranges::find(found, renderer, &std::pair<float, const MeshRenderer*>::second);
            if (known == found.end())
                found.emplace_back(gap, renderer);
            else
                known->first = std::min(known->first, gap);
        }
    std::ranges::stable_sort(found, {}, &std::pair<float, const MeshRenderer*>::first);
    std::vector<const MeshRenderer*> nearest;
    nearest.reserve(found.size());
    for (const auto& [gap, renderer] : found) nearest.push_back(renderer);
    return nearest;
}

bool Glance::shows(const Object& thing, vec2 screenPoint) const {
    if (const MeshRenderer* top = at(screenPoint); top && top->object().isWithin(thing)) return true;
    if (!camera_) return false;
    const vec2 size(static_cast<float>(width_), static_cast<float>(height_));
    const vec2 coarse = (screenPoint - vec2(rect_)) / vec2(rect_.z, rect_.w) * size;
    const int x = static_cast<int>(coarse.x), y = static_cast<int>(coarse.y);
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    const vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
    constexpr float level = 1e-3F;  // a ghost drawn on the very surface of its twin still shows
    // Nothing opaque of the thing is on top here, so its triangles are tested one by one at the
    // pixel's centre, which finds see-through parts too. Skinned renderers count only through
    // at(). The matrices are read now but compared with the stored view and depth, so this holds
    // only while the thing stands where it stood at the glance.
    for (const MeshRenderer* renderer : renderers_) {
        if (!renderer->bones().empty() || !renderer->object().isWithin(thing)) continue;
        const mat4 toClip = view_.toClip * renderer->toWorld();
        const Mesh& mesh = *renderer->mesh();
        keepSurfaces(mesh);
        for (std::size_t slot = 0; slot < std::min(mesh.surfaces.size(), renderer->materials.size()); ++slot) {
            const Material* material = renderer->materials[slot].get();
            if (!material || !mesh.surfaces[slot]) continue;
            const Restyle& style = restyle(const_cast<World&>(renderer->world()), material->name);
            if (style.tint.value_or(material->tint).a < faintest) continue;
            const SurfaceData& surface = *mesh.surfaces[slot];
            for (std::size_t first = 0; first + 2 < surface.indices.size(); first += 3) {
                std::array<vec3, 3> corner{};
                bool inFront = true;
                for (std::size_t k = 0; k < 3; ++k) {
                    const vec4 clip = toClip * vec4(mesh.positions[slot][surface.indices[first + k]], 1);
                    inFront = inFront && clip.w >= nearest;
                    corner[k] = vec3((vec2(clip) / clip.w * 0.5F + 0.5F) * size, clip.z / clip.w);
                }
                // A triangle that reaches behind the limit is dropped whole rather than cut; its
                // corners were divided by an unusable w.
                if (!inFront) continue;
                const vec3 p = corner[0], q = corner[1], r = corner[2];
                const float area = (q.x - p.x) * (r.y - p.y) - (q.y - p.y) * (r.x - p.x);
                if (std::abs(area) < 1e-8F) continue;
                const float u = ((r.x - q.x) * (centre.y - q.y) - (r.y - q.y) * (centre.x - q.x)) / area;
                const float v = ((p.x - r.x) * (centre.y - r.y) - (p.y - r.y) * (centre.x - r.x)) / area;
                if (u < 0 || v < 0 || u + v > 1) continue;
                if (u * p.z + v * q.z + (1 - u - v) * r.z <= depth_[index(x, y)] + level) return true;
            }
        }
    }
    return false;
}

// This is the average of all the pixels that show, so for a ring or a half-hidden thing it can
// fall beside it, on something else. pointOn is the one that gives a point on the thing itself.
std::optional<vec2> Glance::seenAt(const Object& thing) const {
    Owned all;
    for (const auto& [renderer, owned] : shown_)
        if (renderer->object().isWithin(thing)) {
            all.pixels += owned.pixels;
            all.sum += owned.sum;
        }
    if (all.pixels == 0) return std::nullopt;
    const vec2 share =
        all.sum / static_cast<float>(all.pixels) / vec2(static_cast<float>(width_), static_cast<float>(height_));
    return vec2(rect_) + share * vec2(rect_.z, rect_.w);
}

std::optional<vec2> Glance::pointOn(const Object& thing, std::optional<vec2> near) const {
    const auto middle = near ? near : seenAt(thing);
    if (!middle) return std::nullopt;
    const vec2 coarse = (*middle - vec2(rect_)) / vec2(rect_.z, rect_.w) *
                        vec2(static_cast<float>(width_), static_cast<float>(height_));
    std::optional<vec2> best;
    float nearestGap = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) {
            // Only opaque pixels are searched, so a thing that shows solely as glass or as an
            // outline has a middle in seenAt but no point here.
            const int owner = owner_[index(x, y)];
            if (owner < 0 || !renderers_[static_cast<std::size_t>(owner)]->object().isWithin(thing)) continue;
            const vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
            if (const float gap = glm::distance(centre, coarse); !best || gap < nearestGap)
                std::tie(best, nearestGap) = std::tuple(centre, gap);
        }
    if (!best) return std::nullopt;
    return vec2(rect_) + *best / vec2(static_cast<float>(width_), static_cast<float>(height_)) * vec2(rect_.z, rect_.w);
}

float Glance::distanceTo(const Object& thing) const {
    return camera_ ? glm::distance(view_.pose.position, thing.position()) : 0;
}

std::vector<const MeshRenderer*> Glance::seen() const {
    std::vector<const MeshRenderer*> all;
    // Goes through renderers_ for its steady order, since shown_ is keyed by address; callers that
    // pick from the result by a random index depend on that order.
    for (const MeshRenderer* renderer : renderers_)
        if (shown_.contains(renderer)) all.push_back(renderer);
    return all;
}

bool Glance::showsPoint(vec3 place) const {
    if (!camera_) return false;
    const vec4 clip = view_.toClip * vec4(place, 1);
    // Behind the eye the division by w would still give a place on the screen, but a false one.
    if (clip.w < nearest) return false;
    const vec2 share = vec2(clip) / clip.w * 0.5F + 0.5F;
    const int x = static_cast<int>(share.x * static_cast<float>(width_));
    const int y = static_cast<int>(share.y * static_cast<float>(height_));
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
    // A little in front of itself, so that the surface that it lies on does not hide it.
    return clip.z / clip.w < depth_[index(x, y)] + 1e-4F;
}

}  // namespace bloom
