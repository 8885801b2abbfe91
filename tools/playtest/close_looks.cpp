#include "playtest/close_looks.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <numeric>
#include <set>
#include <unordered_map>

#include "core/player/hand_ik.h"
#include "core/player/movers.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/running.h"

namespace bloom {

// Boxes in a tree, halved along their longest side until a few are left in each leaf, so that those near a place
// are found without looking at the rest.
struct BoxTree {
    struct Node {
        Bounds box;
        std::uint32_t begin = 0, end = 0;  // its items, in `items`
        std::uint32_t children = 0;        // the first of two, or 0 for a leaf
    };
    std::vector<Node> nodes;
    std::vector<std::uint32_t> items;  // in the order of the leaves
    std::vector<Bounds> boxes;         // of each of them, in the same order
};

// Every vertex and triangle of a mesh at rest, its surfaces one after the other, with trees of the triangles' boxes:
// one over all of them, and on a skinned mesh one for each bone over the triangles whose first corner mostly follows
// it. So only the few triangles near a place are ever moved into the world, and a room costs little.
struct MeshGeometry {
    std::vector<vec3> positions;
    std::vector<std::uint8_t> bones;  // the bone that each vertex mostly follows, on a skinned mesh
    std::vector<std::array<std::uint32_t, 3>> triangles;
    std::vector<std::size_t> slots;        // the surface of each triangle
    std::vector<std::size_t> vertexSlots;  // and of each vertex
    BoxTree whole;
    std::vector<BoxTree> boneTrees;
    std::vector<std::vector<std::uint32_t>> boneVertices;
    std::vector<Bounds> boneBoxes;  // of the vertices that follow each bone, at rest
    std::vector<float> boneWidest;  // the largest side of the box of any triangle in the bone's tree, at rest
    std::vector<mat4> fromRest;
};

namespace {
constexpr float searchReach = 0.1F;  // a grip is measured up to this far; past it the line says "more than"
constexpr std::size_t noBone = ~std::size_t(0);
constexpr std::uint32_t leafSize = 8;
constexpr int coarseWidth = 64;  // of the raster that weighs what covers the screen close to the eye

std::string leafOf(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool endsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::size_t mainBone(const Vertex& vertex) {
    std::size_t heaviest = 0;
    for (std::size_t share = 1; share < 4; ++share)
        if (vertex.weights[int(share)] > vertex.weights[int(heaviest)]) heaviest = share;
    return vertex.bones.at(heaviest);
}

bool meet(const Bounds& a, const Bounds& b) {
    return a.low.x <= b.high.x && a.low.y <= b.high.y && a.low.z <= b.high.z && b.low.x <= a.high.x &&
           b.low.y <= a.high.y && b.low.z <= a.high.z;
}

bool inside(const Bounds& box, vec3 point) {
    return box.low.x <= point.x && point.x <= box.high.x && box.low.y <= point.y && point.y <= box.high.y &&
           box.low.z <= point.z && point.z <= box.high.z;
}

Bounds around(vec3 a, vec3 b, vec3 c) { return {glm::min(a, glm::min(b, c)), glm::max(a, glm::max(b, c))}; }

Bounds boundsOf(const std::vector<vec3>& points) {
    Bounds box;
    for (const vec3 point : points) {
        box.low = glm::min(box.low, point);
        box.high = glm::max(box.high, point);
    }
    return box;
}

Bounds grown(Bounds box, float by) {
    box.low -= by;
    box.high += by;
    return box;
}

BoxTree buildTree(const std::vector<Bounds>& boxes, const std::vector<std::uint32_t>& items) {
    BoxTree tree;
    std::vector<std::uint32_t> order(items.size());
    std::iota(order.begin(), order.end(), 0U);
    tree.nodes.push_back({{}, 0, static_cast<std::uint32_t>(order.size()), 0});
    for (std::size_t at = 0; at < tree.nodes.size(); ++at) {
        const std::uint32_t begin = tree.nodes[at].begin, end = tree.nodes[at].end;
        Bounds box, middles;
        for (std::uint32_t k = begin; k < end; ++k) {
            box.low = glm::min(box.low, boxes[order[k]].low);
            box.high = glm::max(box.high, boxes[order[k]].high);
            const vec3 middle = boxes[order[k]].centre();
            middles.low = glm::min(middles.low, middle);
            middles.high = glm::max(middles.high, middle);
        }
        tree.nodes[at].box = box;
        if (end - begin <= leafSize) continue;
        const vec3 size = middles.size();
        const int axis = size.x >= size.y && size.x >= size.z ? 0 : (size.y >= size.z ? 1 : 2);
        const std::uint32_t half = begin + (end - begin) / 2;
        std::nth_element(
            order.begin() + begin, order.begin() + half, order.begin() + end,
            [&](std::uint32_t a, std::uint32_t b) { return boxes[a].centre()[axis] < boxes[b].centre()[axis]; });
        tree.nodes[at].children = static_cast<std::uint32_t>(tree.nodes.size());
        tree.nodes.push_back({{}, begin, half, 0});
        tree.nodes.push_back({{}, half, end, 0});
    }
    for (const std::uint32_t k : order) {
        tree.items.push_back(items[k]);
        tree.boxes.push_back(boxes[k]);
    }
    return tree;
}

// A tree over the triangles of a mesh at rest, by their index.
BoxTree buildTree(const MeshGeometry& geometry, const std::vector<std::uint32_t>& triangles) {
    std::vector<Bounds> boxes;
    for (const std::uint32_t triangle : triangles) {
        const auto& corners = geometry.triangles[triangle];
        boxes.push_back(
            around(geometry.positions[corners[0]], geometry.positions[corners[1]], geometry.positions[corners[2]]));
    }
    return buildTree(boxes, triangles);
}

// A tree over triangles given by their three corners, by the index of their first corner.
BoxTree buildTree(const std::vector<vec3>& triangles) {
    std::vector<Bounds> boxes;
    std::vector<std::uint32_t> firsts;
    for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
        boxes.push_back(around(triangles[first], triangles[first + 1], triangles[first + 2]));
        firsts.push_back(static_cast<std::uint32_t>(first));
    }
    return buildTree(boxes, firsts);
}

// The square of how far apart two boxes lie: 0 where they meet.
float apart(const Bounds& a, const Bounds& b) {
    const vec3 gap = glm::max(glm::max(a.low - b.high, b.low - a.high), vec3(0));
    return glm::dot(gap, gap);
}

// Visits the items whose boxes lie within `reach` of `around`, the nearer half of each split first, so that a visit
// that shrinks `reach` soon leaves the rest unvisited. A reach of 0 visits those that meet it.
template <class Visit>
void visitTree(const BoxTree& tree, const Bounds& around, const float& reach, const Visit& visit) {
    if (tree.nodes.empty()) return;
    std::array<std::uint32_t, 64> stack{};
    std::size_t depth = 0;
    stack[depth++] = 0;
    while (depth > 0) {
        const BoxTree::Node& node = tree.nodes[stack[--depth]];
        if (apart(around, node.box) > reach * reach) continue;
        if (node.children == 0 || depth + 2 > stack.size()) {
            for (std::uint32_t k = node.begin; k < node.end; ++k)
                if (apart(around, tree.boxes[k]) <= reach * reach) visit(tree.items[k]);
            continue;
        }
        const bool secondNearer =
            apart(around, tree.nodes[node.children + 1].box) < apart(around, tree.nodes[node.children].box);
        stack[depth++] = node.children + (secondNearer ? 0 : 1);  // the nearer comes off the stack first
        stack[depth++] = node.children + (secondNearer ? 1 : 0);
    }
}

template <class Visit>
void visitTree(const BoxTree& tree, const Bounds& box, const Visit& visit) {
    constexpr float meeting = 0;
    visitTree(tree, box, meeting, visit);
}

template <class Visit>
void visitNearest(const BoxTree& tree, vec3 point, const float& reach, const Visit& visit) {
    visitTree(tree, Bounds{point, point}, reach, visit);
}

MeshGeometry makeGeometry(const Mesh& mesh) {
    MeshGeometry geometry;
    const bool skinned = !mesh.bones.empty();
    keepSurfaces(mesh);  // the triangles, and the bone that moves each vertex of a figure most
    for (std::size_t slot = 0; slot < mesh.surfaces.size(); ++slot) {
        if (!mesh.surfaces[slot]) continue;
        const SurfaceData& surface = *mesh.surfaces[slot];
        const auto base = static_cast<std::uint32_t>(geometry.positions.size());
        geometry.positions.insert(geometry.positions.end(), mesh.positions[slot].begin(), mesh.positions[slot].end());
        geometry.vertexSlots.resize(geometry.positions.size(), slot);
        if (skinned)
            for (const Vertex& vertex : surface.vertices)
                geometry.bones.push_back(static_cast<std::uint8_t>(mainBone(vertex)));
        for (std::size_t first = 0; first + 2 < surface.indices.size(); first += 3) {
            geometry.triangles.push_back(
                {base + surface.indices[first], base + surface.indices[first + 1], base + surface.indices[first + 2]});
            geometry.slots.push_back(slot);
        }
    }
    std::vector<std::uint32_t> all(geometry.triangles.size());
    std::iota(all.begin(), all.end(), 0U);
    geometry.whole = buildTree(geometry, all);
    if (!skinned) return geometry;

    const std::size_t count = mesh.bones.size();
    for (const Mesh::Bone& bone : mesh.bones)
        geometry.fromRest.push_back(glm::inverse(toMatrix(bone.rest.position, bone.rest.rotation)));
    geometry.boneVertices.resize(count);
    geometry.boneBoxes.resize(count);
    for (std::uint32_t vertex = 0; vertex < geometry.positions.size(); ++vertex) {
        const std::size_t bone = geometry.bones[vertex];
        geometry.boneVertices.at(bone).push_back(vertex);
        geometry.boneBoxes[bone].include(geometry.positions[vertex]);
    }
    std::vector<std::vector<std::uint32_t>> byBone(count);
    geometry.boneWidest.assign(count, 0);
    for (std::uint32_t triangle = 0; triangle < geometry.triangles.size(); ++triangle) {
        const auto& corners = geometry.triangles[triangle];
        const std::size_t bone = geometry.bones[corners[0]];
        byBone[bone].push_back(triangle);
        const vec3 size =
            around(geometry.positions[corners[0]], geometry.positions[corners[1]], geometry.positions[corners[2]])
                .size();
        geometry.boneWidest[bone] = std::max({geometry.boneWidest[bone], size.x, size.y, size.z});
    }
    for (const auto& triangles : byBone) geometry.boneTrees.push_back(buildTree(geometry, triangles));
    return geometry;
}

// Where a renderer's mesh stands in the world now: one matrix if it is rigid, one for each bone if it is skinned.
struct Placed {
    const MeshRenderer* renderer = nullptr;
    const MeshGeometry* geometry = nullptr;
    std::vector<mat4> matrices;

    bool rigid() const { return matrices.size() == 1 && renderer->bones().empty(); }
    vec3 at(std::uint32_t vertex) const {
        const mat4& matrix = rigid() ? matrices[0] : matrices[geometry->bones[vertex]];
        return vec3(matrix * vec4(geometry->positions[vertex], 1));
    }
};

Placed place(const MeshRenderer& renderer, const MeshGeometry& geometry) {
    Placed placed{&renderer, &geometry, {}};
    if (renderer.bones().empty()) {
        placed.matrices = {renderer.toWorld()};
        return placed;
    }
    for (std::size_t bone = 0; bone < renderer.bones().size(); ++bone) {
        const Object* moved = renderer.bones()[bone].get();
        placed.matrices.push_back((moved ? moved->matrix() : renderer.toWorld()) * geometry.fromRest.at(bone));
    }
    return placed;
}

// Visits the triangles of a placed mesh that may reach into `region`, a box in the world. On a skinned mesh a
// triangle that reaches into it has its first corner within its width of it; twice its width at rest, and a
// centimetre, allows for the stretch of a bent joint.
template <class Visit>
void visitNear(const Placed& placed, const Bounds& region, const Visit& visit) {
    const MeshGeometry& geometry = *placed.geometry;
    if (placed.rigid()) {
        visitTree(geometry.whole, region.transformed(glm::inverse(placed.matrices[0])), visit);
        return;
    }
    for (std::size_t bone = 0; bone < geometry.boneTrees.size(); ++bone) {
        const BoxTree& tree = geometry.boneTrees[bone];
        if (tree.nodes.empty() || tree.nodes[0].box.empty()) continue;
        const Bounds wide = grown(region, 2 * geometry.boneWidest[bone] + 0.01F);
        if (!meet(tree.nodes[0].box.transformed(placed.matrices[bone]), wide)) continue;
        visitTree(tree, wide.transformed(glm::inverse(placed.matrices[bone])), visit);
    }
}

// The triangles of a placed mesh that reach into `region`, three corners each in the world, and the surface of each
// if asked for.
void trianglesIn(const Placed& placed, const Bounds& region, std::vector<vec3>& to,
                 std::vector<std::size_t>* slots = nullptr) {
    const MeshGeometry& geometry = *placed.geometry;
    visitNear(placed, region, [&](std::uint32_t triangle) {
        const auto& corners = geometry.triangles[triangle];
        const std::array<vec3, 3> world{placed.at(corners[0]), placed.at(corners[1]), placed.at(corners[2])};
        if (!meet(around(world[0], world[1], world[2]), region)) return;
        to.insert(to.end(), world.begin(), world.end());
        if (slots) slots->push_back(geometry.slots[triangle]);
    });
}

// The vertices of a placed mesh in `region`, in the world, but none of a surface marked in `skipped`.
void pointsIn(const Placed& placed, const Bounds& region, std::vector<vec3>& to,
              const std::vector<bool>& skipped = {}) {
    const MeshGeometry& geometry = *placed.geometry;
    std::vector<std::uint32_t> vertices;
    if (placed.rigid()) {
        visitNear(placed, region, [&](std::uint32_t triangle) {
            vertices.insert(vertices.end(), geometry.triangles[triangle].begin(), geometry.triangles[triangle].end());
        });
        std::ranges::sort(vertices);
        vertices.erase(std::unique(vertices.begin(), vertices.end()), vertices.end());
    } else {
        for (std::size_t bone = 0; bone < geometry.boneVertices.size(); ++bone)
            if (!geometry.boneBoxes[bone].empty() &&
                meet(geometry.boneBoxes[bone].transformed(placed.matrices[bone]), region))
                vertices.insert(vertices.end(), geometry.boneVertices[bone].begin(), geometry.boneVertices[bone].end());
    }
    for (const std::uint32_t vertex : vertices) {
        const std::size_t slot = geometry.vertexSlots[vertex];
        if (slot < skipped.size() && skipped[slot]) continue;
        if (const vec3 point = placed.at(vertex); inside(region, point)) to.push_back(point);
    }
}

void allPoints(const Placed& placed, std::vector<vec3>& to) {
    for (std::uint32_t vertex = 0; vertex < placed.geometry->positions.size(); ++vertex)
        to.push_back(placed.at(vertex));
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

// The share of the overlap of two boxes along their thinnest common axis: how far they could have sunk.
float overlapDepth(const Bounds& a, const Bounds& b) {
    const vec3 both = glm::min(a.high, b.high) - glm::max(a.low, b.low);
    return std::min({both.x, both.y, both.z});
}

std::vector<vec3> within(const std::vector<vec3>& points, const Bounds& box) {
    std::vector<vec3> kept;
    std::ranges::copy_if(points, std::back_inserter(kept), [&](vec3 point) { return inside(box, point); });
    return kept;
}

bool isHand(std::string_view name) { return name == "RightHand" || name == "LeftHand"; }

// The sibling places from the top down to an object, which orders objects as the scene lists them.
std::vector<std::size_t> placeInScene(const Object& object) {
    std::vector<std::size_t> places;
    for (const Object* step = &object; step->parent(); step = step->parent()) {
        const auto& siblings = step->parent()->children();
        places.push_back(static_cast<std::size_t>(
            std::ranges::find_if(siblings, [&](const auto& child) { return child.get() == step; }) - siblings.begin()));
    }
    std::ranges::reverse(places);
    return places;
}

struct Held {
    std::vector<const MeshRenderer*> renderers;
    std::vector<const Object*> roots;  // the outermost objects that ride in the hand, as the scene lists them
    std::string name;                  // of the first of them

    bool holds(const Object& object) const {
        for (const Object* step = &object; step; step = step->parent())
            if (std::ranges::find(roots, step) != roots.end()) return true;
        return false;
    }
};

// Every object that a hand holds, by the hand's bone: what lies below a grip or a hand bone (not a worn anchor, nor
// a thing thrown and in flight), what stands at a hand's goal while a driver pulls the hand there, and what both
// hands carry between their goals.
std::map<const Object*, Held> heldThings(World& world, const std::vector<const MeshRenderer*>& renderers) {
    std::map<const Object*, std::vector<const Object*>> holders;  // goal, or what holds both goals -> hands
    for (const IKControl* driver : IKControl::drivers(world)) {
        if (!driver->ikActive) continue;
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
            // Thrown: it has left the grip while it flies, though it still hangs below the hand in the scene.
            if (const auto* flight = step->tryGet<Mover>(); flight && flight->underway()) break;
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
            }
            break;
        }
    }
    for (auto& [hand, thing] : held) {
        if (thing.roots.size() > 1)
            std::ranges::sort(thing.roots, {}, [](const Object* root) { return placeInScene(*root); });
        thing.name = thing.roots.front()->path();
    }
    return held;
}

std::size_t boneIndex(const MeshRenderer& renderer, const Object* bone) {
    const auto& bones = renderer.bones();
    const auto found = std::ranges::find_if(bones, [&](const Ref<Object>& b) { return b.get() == bone; });
    return found == bones.end() ? noBone : static_cast<std::size_t>(found - bones.begin());
}

bool isUtensil(const Held& thing) {
    vec3 size(0);
    for (const MeshRenderer* renderer : thing.renderers)
        size = glm::max(size, renderer->mesh()->bounds.size() * glm::length(vec3(renderer->toWorld()[0])));
    return CloseLooks::utensilShaped(size);
}

// What is eaten or drunk: the surfaces that a model names so.
bool isEdible(std::string_view material) { return material == "food" || material == "drink"; }

// Whether a triangle crossing the near plane, in the eye's space, crosses it within the screen.
bool cutsNearPlane(const std::array<vec3, 3>& local, float near, vec2 half) {
    std::vector<vec2> crossing;
    for (std::size_t k = 0; k < 3; ++k) {
        const vec3 a = local.at(k), b = local.at((k + 1) % 3);
        if ((a.z - near) * (b.z - near) < 0) crossing.push_back(glm::mix(vec2(a), vec2(b), (near - a.z) / (b.z - a.z)));
    }
    if (crossing.size() != 2) return false;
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
    return enter <= leave;
}

}  // namespace

const MeshGeometry& CloseLooks::geometryOf(const MeshRenderer& renderer) {
    std::shared_ptr<const MeshGeometry>& kept = geometries_[renderer.sharedMesh()];
    if (!kept) kept = std::make_shared<MeshGeometry>(makeGeometry(*renderer.mesh()));
    return *kept;
}

float CloseLooks::nearest(const std::vector<vec3>& points, const std::vector<vec3>& triangles, float cap) {
    float best = cap;
    const BoxTree tree = buildTree(triangles);
    for (const vec3 point : within(points, grown(boundsOf(triangles), cap))) {
        visitNearest(tree, point, best, [&](std::uint32_t first) {
            best = std::min(best, glm::distance(point, closestOnTriangle(point, triangles[first], triangles[first + 1],
                                                                         triangles[first + 2])));
        });
        if (best < 0.002F) break;  // plainly touching: the rest would say no more
    }
    return best;
}

float CloseLooks::sinking(const std::vector<vec3>& points, const std::vector<vec3>& triangles) {
    const BoxTree tree = buildTree(triangles);
    float deepest = 0;
    for (const vec3 point : within(points, boundsOf(triangles))) {
        // The nearest surface says whether the point is in or out; where several meet there (an edge or a corner),
        // it is inside only if it lies behind all of them. A point with no surface within reach is not judged.
        float nearestDistance = deepestMeasured, reach = deepestMeasured + 1e-5F;
        bool inside = false;
        visitNearest(tree, point, reach, [&](std::uint32_t first) {
            const vec3 a = triangles[first], b = triangles[first + 1], c = triangles[first + 2];
            const vec3 normal = glm::cross(b - a, c - a);
            if (glm::dot(normal, normal) < 1e-14F) return;
            const float distance = glm::distance(point, closestOnTriangle(point, a, b, c));
            const bool behind = glm::dot(point - a, normal) < 0;
            if (distance < nearestDistance - 1e-5F) {
                nearestDistance = distance;
                reach = distance + 1e-5F;
                inside = behind;
            } else if (distance < nearestDistance + 1e-5F) {
                inside = inside && behind;
            }
        });
        if (inside) deepest = std::max(deepest, nearestDistance);
    }
    return deepest;
}

// Long, and thin every other way.
bool CloseLooks::utensilShaped(vec3 size) {
    std::array<float, 3> sides{size.x, size.y, size.z};
    std::ranges::sort(sides);
    return sides[1] < thinnest && sides[2] >= shortestUtensil;
}

std::vector<vec3> CloseLooks::shortOfWorkingEnd(const std::vector<vec3>& points, vec3 hand) {
    float farthest = 0;
    for (const vec3 point : points) farthest = std::max(farthest, glm::distance(point, hand));
    std::vector<vec3> kept;
    std::ranges::copy_if(points, std::back_inserter(kept),
                         [&](vec3 point) { return glm::distance(point, hand) < farthest - workingEnd; });
    return kept;
}

std::vector<float> CloseLooks::closeShares(const std::vector<std::vector<vec3>>& things, vec2 half, float near) {
    // A coarse raster of the screen, each pixel keeping the nearest surface along its ray and whose it is. A ray
    // through the pixel at (u, v) of the screen runs along (u * half.x, v * half.y, 1) * near.
    const int width = coarseWidth;
    const int height = std::max(1, static_cast<int>(std::lround(coarseWidth * half.y / std::max(half.x, 1e-6F))));
    const auto pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::vector<float> depth(pixels, nearReach);
    std::vector<int> owner(pixels, -1);
    const auto toPixels = [&](vec3 point) {
        return vec2((point.x / point.z * near / half.x * 0.5F + 0.5F) * static_cast<float>(width),
                    (point.y / point.z * near / half.y * 0.5F + 0.5F) * static_cast<float>(height));
    };
    for (std::size_t thing = 0; thing < things.size(); ++thing) {
        const std::vector<vec3>& triangles = things[thing];
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const std::array<vec3, 3> corners{triangles[first], triangles[first + 1], triangles[first + 2]};
            const vec3 normal = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
            const float facing = glm::dot(normal, corners[0]);  // the eye stands at the origin
            if (std::abs(facing) < 1e-12F) continue;            // seen edge on
            // What lies in front of the near plane, as a polygon on the screen.
            std::vector<vec2> kept;
            for (std::size_t k = 0; k < 3; ++k) {
                const vec3 here = corners.at(k), next = corners.at((k + 1) % 3);
                if (here.z >= near) kept.push_back(toPixels(here));
                if ((here.z >= near) != (next.z >= near))
                    kept.push_back(toPixels(glm::mix(here, next, (near - here.z) / (next.z - here.z))));
            }
            if (kept.size() < 3) continue;
            Bounds onScreen;
            for (const vec2 point : kept) onScreen.include(vec3(point, 0));
            const int left = std::max(0, static_cast<int>(std::ceil(onScreen.low.x - 0.5F)));
            const int right = std::min(width - 1, static_cast<int>(std::floor(onScreen.high.x - 0.5F)));
            const int bottom = std::max(0, static_cast<int>(std::ceil(onScreen.low.y - 0.5F)));
            const int top = std::min(height - 1, static_cast<int>(std::floor(onScreen.high.y - 0.5F)));
            for (int y = bottom; y <= top; ++y)
                for (int x = left; x <= right; ++x) {
                    const vec2 centre(static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F);
                    bool in = true, out = true;  // on the inner side of every edge, wound either way
                    for (std::size_t k = 0; k < kept.size(); ++k) {
                        const vec2 a = kept[k], b = kept[(k + 1) % kept.size()];
                        const float side = (b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x);
                        in = in && side >= 0;
                        out = out && side <= 0;
                    }
                    if (!in && !out) continue;
                    const vec3 ray((centre.x / static_cast<float>(width) * 2 - 1) * half.x / near,
                                   (centre.y / static_cast<float>(height) * 2 - 1) * half.y / near, 1);
                    const float along = facing / glm::dot(normal, ray);
                    const float distance = along * glm::length(ray);
                    const std::size_t pixel =
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                    if (along > 0 && distance < depth[pixel]) {
                        depth[pixel] = distance;
                        owner[pixel] = static_cast<int>(thing);
                    }
                }
        }
    }
    std::vector<float> shares(things.size(), 0);
    for (const int shown : owner)
        if (shown >= 0) shares[static_cast<std::size_t>(shown)] += 1.F / static_cast<float>(pixels);
    return shares;
}

void CloseLooks::restart(int level) {
    covering_.clear();
    knownSeen_.clear();
    holding_.clear();
    known_.clear();
    geometries_.clear();
    const World& world = session_.world();
    const Data table =
        Data::load(world.folders().project + "/tests/levels/close_looks.yaml", "tests/levels/close_looks.yaml");
    if (const Data* listed = table.find(std::to_string(level)))
        for (const Data& path : listed->list()) known_.push_back(path.text());
}

void CloseLooks::fault(const Finding& finding, float measure, const std::string& message) {
    if (std::ranges::find(known_, finding.what) == known_.end()) throw Failure(message);
    const auto key = std::pair(finding.what, finding.with);
    const auto [seen, first] = knownSeen_.try_emplace(key, Seen{message, measure});
    if (first) {
        if (onListedFault)
            onListedFault(leafOf(finding.what) + (finding.with.empty() ? "" : "-" + leafOf(finding.with)));
    } else if (measure > seen->second.measure) {
        seen->second = {message, measure};  // the worst of it is what a mend has to clear
    }
}

std::string CloseLooks::notes() const {
    std::string line;
    for (const auto& [key, seen] : knownSeen_)
        line += fmt::format("{}still {}", line.empty() ? "" : "; ", seen.message);
    // A listed fault that did not show may be mended, or may show only at another size or pace: whoever mends it
    // looks for it in every sweep before taking it off.
    std::vector<std::string> missing;
    for (const std::string& path : known_)
        if (std::ranges::none_of(knownSeen_, [&](const auto& seen) { return seen.first.first == path; }))
            missing.push_back(path);
    if (!missing.empty())
        line += fmt::format("{}listed but not found: {}", line.empty() ? "" : "; ", fmt::join(missing, ", "));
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
    std::vector<const MeshRenderer*> renderers;
    for (const MeshRenderer* renderer : Running<MeshRenderer>::in(world))
        if (renderer->mesh()) renderers.push_back(renderer);
    const bool weighSinking = frames_++ % sinkingEvery == 0;
    const auto held = heldThings(world, renderers);
    // A thing let go of and taken again has to be reached for again.
    std::erase_if(holding_, [&](const auto& entry) {
        return std::ranges::none_of(
            held, [&](const auto& h) { return h.first->path() + " " + h.second.name == entry.first; });
    });
    std::set<std::string> weighed;  // for sinking, this frame
    for (const auto& [hand, thing] : held) {
        // The palm and fingers of the hand as drawn: the vertices of the person's skin and clothes that follow it.
        std::vector<vec3> palm;
        for (const MeshRenderer* renderer : renderers)
            if (const std::size_t bone = boneIndex(*renderer, hand); bone != noBone) {
                const Placed placed = place(*renderer, geometryOf(*renderer));
                for (const std::uint32_t vertex : placed.geometry->boneVertices.at(bone))
                    palm.push_back(placed.at(vertex));
            }
        if (palm.empty()) continue;  // the hand is not drawn
        const double since = holding_.try_emplace(hand->path() + " " + thing.name, secondsIn).first->second;
        if (secondsIn < since + settling) continue;  // the hand is still on its way
        std::vector<Placed> parts;
        for (const MeshRenderer* renderer : thing.renderers) parts.push_back(place(*renderer, geometryOf(*renderer)));
        // Near enough is found among what lies within the farthest grip of the palm; how far it floats, further out.
        float gap = searchReach;
        for (const float reach : {farthestGrip, searchReach}) {
            std::vector<vec3> reached;
            for (const Placed& part : parts) trianglesIn(part, grown(boundsOf(palm), reach), reached);
            gap = nearest(palm, reached, reach);
            if (gap < reach) break;
        }
        if (gap > farthestGrip)
            fault({thing.name, hand->path()}, gap,
                  fmt::format("{} floats {} from the palm and fingers of {}, {:.1f} s in", thing.name,
                              gap >= searchReach ? "more than 10 cm" : fmt::format("{:.1f} cm", gap * 100),
                              hand->path(), secondsIn));

        // Sunk into a body (the hands that hold it too: a palm, a thumb or a finger through it is as plain to see as
        // anything else), into someone else, or into anything else drawn. Held in both hands, it is weighed once.
        if (!weighSinking || !weighed.insert(thing.name).second) continue;
        std::vector<vec3> points;
        for (const Placed& part : parts) allPoints(part, points);
        const Bounds box = boundsOf(points);
        // Food and drink give way to the working end of a fork, a spoon or a knife: its tines in a salad, its bowl in
        // a coffee. The rest of it, and anything else held, may not go into them.
        const bool utensil = isUtensil(thing);
        const std::vector<vec3> handle = utensil ? shortOfWorkingEnd(points, hand->position()) : std::vector<vec3>{};
        for (const MeshRenderer* other : renderers) {
            if (!meet(grown(other->bounds(), -deepestSinking), box)) continue;
            if (thing.holds(other->object())) continue;
            const Placed theirPlace = place(*other, geometryOf(*other));
            std::vector<vec3> theirs, theirPoints, ours;
            std::vector<std::size_t> slots;
            trianglesIn(theirPlace, grown(box, deepestMeasured), theirs, &slots);
            if (theirs.empty() || overlapDepth(boundsOf(theirs), box) <= deepestSinking) continue;
            std::vector<bool> soft;  // by surface: food or drink, to a utensil
            if (utensil)
                for (std::size_t slot = 0; slot < other->materials.size(); ++slot)
                    soft.push_back(other->materials[slot] && isEdible(other->materials[slot]->name));
            std::vector<vec3> solid, eaten;
            for (std::size_t first = 0; first + 2 < theirs.size(); first += 3) {
                std::vector<vec3>& into = slots[first / 3] < soft.size() && soft[slots[first / 3]] ? eaten : solid;
                into.insert(into.end(), {theirs[first], theirs[first + 1], theirs[first + 2]});
            }
            pointsIn(theirPlace, grown(box, deepestSinking), theirPoints, soft);
            const Bounds near = grown(boundsOf(theirPoints), deepestMeasured);
            if (!theirPoints.empty())
                for (const Placed& part : parts) trianglesIn(part, near, ours);
            const float depth = std::max({sinking(points, solid), sinking(handle, eaten), sinking(theirPoints, ours)});
            if (depth > deepestSinking)
                fault({thing.name, other->object().path()}, depth,
                      fmt::format("{} sinks {:.1f} cm into {}, {:.1f} s in", thing.name, depth * 100,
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

    const auto standing = [&] {
        const vec3 at = eye.position();
        return fmt::format("({:.2f}, {:.2f}, {:.2f})", at.x, at.y, at.z);
    };

    // Solid colliders, but not the player's own, nor the rig that carries the camera.
    const Pose plane{eye.toWorld({0, 0, near}), rotationOf(eye.matrix())};
    for (const auto& contact :
         world.system<Physics>().contacts({Shape::box({2 * half.x, 2 * half.y, 0.002F}), plane}, camera->layers)) {
        const Object& owner = contact.collider->object();
        if (owner.layer() == world.layer("Player")) continue;
        bool ownRig = false;
        for (const Object* step = &eye; step && !ownRig; step = step->parent()) ownRig = step == &owner;
        if (ownRig) continue;
        fault({owner.path(), "collider"}, 0,
              fmt::format("the near plane of {} at {} cuts the collider of {}, {:.1f} s in", eye.path(), standing(),
                          owner.path(), secondsIn));
    }

    // The eye's space turned so that x runs right on the screen and y up, as the raster wants it.
    const vec3 eyeAt = eye.position();
    const vec3 ahead = eye.toWorld({0, 0, 1});
    const vec3 onScreen = camera->worldToScreen(ahead);
    const vec2 flip(camera->worldToScreen(eye.toWorld({0.01F, 0, 1})).x < onScreen.x ? -1 : 1,
                    camera->worldToScreen(eye.toWorld({0, 0.01F, 1})).y < onScreen.y ? -1 : 1);
    const auto toEye = [&](vec3 point) {
        const vec3 local = fromWorld * vec4(point, 1);
        return vec3(local.x * flip.x, local.y * flip.y, local.z);
    };
    Bounds nearBox;
    for (const vec2 at : {vec2(0, 0), vec2(1, 0), vec2(0, 1), vec2(1, 1)})
        nearBox.include(camera->viewportRay(at).origin);
    nearBox = grown(nearBox, 0.001F);
    const Bounds reach{eyeAt - nearReach, eyeAt + nearReach};
    std::vector<const MeshRenderer*> close;
    std::vector<std::vector<vec3>> seen;  // of each close renderer, the drawn sides of its triangles near the eye
    for (const MeshRenderer* renderer : Running<MeshRenderer>::in(world)) {
        if (!renderer->mesh() || !camera->layers.has(renderer->object().layer())) continue;
        const Bounds bounds = renderer->bounds();
        if (glm::distance(glm::clamp(eyeAt, bounds.low, bounds.high), eyeAt) > nearReach) continue;
        const Placed placed = place(*renderer, geometryOf(*renderer));
        std::vector<vec3> triangles;
        std::vector<std::size_t> slots;
        trianglesIn(placed, reach, triangles, &slots);
        if (triangles.empty()) continue;

        std::vector<vec3> drawn;
        std::vector<float> opacities;  // of each surface, once looked up
        const bool mirrored = placed.rigid() && glm::determinant(mat3(placed.matrices[0])) < 0;
        bool cut = false;
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            const std::array<vec3, 3> local{toEye(triangles[first]), toEye(triangles[first + 1]),
                                            toEye(triangles[first + 2])};
            if (!cut && meet(around(triangles[first], triangles[first + 1], triangles[first + 2]), nearBox) &&
                cutsNearPlane(local, near, half)) {
                cut = true;
                fault({renderer->object().path(), ""}, 0,
                      fmt::format("the near plane of {} at {} cuts {}, {:.1f} s in", eye.path(), standing(),
                                  renderer->object().path(), secondsIn));
            }
            const std::size_t slot = slots[first / 3];
            const Material* material = slot < renderer->materials.size() ? renderer->materials[slot].get() : nullptr;
            if (!material) continue;
            if (opacities.size() <= slot) opacities.resize(slot + 1, -1);
            if (opacities[slot] < 0) opacities[slot] = restyle(world, material->name).tint.value_or(material->tint).a;
            if (opacities[slot] < 0.05F) continue;  // not drawn at all
            // The back of a one-sided surface is not drawn: its front winds clockwise on the screen.
            const float facing = glm::dot(local[0], glm::cross(local[1] - local[0], local[2] - local[0]));
            if (!material->twoSided && (facing < 0) == mirrored) continue;
            drawn.insert(drawn.end(), local.begin(), local.end());
        }
        close.push_back(renderer);
        seen.push_back(std::move(drawn));
    }

    // How much of the screen each covers with what it draws close to the eye.
    std::vector<float> shares;
    { shares = closeShares(seen, half, near); }
    for (std::size_t thing = 0; thing < close.size(); ++thing) {
        if (shares[thing] <= largestNearShare) continue;
        const std::string& path = close[thing]->object().path();
        if (!covering_.contains(path) && onListedFault) onListedFault(leafOf(path) + "-covers");
        Covering& covered = covering_[path];
        if (shares[thing] > covered.share) covered = {shares[thing], secondsIn, eye.path() + " at " + standing()};
    }
}

}  // namespace bloom
