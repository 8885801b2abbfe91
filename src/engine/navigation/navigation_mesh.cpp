/*
 * Turns solids into walkable polygons with Recast and answers questions on them with Detour.
 * buildPolygons runs the stages in order, reusing the floor kept in OpenFloors when only the
 * walker's width differs, and the NavigationMesh constructor packs the result into a single tile.
 * Paths and slides first snap their ends to a polygon through Library::nearest, then put the
 * answer back at floorHeight. If a stage fails, ready stays false and the queries return their
 * empty results.
 */
#include "engine/navigation/navigation_mesh.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/DetourNavMeshQuery.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/physics/collision_space.h"

namespace engine {
namespace {

// In metres. Every walker size becomes a count of these cells, rounded up, so a coarser cell
// widens the clearance kept from walls.
constexpr float cellSize = 0.06F, cellHeight = 0.05F;
// Limits both the polygons crossed and the corners returned. A corridor cut off here does not end
// in the goal's polygon, so findPath calls it partial.
constexpr int longestPath = 256;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Rounds up, less a hundredth of a cell so that float noise adds none: 0.24 / 0.06 stays 4 even if
// it comes out a hair above, while 0.25 / 0.06 gives 5.
int cells(float metres, float cell) { return int(std::ceil(metres / cell - 0.01F)); }

// Solids are filled from their lowest to their highest point, so there is no floor inside a wardrobe.
void addSolid(rcContext& context, rcHeightfield& field, const TriangleMesh& solid, float floorHeight, float step) {
    const std::vector<int> indices(solid.indices.begin(), solid.indices.end());
    const int count = int(indices.size() / 3);
    // Triangles that are not marked below keep the null area: they still go into the field as
    // obstacles, but nobody can stand on them.
    std::vector<unsigned char> areas(std::size_t(count), RC_NULL_AREA);
    const float* points = &solid.points[0].x;
    Bounds bounds;
    for (vec3 point : solid.points) bounds.include(point);
    // Judges the solid as a whole by its highest point. With the floor at 0 and a step of 0.15, a
    // rug 0.02 high can be walked on, while no part of a chair 0.45 high can.
    if (bounds.high.y <= floorHeight + step)
        rcMarkWalkableTriangles(&context, 45, points, int(solid.points.size()), indices.data(), count, areas.data());
    rcRasterizeTriangles(&context, points, int(solid.points.size()), indices.data(), areas.data(), count, field, 0);
}

bool same(const TriangleMesh& a, const TriangleMesh& b) { return a.points == b.points && a.indices == b.indices; }

}  // namespace

// A laid floor together with all it was made from. The walker's radius is missing on purpose: it
// matters only to the erosion in buildPolygons, which starts afresh from areas each time.
struct OpenFloors::Floor {
    std::vector<TriangleMesh> solids;
    float floorHeight = 0, height = 0, step = 0;
    Owned<rcCompactHeightfield> open{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    std::vector<unsigned char> areas;  // as laid out: narrowing for a walker's width overwrites them

    // Compares exactly, so a solid moved by any amount, or the same solids in another order, means
    // laying the floor anew.
    bool fits(const std::vector<TriangleMesh>& others, float otherFloor, const Walker& walker) const {
        return floorHeight == otherFloor && height == walker.height && step == walker.step &&
               std::ranges::equal(solids, others, same);
    }
};

// Defined here because destroying the unique_ptr needs the complete Floor, which the header only
// declares.
OpenFloors::OpenFloors() = default;
OpenFloors::~OpenFloors() = default;

namespace {

// The open floor over the solids, or nothing if they leave none.
std::unique_ptr<OpenFloors::Floor> layFloor(const std::vector<TriangleMesh>& solids, float floorHeight,
                                            const Walker& walker) {
    Bounds bounds;
    for (const TriangleMesh& solid : solids)
        for (vec3 point : solid.points) bounds.include(point);
    if (bounds.empty()) return nullptr;
    // Only the slice a walker occupies counts: with the floor at 0 and a height of 1.6 the grid
    // runs from -0.5 to 1.6, however tall the solids are.
    bounds.low.y = floorHeight - 0.5F;
    bounds.high.y = floorHeight + walker.height;

    rcContext context(false);
    int width = 0, depth = 0;
    rcCalcGridSize(&bounds.low.x, &bounds.high.x, cellSize, &width, &depth);
    Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    rcCreateHeightfield(&context, *field, width, depth, &bounds.low.x, &bounds.high.x, cellSize, cellHeight);
    // Copied because its points are pressed down below, while the floor must keep the solids as
    // given for fits to compare.
    for (TriangleMesh solid : solids) {
        // A top above the walker's head is pressed down into view, where it leaves no head room.
        float lowest = bounds.high.y;
        for (vec3& point : solid.points) {
            lowest = std::min(lowest, point.y);
            point.y = std::min(point.y, bounds.high.y - 2 * cellHeight);
        }
        // Leaves out what hangs wholly above the head, such as a ceiling. A solid without points
        // is skipped too, since lowest never moves, and addSolid relies on that when it takes
        // points[0].
        if (lowest < bounds.high.y) addSolid(context, *field, solid, floorHeight, walker.step);
    }

    const int headRoom = cells(walker.height, cellHeight);
    // Must come before the compact field is built, which takes over only spans still marked
    // walkable. At 1.6 the head room is 32 cells, so ground below a top pressed down to 1.5 has
    // about 30 and is closed.
    rcFilterWalkableLowHeightSpans(&context, headRoom, *field);
    auto floor = std::make_unique<OpenFloors::Floor>();
    if (!rcBuildCompactHeightfield(&context, headRoom, cells(walker.step, cellHeight), *field, *floor->open))
        return nullptr;
    floor->solids = solids;
    floor->floorHeight = floorHeight;
    floor->height = walker.height;
    floor->step = walker.step;
    floor->areas.assign(floor->open->areas, floor->open->areas + floor->open->spanCount);
    return floor;
}

// Returns a mesh with npolys at 0 on any failure, which is what the constructor tests. The
// polygons own their data and do not need the floor afterwards.
Owned<rcPolyMesh> buildPolygons(const std::vector<TriangleMesh>& solids, float floorHeight, const Walker& walker,
                                OpenFloors* floors) {
    Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    std::unique_ptr<OpenFloors::Floor> laid;
    OpenFloors::Floor* floor = floors && floors->last && floors->last->fits(solids, floorHeight, walker)
                                   ? floors->last.get()
                                   : (laid = layFloor(solids, floorHeight, walker)).get();
    if (!floor) return polygons;
    rcCompactHeightfield& open = *floor->open;
    // A kept floor still carries the areas narrowed for the previous walker. Without this copy
    // each build would erode further into the last one's result.
    std::ranges::copy(floor->areas, open.areas);

    rcContext context(false);
    Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    constexpr int smallestIsland = 64;
    // Each stage reads what the one before wrote into the field, and the first failure stops the
    // chain. Islands under 64 cells, about 0.23 square metres, are dropped, and contour edges are
    // split at 42 cells, about 2.5 metres.
    const bool built = rcErodeWalkableArea(&context, cells(walker.radius, cellSize), open) &&
                       rcBuildDistanceField(&context, open) && rcBuildRegions(&context, open, 0, smallestIsland, 400) &&
                       rcBuildContours(&context, open, 0.9F, cells(2.5F, cellSize), *contours) &&
                       rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons);
    if (!built) polygons->npolys = 0;
    // Only now, since floor points into laid until the stages are done. It is kept even if they
    // failed, as the floor itself was laid.
    if (floors && laid) floors->last = std::move(laid);
    return polygons;
}

}  // namespace

std::string_view describe(PathStatus status) {
    switch (status) {
        case PathStatus::complete: return "complete";
        case PathStatus::partial: return "the goal is cut off";
        case PathStatus::noMesh: return "there is no walkable ground";
        case PathStatus::startOffMesh: return "the start is far from walkable ground";
        case PathStatus::goalOffMesh: return "the goal is far from walkable ground";
    }
    return {};
}

float Path::length() const {
    float sum = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) sum += glm::distance(corners[i - 1], corners[i]);
    return sum;
}

struct NavigationMesh::Library {
    struct Place {
        dtPolyRef polygon = 0;
        vec3 point{0};
    };

    // Tries a tight box first, then the full reach. The box is square, so the distance check
    // rounds it off: with a reach of 2, a point 1.5 away along both axes is 2.12 off and is
    // refused.
    std::optional<Place> nearest(vec3 point, float reach) const {
        if (!ready) return {};
        point.y = floorHeight;
        for (float around : {0.1F, reach}) {
            const vec3 extent{around, 1, around};
            Place place;
            query.findNearestPoly(&point.x, &extent.x, &filter, &place.polygon, &place.point.x);
            place.point.y = floorHeight;
            if (place.polygon && glm::distance(place.point, point) <= around) return place;
        }
        return {};
    }

    float floorHeight = 0;
    bool ready = false;
    dtNavMesh mesh;
    // Holds a pointer to the mesh, so it is declared after it and destroyed before it.
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavigationMesh::NavigationMesh(const std::vector<TriangleMesh>& solids, float floorHeight, const Walker& walker,
                               OpenFloors* floors)
    : library(std::make_unique<Library>()) {
    library->floorHeight = floorHeight;
    const Owned<rcPolyMesh> polygons = buildPolygons(solids, floorHeight, walker, floors);
    if (polygons->npolys == 0) return;
    // Detour's default filter passes only polygons with some flag set, and Recast leaves them at
    // zero; without this no query would find any ground.
    std::fill_n(polygons->flags, polygons->npolys, 1);

    dtNavMeshCreateParams input{};
    input.verts = polygons->verts;
    input.vertCount = polygons->nverts;
    input.polys = polygons->polys;
    input.polyAreas = polygons->areas;
    input.polyFlags = polygons->flags;
    input.polyCount = polygons->npolys;
    input.nvp = polygons->nvp;
    input.walkableHeight = walker.height;
    input.walkableRadius = walker.radius;
    input.walkableClimb = 2 * walker.step;
    std::copy_n(polygons->bmin, 3, input.bmin);
    std::copy_n(polygons->bmax, 3, input.bmax);
    input.cs = cellSize;
    input.ch = cellHeight;
    input.buildBvTree = true;
    unsigned char* data = nullptr;
    int size = 0;
    // The order matters: the query needs a mesh that is already set up. The tile flag makes the
    // mesh the owner of data, which it frees itself.
    library->ready = dtCreateNavMeshData(&input, &data, &size) &&
                     dtStatusSucceed(library->mesh.init(data, size, DT_TILE_FREE_DATA)) &&
                     dtStatusSucceed(library->query.init(&library->mesh, 2048));
}

NavigationMesh::~NavigationMesh() = default;

std::optional<vec3> NavigationMesh::nearestPoint(vec3 point, float reach) const {
    const auto place = library->nearest(point, reach);
    return place ? std::optional(place->point) : std::nullopt;
}

Path NavigationMesh::findPath(vec3 from, vec3 to) const {
    if (!library->ready) return {PathStatus::noMesh};
    const auto start = library->nearest(from, 2), goal = library->nearest(to, 2);
    if (!start) return {PathStatus::startOffMesh};
    if (!goal) return {PathStatus::goalOffMesh};

    std::array<dtPolyRef, longestPath> corridor{};
    int crossed = 0, count = 0;
    // If the goal cannot be reached, Detour gives the corridor to the polygon nearest to it, so
    // the last entry tells a complete path from a partial one.
    library->query.findPath(start->polygon, goal->polygon, &start->point.x, &goal->point.x, &library->filter,
                            corridor.data(), &crossed, longestPath);
    if (crossed == 0) return {PathStatus::startOffMesh};
    std::array<vec3, longestPath> corners{};
    library->query.findStraightPath(&start->point.x, &goal->point.x, corridor.data(), crossed, &corners[0].x, nullptr,
                                    nullptr, &count, longestPath);
    Path path{corridor[std::size_t(crossed) - 1] == goal->polygon ? PathStatus::complete : PathStatus::partial,
              {corners.begin(), corners.begin() + count}};
    for (vec3& corner : path.corners) corner.y = library->floorHeight;
    return path;
}

vec3 NavigationMesh::slide(vec3 from, vec3 to) const {
    const auto start = library->nearest(from, 2);
    if (!start) return from;
    std::array<dtPolyRef, 16> visited{};
    int count = 0;
    // Starts on the mesh, so there is a usable place to return even if the call writes nothing.
    vec3 reached = start->point;
    library->query.moveAlongSurface(start->polygon, &start->point.x, &to.x, &library->filter, &reached.x,
                                    visited.data(), &count, int(visited.size()));
    return {reached.x, library->floorHeight, reached.z};
}

std::vector<vec3> NavigationMesh::outline() const {
    std::vector<vec3> ends;
    if (!library->ready) return ends;
    // The mesh was set up from one block of data, so tile 0 is the only one. The cast picks the
    // const overload of getTile, as the other is private.
    const dtMeshTile& tile = *static_cast<const dtNavMesh&>(library->mesh).getTile(0);
    for (int i = 0; i < tile.header->polyCount; ++i) {
        const dtPoly& polygon = tile.polys[i];
        // The modulo closes the ring: four corners give the pairs 0-1, 1-2, 2-3 and 3-0. An edge
        // shared by two polygons comes out twice.
        for (int edge = 0; edge < polygon.vertCount; ++edge)
            for (int corner : {edge, (edge + 1) % polygon.vertCount}) {
                const float* point = &tile.verts[3 * std::size_t(polygon.verts[corner])];
                ends.emplace_back(point[0], point[1], point[2]);
            }
    }
    return ends;
}

}  // namespace engine
