// Where a person can walk, and the ways between two places. The only place that knows the navigation library.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace engine {

struct TriangleMesh;

struct Walker {
    float radius = 0.24F, height = 1.6F, step = 0.15F;
};

enum class PathStatus {
    complete,
    partial,  // the goal is cut off; the path ends as near as one can get
    noMesh,
    startOffMesh,
    goalOffMesh
};
std::string_view describe(PathStatus status);

struct Path {
    PathStatus status = PathStatus::noMesh;
    std::vector<vec3> corners;  // from the start to the end, both moved onto the mesh; empty on failure

    float length() const;
};

// Keeps the floor that the solids last left open, before it is narrowed to a walker's width, so that a mesh for a
// walker of another width over the same solids (or the same scene loaded again) need not lay it out anew.
class OpenFloors {
public:
    OpenFloors();
    OpenFloors(const OpenFloors&) = delete;
    OpenFloors& operator=(const OpenFloors&) = delete;
    ~OpenFloors();

    struct Floor;  // known only to the mesh
    std::unique_ptr<Floor> last;
};

class NavigationMesh {
public:
    // Only ground at most a step above `floorHeight` is walkable: nobody strolls over beds and tables.
    NavigationMesh(const std::vector<TriangleMesh>& solids, float floorHeight, const Walker& walker = {},
                   OpenFloors* floors = nullptr);
    ~NavigationMesh();

    std::optional<vec3> nearestPoint(vec3 point, float reach = 2) const;
    Path findPath(vec3 from, vec3 to) const;
    vec3 slide(vec3 from, vec3 to) const;  // as far towards `to` as the mesh allows, along its edge if need be
    std::vector<vec3> outline() const;     // pairs of points: the edges of every polygon

private:
    struct Library;
    std::unique_ptr<Library> library;
};

}  // namespace engine
