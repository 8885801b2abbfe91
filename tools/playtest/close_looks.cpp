#include "playtest/close_looks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <unordered_map>

#include "core/player/hand_ik.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {
namespace {

constexpr float searchReach = 0.1F;  // a grip is measured up to this far; past it the line says "more than"
constexpr float nearReach = 0.6F;    // things this close to the eye are weighed for how much screen they cover

struct Held {
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Object*> roots;  // the outermost objects that ride in the hand
    std::string name;                  // of the first of them

    bool holds(const Object& object) const {
        for (const Object* step = &object; step; step = step->parent())
            if (std::ranges::find(roots, step) != roots.end()) return true;
        return false;
    }
};

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::size_t mainBone(const Vertex& vertex) {
    std::size_t heaviest = 0;
    for (std::size_t share = 1; share < 4; ++share)
        if (vertex.weights[int(share)] > vertex.weights[int(heaviest)]) heaviest = share;
    return vertex.bones.at(heaviest);
}

// Where each bone of a skinned renderer moves its vertices from the rest pose; one matrix for a rigid one.
std::vector<mat4> boneMatrices(const MeshRenderer& renderer) {
    if (renderer.bones().empty()) return {renderer.toWorld()};
    std::vector<mat4> matrices;
    for (std::size_t bone = 0; bone < renderer.bones().size(); ++bone) {
        const Pose& rest = renderer.mesh()->bones.at(bone).rest;
        matrices.push_back(renderer.bones()[bone]->matrix() * glm::inverse(toMatrix(rest.position, rest.rotation)));
    }
    return matrices;
}

vec3 placed(const std::vector<mat4>& matrices, const Vertex& vertex) {
    return matrices.size() == 1 ? vec3(matrices[0] * vec4(vertex.position, 1))
                                : vec3(matrices.at(mainBone(vertex)) * vec4(vertex.position, 1));
}

bool meet(const Bounds& a, const Bounds& b) {
    return glm::all(glm::lessThanEqual(a.low, b.high)) && glm::all(glm::lessThanEqual(b.low, a.high));
}

// Every triangle that the renderer draws close up, three corners each, in the world; only those that reach into
// `region` if one is given (a rigid mesh is sifted in its own space, so that a whole room costs little), and none
// that follows the bone `apart`.
void appendTriangles(const MeshRenderer& renderer, std::vector<vec3>& to, const Bounds* region = nullptr,
                     const Object* apart = nullptr) {
    const auto matrices = boneMatrices(renderer);
    const auto& bones = renderer.bones();
    const auto skipped = std::ranges::find_if(bones, [&](const Ref<Object>& b) { return b.get() == apart; });
    const bool rigid = matrices.size() == 1;
    const Bounds local = region && rigid ? region->transformed(glm::inverse(matrices[0])) : Bounds{};
    std::vector<vec3> moved;
    for (const SharedSurface& surface : renderer.mesh()->surfaces) {
        if (!rigid) {  // each vertex once, not once for every triangle that it is a corner of
            moved.clear();
            for (const Vertex& vertex : surface->vertices) moved.push_back(placed(matrices, vertex));
        }
        for (std::size_t first = 0; first + 2 < surface->indices.size(); first += 3) {
            const auto corner = [&](std::size_t k) -> const Vertex& {
                return surface->vertices.at(surface->indices[first + k]);
            };
            if (skipped != bones.end() && mainBone(corner(0)) == std::size_t(skipped - bones.begin()) &&
                mainBone(corner(1)) == mainBone(corner(0)) && mainBone(corner(2)) == mainBone(corner(0)))
                continue;
            Bounds corners;
            if (region && rigid) {
                for (std::size_t k = 0; k < 3; ++k) corners.include(corner(k).position);
                if (!meet(corners, local)) continue;
            }
            std::array<vec3, 3> placedCorners{};
            for (std::size_t k = 0; k < 3; ++k)
                placedCorners.at(k) = rigid ? placed(matrices, corner(k)) : moved.at(surface->indices[first + k]);
            if (region && !rigid) {
                for (const vec3 point : placedCorners) corners.include(point);
                if (!meet(corners, *region)) continue;
            }
            to.insert(to.end(), placedCorners.begin(), placedCorners.end());
        }
    }
}

void appendPoints(const MeshRenderer& renderer, std::vector<vec3>& to, const Bounds* region = nullptr) {
    const auto matrices = boneMatrices(renderer);
    const Bounds local = region && matrices.size() == 1 ? region->transformed(glm::inverse(matrices[0])) : Bounds{};
    for (const SharedSurface& surface : renderer.mesh()->surfaces)
        for (const Vertex& vertex : surface->vertices) {
            if (region && matrices.size() == 1 && !local.contains(vertex.position)) continue;
            const vec3 point = placed(matrices, vertex);
            if (!region || region->contains(point)) to.push_back(point);
        }
}

vec3 closestOnTriangle(vec3 p, vec3 a, vec3 b, vec3 c) {
    const vec3 ab = b - a, ac = c - a, ap = p - a;
    const float d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) return a;
    const vec3 bp = p - b;
    const float d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) return b;
    const float vc = d1 * d4 - d3 * d2;
    if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
    const vec3 cp = p - c;
    const float d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) return c;
    const float vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
    const float va = d3 * d6 - d5 * d4;
    if (va <= 0 && d4 - d3 >= 0 && d5 - d6 >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
    const float sum = va + vb + vc;
    return a + ab * (vb / sum) + ac * (vc / sum);
}

Bounds boundsOf(const std::vector<vec3>& points) {
    Bounds box;
    for (const vec3 point : points) box.include(point);
    return box;
}

Bounds grown(Bounds box, float by) {
    box.low -= by;
    box.high += by;
    return box;
}

// The share of the overlap of two boxes along their thinnest common axis: how far they could have sunk.
float overlapDepth(const Bounds& a, const Bounds& b) {
    const vec3 both = glm::min(a.high, b.high) - glm::max(a.low, b.low);
    return std::min({both.x, both.y, both.z});
}

std::vector<vec3> within(const std::vector<vec3>& points, const Bounds& box) {
    std::vector<vec3> kept;
    std::ranges::copy_if(points, std::back_inserter(kept), [&](vec3 point) { return box.contains(point); });
    return kept;
}

bool isHand(std::string_view name) { return name == "RightHand" || name == "LeftHand"; }

// Every object that a hand holds, by the hand's bone: what lies below a grip or a hand bone (not a worn anchor),
// what stands at a hand's goal while a driver pulls the hand there, and what both hands carry between their goals.
std::map<const Object*, Held> heldThings(World& world, const std::vector<MeshRenderer*>& renderers) {
    std::map<const Object*, std::vector<const Object*>> holders;  // goal, or what holds both goals -> hands
    for (const IKControl* driver : world.findAll<IKControl>()) {
        if (!driver->running() || !driver->ikActive) continue;
        // The person whose hands it pulls: the one its animator poses, or the one that it stands on.
        const Object* person = driver->animator ? &driver->animator->object() : &driver->object();
        const Object *right = person->find("RightHand"), *left = person->find("LeftHand");
        if ((!right || !left) && person->parent()) person = person->parent();
        if (!right) right = person->find("RightHand");
        if (!left) left = person->find("LeftHand");
        const Object *rightGoal = driver->rightHandObj.get(), *leftGoal = driver->LeftHandObj.get();
        if (rightGoal && right) holders[rightGoal] = {right};
        if (leftGoal && left) holders[leftGoal] = {left};
        // Both goals on one carrier that is no part of the person's own rig: what it carries is held in both hands.
        const auto carries = [&](const Object* carrier) {
            for (const Object* step = person; step; step = step->parent())
                if (step == carrier) return false;
            return carrier != nullptr;
        };
        if (rightGoal && leftGoal && right && left && rightGoal->parent() == leftGoal->parent() &&
            carries(rightGoal->parent()))
            holders[rightGoal->parent()] = {right, left};
    }
    std::map<const Object*, Held> held;
    for (const MeshRenderer* renderer : renderers) {
        const Object* outermost = &renderer->object();
        for (const Object* step = &renderer->object(); step; outermost = step, step = step->parent()) {
            const std::string& name = step->name;
            if (endsWith(name, "Anchor")) break;
            std::vector<const Object*> hands;
            if (isHand(name))
                hands = {step};
            else if (endsWith(name, "Grip") && step->parent() && isHand(step->parent()->name))
                hands = {step->parent()};
            else if (const auto found = holders.find(step); found != holders.end())
                hands = found->second;
            if (hands.empty()) continue;
            for (const Object* hand : hands) {
                Held& thing = held[hand];
                thing.renderers.push_back(renderer);
                if (std::ranges::find(thing.roots, outermost) == thing.roots.end()) thing.roots.push_back(outermost);
                if (thing.name.empty()) thing.name = outermost->path();
            }
            break;
        }
    }
    return held;
}

// The palm and fingers of a hand as drawn: the vertices of the person's drawn skin and clothes that follow its bone.
std::vector<vec3> handPoints(const Object& hand, const std::vector<MeshRenderer*>& renderers) {
    std::vector<vec3> points;
    for (const MeshRenderer* renderer : renderers) {
        const auto& bones = renderer->bones();
        const auto bone = std::ranges::find_if(bones, [&](const Ref<Object>& b) { return b.get() == &hand; });
        if (bone == bones.end()) continue;
        const auto index = static_cast<std::size_t>(bone - bones.begin());
        const auto matrices = boneMatrices(*renderer);
        for (const SharedSurface& surface : renderer->mesh()->surfaces)
            for (const Vertex& vertex : surface->vertices)
                if (mainBone(vertex) == index) points.emplace_back(matrices[index] * vec4(vertex.position, 1));
    }
    return points;
}

// A ring or a bracelet on the hand: part of the hand that holds, as far as sinking goes.
bool wornOn(const Object& hand, const MeshRenderer& renderer) {
    bool anchored = false;
    for (const Object* step = &renderer.object(); step; step = step->parent()) {
        anchored = anchored || endsWith(step->name, "Anchor");
        if (step == &hand) return anchored;
    }
    return false;
}

const Object* personOf(const Object& hand) {
    const Object* person = &hand;
    while (person->parent() && person->parent()->parent()) person = person->parent();
    return person;
}

}  // namespace

float CloseLooks::nearest(const std::vector<vec3>& points, const std::vector<vec3>& triangles, float cap) {
    float best = cap;
    const auto near = within(points, grown(boundsOf(triangles), cap));
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const vec3 a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
        const Bounds corners = grown(boundsOf({a, b, c}), best);
        for (const vec3 point : near)
            if (corners.contains(point)) best = std::min(best, glm::distance(point, closestOnTriangle(point, a, b, c)));
        if (best < 0.002F) break;  // plainly touching: the rest would say no more
    }
    return best;
}

float CloseLooks::sinking(const std::vector<vec3>& points, const std::vector<vec3>& triangles) {
    // The triangles in cells as wide as the deepest sinking looked for, so that each point meets only those near it.
    constexpr float cell = deepestMeasured;
    const Bounds box = boundsOf(triangles);
    const auto cellOf = [&](vec3 point) { return glm::ivec3(glm::floor((point - box.low) / cell)); };
    const auto key = [](glm::ivec3 at) {
        return (std::int64_t(at.x) * 73856093) ^ (std::int64_t(at.y) * 19349663) ^ (std::int64_t(at.z) * 83492791);
    };
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        const glm::ivec3 low = cellOf(glm::min(triangles[first], glm::min(triangles[first + 1], triangles[first + 2])));
        const glm::ivec3 high =
            cellOf(glm::max(triangles[first], glm::max(triangles[first + 1], triangles[first + 2])));
        for (int x = low.x; x <= high.x; ++x)
            for (int y = low.y; y <= high.y; ++y)
                for (int z = low.z; z <= high.z; ++z) cells[key({x, y, z})].push_back(first);
    }

    float deepest = 0;
    std::vector<std::size_t> near;
    for (const vec3 point : within(points, box)) {
        near.clear();
        const glm::ivec3 at = cellOf(point);
        for (int x = -1; x <= 1; ++x)
            for (int y = -1; y <= 1; ++y)
                for (int z = -1; z <= 1; ++z)
                    if (const auto found = cells.find(key(at + glm::ivec3(x, y, z))); found != cells.end())
                        near.insert(near.end(), found->second.begin(), found->second.end());
        // The nearest surface says whether the point is in or out; where several meet there (an edge or a corner),
        // it is inside only if it lies behind all of them. A point with no surface within reach is not judged.
        float nearestDistance = deepestMeasured;
        bool inside = false;
        for (const std::size_t first : near) {
            const vec3 a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
            const vec3 normal = glm::cross(b - a, c - a);
            if (glm::dot(normal, normal) < 1e-14F) continue;
            const float distance = glm::distance(point, closestOnTriangle(point, a, b, c));
            const bool behind = glm::dot(point - a, normal) < 0;
            if (distance < nearestDistance - 1e-5F) {
                nearestDistance = distance;
                inside = behind;
            } else if (distance < nearestDistance + 1e-5F) {
                inside = inside && behind;
            }
        }
        if (inside) deepest = std::max(deepest, nearestDistance);
    }
    return deepest;
}

void CloseLooks::restart(int level) {
    covering_.clear();
    knownSeen_.clear();
    holding_.clear();
    known_.clear();
    const World& world = session_.world();
    const Data table =
        Data::load(world.folders().project + "/tests/levels/close_looks.yaml", "tests/levels/close_looks.yaml");
    if (const Data* listed = table.find(std::to_string(level)))
        for (const Data& path : listed->list()) known_.push_back(path.text());
}

void CloseLooks::fault(const std::string& what, const std::string& message) {
    if (std::ranges::find(known_, what) == known_.end()) throw Failure(message);
    knownSeen_.try_emplace(what, message);
}

std::string CloseLooks::notes() const {
    std::string line;
    for (const auto& [path, message] : knownSeen_) line += fmt::format("{}still {}", line.empty() ? "" : "; ", message);
    for (const auto& [path, covered] : covering_)
        line += fmt::format("{}{} covers {:.0f}% of the screen close to {} at {:.1f} s", line.empty() ? "" : "; ", path,
                            covered.share * 100, covered.camera, covered.at);
    return line;
}

void CloseLooks::watch(double secondsIn) {
    checkHands(secondsIn);
    checkCamera(secondsIn);
}

void CloseLooks::checkHands(double secondsIn) {
    World& world = session_.world();
    std::vector<MeshRenderer*> renderers = world.findAll<MeshRenderer>();
    std::erase_if(renderers, [](const MeshRenderer* r) { return !r->running() || !r->mesh(); });
    const bool weighSinking = frames_++ % sinkingEvery == 0;
    const auto held = heldThings(world, renderers);
    // A thing let go of and taken again has to be reached for again.
    std::erase_if(holding_, [&](const auto& entry) {
        return std::ranges::none_of(
            held, [&](const auto& h) { return h.first->path() + " " + h.second.name == entry.first; });
    });
    for (const auto& [hand, thing] : held) {
        const std::vector<vec3> palm = handPoints(*hand, renderers);
        if (palm.empty()) continue;  // the hand is not drawn
        std::vector<vec3> triangles, points;
        for (const MeshRenderer* renderer : thing.renderers) {
            appendTriangles(*renderer, triangles);
            appendPoints(*renderer, points);
        }
        const double since = holding_.try_emplace(hand->path() + " " + thing.name, secondsIn).first->second;
        if (secondsIn < since + settling) continue;  // the hand is still on its way
        const float gap = nearest(palm, triangles, searchReach);
        if (gap > farthestGrip)
            fault(thing.name, fmt::format("{} floats {} from the palm and fingers of {}, {:.1f} s in", thing.name,
                                          gap >= searchReach ? "more than 10 cm" : fmt::format("{:.1f} cm", gap * 100),
                                          hand->path(), secondsIn));

        // Sunk into the body that holds it, or into anything else drawn. The holding hand itself is left to the grip
        // above: its rigid fingers close round a handle.
        if (!weighSinking) continue;
        const Bounds box = boundsOf(points);
        const Object* holder = personOf(*hand);
        for (const MeshRenderer* other : renderers) {
            if (thing.holds(other->object()) || wornOn(*hand, *other)) continue;
            if (!other->bones().empty() && personOf(other->object()) != holder) continue;
            if (!meet(grown(other->bounds(), -deepestSinking), box)) continue;
            std::vector<vec3> theirs, theirPoints;
            const Bounds around = grown(box, 0.05F), inside = grown(box, 0.01F);
            appendTriangles(*other, theirs, &around, hand);
            if (theirs.empty() || overlapDepth(boundsOf(theirs), box) <= deepestSinking) continue;
            appendPoints(*other, theirPoints, &inside);
            const float depth = std::max(sinking(points, theirs), sinking(theirPoints, triangles));
            if (depth > deepestSinking)
                fault(thing.name, fmt::format("{} sinks {:.1f} cm into {}, {:.1f} s in", thing.name, depth * 100,
                                              other->object().path(), secondsIn));
        }
    }
}

void CloseLooks::checkCamera(double secondsIn) {
    World& world = session_.world();
    const Ref<Camera> camera = Camera::main(world);
    if (!camera || camera->orthographic) return;
    const Object& eye = camera->object();
    const mat4 fromWorld = glm::inverse(eye.matrix());
    const vec3 corner = fromWorld * vec4(camera->viewportRay({1, 1}).origin, 1);
    const vec2 half = glm::abs(vec2(corner));
    const float near = camera->nearClip;

    // Solid colliders, but not the player's own, nor the rig that carries the camera.
    const Pose plane{eye.toWorld({0, 0, near}), rotationOf(eye.matrix())};
    for (const auto& contact :
         world.system<Physics>().contacts({Shape::box({2 * half.x, 2 * half.y, 0.002F}), plane}, camera->layers)) {
        const Object& owner = contact.collider->object();
        if (owner.layer() == world.layer("Player")) continue;
        bool ownRig = false;
        for (const Object* step = &eye; step && !ownRig; step = step->parent()) ownRig = step == &owner;
        if (ownRig) continue;
        fault(owner.path(), fmt::format("the near plane of {} cuts the collider of {}, {:.1f} s in", eye.path(),
                                        owner.path(), secondsIn));
    }

    const vec4 screen = camera->pixelRect();
    Bounds nearBox;
    for (const vec2 at : {vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 1)})
        nearBox.include(camera->viewportRay(at).origin);
    for (const MeshRenderer* renderer : world.findAll<MeshRenderer>()) {
        if (!renderer->running() || !renderer->mesh() || !camera->layers.has(renderer->object().layer())) continue;
        const Bounds bounds = renderer->bounds();
        const vec3 closest = glm::clamp(eye.position(), bounds.low, bounds.high);
        if (glm::distance(closest, eye.position()) > nearReach) continue;
        std::vector<vec3> triangles;
        const Bounds reach{eye.position() - nearReach, eye.position() + nearReach};
        appendTriangles(*renderer, triangles, &reach);

        if (meet(bounds, grown(nearBox, 0.001F)))
            for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
                std::array<vec3, 3> local{};
                for (std::size_t k = 0; k < 3; ++k) local.at(k) = fromWorld * vec4(triangles[first + k], 1);
                // Where the triangle crosses the near plane, as a segment on it; it cuts if that meets the screen.
                std::vector<vec2> crossing;
                for (std::size_t k = 0; k < 3; ++k) {
                    const vec3 a = local.at(k), b = local.at((k + 1) % 3);
                    if ((a.z - near) * (b.z - near) < 0)
                        crossing.push_back(glm::mix(vec2(a), vec2(b), (near - a.z) / (b.z - a.z)));
                }
                if (crossing.size() != 2) continue;
                float enter = 0, leave = 1;
                const vec2 from = crossing[0], along = crossing[1] - crossing[0];
                for (int axis = 0; axis < 2 && enter <= leave; ++axis) {
                    if (std::abs(along[axis]) < 1e-9F) {
                        if (std::abs(from[axis]) > half[axis]) leave = -1;
                        continue;
                    }
                    float t0 = (-half[axis] - from[axis]) / along[axis], t1 = (half[axis] - from[axis]) / along[axis];
                    if (t0 > t1) std::swap(t0, t1);
                    enter = std::max(enter, t0);
                    leave = std::min(leave, t1);
                }
                if (enter <= leave) {
                    fault(renderer->object().path(), fmt::format("the near plane of {} cuts {}, {:.1f} s in",
                                                                 eye.path(), renderer->object().path(), secondsIn));
                    break;
                }
            }

        // How much of the screen its part close to the eye covers.
        Bounds seen;
        for (const vec3 point : triangles) {
            if (glm::distance(point, eye.position()) > nearReach) continue;
            const vec3 onScreen = camera->worldToScreen(point);
            if (onScreen.z > near)
                seen.include(
                    vec3(glm::clamp(vec2(onScreen), vec2(screen), vec2(screen) + vec2(screen.z, screen.w)), 0));
        }
        if (seen.empty()) continue;
        const float share = (seen.size().x * seen.size().y) / (screen.z * screen.w);
        Covering& covered = covering_[renderer->object().path()];
        if (share > largestNearShare && share > covered.share) covered = {share, secondsIn, eye.path()};
    }
    std::erase_if(covering_, [](const auto& entry) { return entry.second.share == 0; });
}

}  // namespace bloom
