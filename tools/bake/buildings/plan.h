// A building's floor plan, as docs/buildings.md describes it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "bake/kit/kit.h"
#include "engine/base/data.h"

namespace bake {

inline constexpr float ceilingHeight = 2.9F;
inline constexpr float halfWall = 0.08F;

// A colour under a repeating pattern.
struct Finish {
    Paint paint;
    std::string pattern;
    float repeat = 1;
    float height = 0.85F;  // of a wainscot

    static Finish read(const engine::Data& data);
    Mesh& coat(Mesh& mesh) const;
};

// A doorway or a window, as one of the walls that it pierces sees it.
struct Opening {
    engine::Data written;
    float along = 0, width = 0, bottom = 0, top = 0;
    bool window = false;
    bool own = true;  // written in this room's file, not the neighbour's
    bool toOutdoors = false;

    float from() const { return along - width / 2; }
    float to() const { return along + width / 2; }
};

// One side of a room. `along` is a world coordinate, and `out` is measured from the wall's face into the room.
struct Wall {
    vec3 inward{0}, axis{0};
    vec3 origin{0};          // on the face, where `along` is 0
    float from = 0, to = 0;  // between the faces of the two walls that it meets
    std::vector<Opening> openings;

    vec3 point(float along, float y, float out = 0) const { return origin + axis * along + axisUp * y + inward * out; }
    float yaw() const;
    // What is left of the wall's length by the openings that reach the height `y`.
    std::vector<vec2> stretches(float y) const;
};

struct RoomPlan {
    std::string file, name;
    engine::Data written;
    vec2 low{0}, high{0};
    Finish floor, paper, ceiling;
    std::optional<Finish> wainscot;
    Paint trim;
    std::array<Wall, 4> walls;  // north, east, south, west

    const Wall& wall(const engine::Data& side) const;
    bool contains(vec3 point, float margin = 0) const;
};

struct BuildingPlan {
    engine::Data written;
    std::vector<RoomPlan> rooms;

    static BuildingPlan read(Job& job, const std::string& folder);
    bool indoors(vec3 point, float margin = 0) const;
};

float numberOr(const engine::Data& map, const char* key, float usual);
bool flagOr(const engine::Data& map, const char* key, bool usual);
const std::vector<engine::Data>& listOr(const engine::Data& map, const char* key);  // empty if it is not there

}  // namespace bake
