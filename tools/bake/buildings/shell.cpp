/*
 * Builds the inside of a room: floor, ceiling and wall faces as fine grids, mouldings along the
 * walls, and plain boxes for collisions. `wallFace` is shared with the outdoors and leaves holes
 * where the openings are. The grids are fine because shade is stored at their vertices. `thinOut`
 * is for afterwards, when the occlusion has been filled in; run earlier, it would find no shade to
 * preserve and merge the cells away.
 */
#include "bake/buildings/shell.h"

#include <meshoptimizer.h>

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float fineCell = 0.1F;

// Evenly spaced values from `low` to `high` that include every one of `musts` between them.
std::vector<float> cutsBetween(float low, float high, std::vector<float> musts, float cell) {
    // Values at or beyond the ends are dropped, so `low` and `high` each appear once. Adding
    // `high` to the rest makes the last cut land on it exactly.
    std::erase_if(musts, [=](float must) { return must <= low || must >= high; });
    musts.push_back(high);
    std::sort(musts.begin(), musts.end());
    std::vector<float> cuts{low};
    for (const float must : musts) {
        const float start = cuts.back();
        // The small allowance stops a rounding error from adding a step. From 0 to 1 with a must
        // at 0.25 and cells of 0.1, there are 3 steps up to 0.25 and 8 after it. A repeated value
        // gives 0 steps and no second cut.
        const int steps = int(std::ceil((must - start) / cell - 0.001F));
        for (int step = 1; step <= steps; ++step) cuts.push_back(start + (must - start) * float(step) / float(steps));
    }
    return cuts;
}

// A profile of (out, y) points, bottom to top, drawn along a stretch of wall.
Mesh moulding(const Wall& wall, vec2 stretch, float y, const std::vector<vec2>& profile) {
    Mesh strip = grid(int((stretch.y - stretch.x) / 0.7F) + 1, int(profile.size()) - 1, [&](float u, float v) {
        const vec2 at = spline(profile, v);
        return wall.point(glm::mix(stretch.x, stretch.y, u), y + at.y, at.x);
    });
    // All four walls share two axis directions, so the grid comes out facing away from the room on
    // two of them, north and west, and has to be turned over.
    if (dot(cross(wall.axis, axisUp), wall.inward) < 0) strip.flip();
    return strip;
}

}  // namespace

Mesh wallFace(const Wall& wall, vec2 low, vec2 high, float cell) {
    std::vector<float> sides, levels;
    for (const Opening& opening : wall.openings) {
        sides.insert(sides.end(), {opening.from(), opening.to()});
        levels.insert(levels.end(), {opening.bottom, opening.top});
    }
    // Cutting at every edge of an opening means no cell is partly inside a hole, so testing a
    // cell's middle is enough to keep or skip it.
    const std::vector<float> xs = cutsBetween(low.x, high.x, sides, cell),
                             ys = cutsBetween(low.y, high.y, levels, cell);
    Mesh face;
    for (const float y : ys)
        for (const float x : xs) face.vertices.push_back({wall.point(x, y), wall.inward});
    const auto row = std::uint32_t(xs.size());
    const bool forwards = dot(cross(wall.axis, axisUp), wall.inward) > 0;
    for (std::uint32_t j = 0; j + 1 < ys.size(); ++j) {
        for (std::uint32_t i = 0; i + 1 < row; ++i) {
            const vec2 middle = vec2(xs[i] + xs[i + 1], ys[j] + ys[j + 1]) / 2.F;
            const auto covers = [middle](const Opening& hole) {
                return middle.x > hole.from() && middle.x < hole.to() && middle.y > hole.bottom && middle.y < hole.top;
            };
            if (std::any_of(wall.openings.begin(), wall.openings.end(), covers)) continue;
            // With 5 vertices to a row, cell i = 1, j = 2 has the corners 11, 12, 17 and 16.
            // Swapping the second and last reverses both triangles, for walls whose axis runs the
            // other way.
            const std::uint32_t first = j * row + i, opposite = first + row + 1;
            const std::uint32_t second = first + (forwards ? 1 : row), last = first + (forwards ? row : 1);
            face.indices.insert(face.indices.end(), {first, second, opposite, first, opposite, last});
        }
    }
    return face;
}

std::vector<Mesh> roomSurfaces(const RoomPlan& room) {
    std::vector<Mesh> surfaces;
    const auto add = [&](Mesh mesh, const Finish& finish) { surfaces.push_back(finish.coat(mesh)); };
    const vec2 low = room.low + halfWall, size = room.high - halfWall - low;
    add(sheet({low.x, 0, low.y}, {0, 0, size.y}, {size.x, 0, 0}, fineCell), room.floor);
    Finish ceiling = room.ceiling;
    ceiling.paint.glow = 0.55F;  // it faces away from the light, and would look dingy
    // The two edges are given in the opposite order from the floor's, which makes the sheet face
    // down.
    add(sheet({low.x, ceilingHeight, low.y}, {size.x, 0, 0}, {0, 0, size.y}, 2 * fineCell), ceiling);
    // Without a wainscot the rail is at 0 and the paper starts at the floor.
    const float rail = room.wainscot ? room.wainscot->height : 0;
    for (const Wall& wall : room.walls) {
        const float from = wall.from - 0.003F, to = wall.to + 0.003F;  // no crack at the corners
        if (room.wainscot) add(wallFace(wall, {from, 0}, {to, rail}, fineCell), *room.wainscot);
        add(wallFace(wall, {from, rail}, {to, ceilingHeight}, fineCell), room.paper);
    }
    return surfaces;
}

// Shade is raised into a relief, so that the simplifier keeps the places where it changes.
void thinOut(Mesh& surface) {
    // A difference of 0.5 in occlusion becomes a step of 0.06, twenty times the tolerance, so the
    // simplifier will not flatten it.
    constexpr float reliefDepth = 0.12F, tolerance = 0.003F;
    std::vector<vec3> relief;
    for (const Vertex& vertex : surface.vertices)
        relief.push_back(vertex.position + vertex.normal * vertex.occlusion * reliefDepth);
    // meshoptimizer measures error relative to the mesh's size, so dividing by this extent makes
    // the tolerance an absolute distance. The surface must have at least one vertex.
    const float extent = meshopt_simplifyScale(&relief[0].x, relief.size(), sizeof(vec3));
    std::vector<std::uint32_t> kept(surface.indices.size());
    // A target of 0 indices leaves the tolerance as the only limit. The relief is used just for
    // measuring: the kept indices point at the original, flat vertices.
    kept.resize(meshopt_simplify(kept.data(), surface.indices.data(), surface.indices.size(), &relief[0].x,
                                 relief.size(), sizeof(vec3), 0, tolerance / extent, 0, nullptr));
    surface.indices = kept;
    std::vector<Vertex>& vertices = surface.vertices;
    // Drops the vertices that no triangle uses any more and renumbers the indices to match, so it
    // has to follow the change of indices.
    vertices.resize(meshopt_optimizeVertexFetch(vertices.data(), surface.indices.data(), surface.indices.size(),
                                                vertices.data(), vertices.size(), sizeof(Vertex)));
}

Mesh roomMouldings(const RoomPlan& room) {
    Mesh all;
    for (const Wall& wall : room.walls) {
        // Measured at the floor, so the skirting breaks at doorways and passes beneath raised
        // windows. Edges at -0.002 and the foot at -0.005 sink into wall and floor to hide the
        // joint.
        for (const vec2 stretch : wall.stretches(0))
            all.add(moulding(wall, stretch, -0.005F, {{0.028F, 0}, {0.026F, 0.11F}, {-0.002F, 0.135F}}));
        // Measured at the rail's own height: with a rail at 0.85, a window whose sill is at 1 does
        // not interrupt it.
        if (room.wainscot)
            for (const vec2 stretch : wall.stretches(room.wainscot->height))
                all.add(moulding(wall, stretch, room.wainscot->height,
                                 {{-0.002F, -0.03F}, {0.024F, -0.014F}, {0.024F, 0.014F}, {-0.002F, 0.03F}}));
        all.add(
            moulding(wall, {wall.from, wall.to}, ceilingHeight, {{-0.002F, -0.12F}, {0.03F, -0.05F}, {0.1F, 0.002F}}));
    }
    return all.paint(room.trim.glowing(0.35F));
}

void addRoomColliders(Model& node, const RoomPlan& room) {
    node.collider({room.low.x, -0.3F, room.low.y}, {room.high.x, 0, room.high.y});
    node.collider({room.low.x, ceilingHeight, room.low.y}, {room.high.x, ceilingHeight + 0.2F, room.high.y});
    // Each wall is a copy, lengthened to the middle of the adjoining walls so that the boxes meet
    // at the corners. A box is only half the wall thick, since the room beyond adds its own half.
    for (Wall wall : room.walls) {
        wall.from -= halfWall;
        wall.to += halfWall;
        const auto block = [&](vec2 stretch, float bottom) {
            node.collider(wall.point(stretch.x, bottom), wall.point(stretch.y, ceilingHeight, -halfWall));
        };
        // Windows with a raised sill leave no gap at the floor, so the box there is solid up to
        // the ceiling. Doorways do leave one, and the next loop closes the part above them.
        for (const vec2 stretch : wall.stretches(0)) block(stretch, 0);
        for (const Opening& opening : wall.openings)
            if (!opening.window) block({opening.from(), opening.to()}, opening.top);
    }
}

}  // namespace bake
