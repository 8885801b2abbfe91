/*
 * Reads a building's folder into a plan: one file for the style and the outdoors, and one for each
 * room. Rooms are read first, each with four walls and the openings written in its file. A second
 * pass then looks behind every opening and copies it into the room it leads to, which needs all
 * rooms to be present. Later stages ask the finished plan for points on walls, free stretches and
 * whether a point is indoors. Mistakes in the files are reported through `fail` on the entry at
 * fault.
 */
#include "bake/buildings/plan.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "bake/buildings/furnishing.h"
#include "engine/base/errors.h"

namespace bake {

using engine::Data;

namespace {

float usualRepeat(const std::string& pattern) {
    static const std::map<std::string, float> metres{
        {"planks", 1.5F}, {"parquet", 1},    {"tiles", 0.7F},  {"checks", 1.2F}, {"terrazzo", 0.8F},
        {"carpet", 0.1F}, {"panels", 0.16F}, {"bricks", 0.2F}, {"boards", 0.2F}, {"clouds", 0.9F},
        {"stars", 0.42F}, {"sprigs", 0.36F}, {"paving", 0.8F}, {"grass", 2},     {"gingham", 0.1F}};
    const auto known = metres.find(pattern);
    return known == metres.end() ? 0.3F : known->second;
}

// The order of the names is the order of `RoomPlan::walls`. Opposite sides are two apart, which
// `pierceNeighbour` relies on.
std::size_t sideIndex(const Data& side) {
    const std::vector<std::string> sides{"north", "east", "south", "west"};
    const auto found = std::find(sides.begin(), sides.end(), side.text());
    if (found == sides.end()) side.fail(engine::unknownName("wall", side.text(), sides));
    return std::size_t(found - sides.begin());
}

void readOpening(RoomPlan& room, const Data& data, bool window) {
    if (window)
        data.allowKeys({"wall", "along", "width", "height", "sill", "curtains", "pattern", "sun"});
    else
        data.allowKeys({"name", "wall", "along", "width", "height", "leaf", "colour", "hinge", "open", "solid"});
    Opening opening{data, data["along"].number(), numberOr(data, "width", window ? 1.2F : 1.3F)};
    opening.window = window;
    opening.bottom = window ? numberOr(data, "sill", 1) : 0;
    opening.top = opening.bottom + numberOr(data, "height", window ? 1.1F : 2.15F);
    Wall& wall = room.walls[sideIndex(data["wall"])];
    // The limits are the faces of the adjoining walls, so the walls must be filled in before any
    // opening is read.
    if (opening.from() < wall.from || opening.to() > wall.to) data.fail("this opening reaches past the wall's end");
    wall.openings.push_back(opening);
}

RoomPlan readRoom(const std::string& file, const Data& data, const Data& style) {
    data.allowKeys({"name", "from", "to", "floor", "wall", "wainscot", "ceiling", "trim", "doorways", "windows",
                    "furniture", "spots"});
    // A key in the room's own file replaces the building's style as a whole; the two entries are
    // not blended.
    const auto styled = [&](const char* key) -> const Data& { return data.find(key) ? data[key] : style[key]; };
    RoomPlan room{file, data["name"].text(), data, data["from"].vector2(), data["to"].vector2()};
    if (room.low.x >= room.high.x || room.low.y >= room.high.y) data["to"].fail("must lie north-east of `from`");
    room.floor = Finish::read(styled("floor"));
    room.paper = Finish::read(styled("wall"));
    room.ceiling = Finish::read(styled("ceiling"));
    // Anything but a map means no wainscot, so a room can refuse the one in the style by writing a
    // plain value.
    if (styled("wainscot").isMap()) room.wainscot = Finish::read(styled("wainscot"));
    room.paper.paint.glow = 0.25F;  // side walls stay bright
    if (room.wainscot) room.wainscot->paint.glow = 0.2F;
    room.trim = readPaint(styled("trim"));

    // The written rectangle runs along the middle of the walls, so neighbours share an edge. A
    // room from (0, 0) to (4, 3) has its north face at z = 2.92, reaching from x = 0.08 to 3.92.
    const vec2 low = room.low + halfWall, high = room.high - halfWall;
    room.walls = {Wall{-axisForward, axisRight, {0, 0, high.y}, low.x, high.x},
                  Wall{-axisRight, axisForward, {high.x, 0, 0}, low.y, high.y},
                  Wall{axisForward, axisRight, {0, 0, low.y}, low.x, high.x},
                  Wall{axisRight, axisForward, {low.x, 0, 0}, low.y, high.y}};
    for (const Data& doorway : listOr(data, "doorways")) readOpening(room, doorway, false);
    for (const Data& window : listOr(data, "windows")) readOpening(room, window, true);
    return room;
}

void pierceNeighbour(std::vector<RoomPlan>& rooms, const Wall& wall, std::size_t side, Opening& opening) {
    opening.toOutdoors = true;
    for (RoomPlan& neighbour : rooms) {
        // The probe lies 0.24 behind the face, which is 0.08 past the far side of the wall and so
        // within the neighbour, if there is one.
        if (!neighbour.contains(wall.point(opening.along, 1, -3 * halfWall))) continue;
        if (opening.window) opening.written.fail("this window looks into " + neighbour.name);
        opening.toOutdoors = false;
        // The neighbour's wall is the opposite side and runs along the same world axis, so `along`
        // is copied unchanged. `toOutdoors` has to be cleared before the copy is made.
        neighbour.walls[(side + 2) % 4].openings.emplace_back(opening).own = false;
    }
}

}  // namespace

Finish Finish::read(const Data& data) {
    data.allowKeys({"colour", "pattern", "repeat", "height"});
    Finish finish{readPaint(data["colour"]), data.find("pattern") ? data["pattern"].text() : ""};
    finish.repeat = numberOr(data, "repeat", usualRepeat(finish.pattern));
    finish.height = numberOr(data, "height", finish.height);
    return finish;
}

Mesh& Finish::coat(Mesh& mesh) const {
    mesh.paint(paint);
    if (pattern.empty()) return mesh;
    return mesh.picture("patterns/" + pattern).each([this](Vertex& vertex) {
        const vec3 p = vertex.position;
        // Coordinates come from the position, so separate meshes line up; coat a mesh only once it
        // is in place. On a wall either x or z is constant, so their sum runs along it whichever
        // way it faces. With a repeat of 1.5, walking 3 along the wall passes two repeats.
        vertex.uv = (std::abs(vertex.normal.y) > 0.5F ? vec2(p.x, p.z) : vec2(p.x + p.z, -p.y)) / repeat;
    });
}

// Turns +z to the wall's inward direction: 0 for the south wall, 90 for the west, 180 for the
// north.
float Wall::yaw() const { return glm::degrees(std::atan2(inward.x, inward.z)); }

std::vector<vec2> Wall::stretches(float y) const {
    std::vector<vec2> gaps, left;
    for (const Opening& opening : openings)
        if (opening.bottom <= y && y < opening.top) gaps.emplace_back(opening.from(), opening.to());
    std::sort(gaps.begin(), gaps.end(), [](vec2 a, vec2 b) { return a.x < b.x; });
    // An empty gap at the end closes the last stretch. A wall from 0 to 4 with a doorway from 1.35
    // to 2.65 gives 0 to 1.35 and 2.65 to 4; slivers of 0.01 or less are dropped.
    gaps.emplace_back(to, to);
    float start = from;
    for (const vec2 gap : gaps) {
        if (gap.x > start + 0.01F) left.emplace_back(start, gap.x);
        start = gap.y;
    }
    return left;
}

const Wall& RoomPlan::wall(const Data& side) const { return walls[sideIndex(side)]; }

bool RoomPlan::contains(vec3 point, float margin) const {
    // Height is ignored. A point exactly on the shared edge of two rooms is in neither unless a
    // margin is given.
    return point.x > low.x - margin && point.x < high.x + margin && point.z > low.y - margin &&
           point.z < high.y + margin;
}

BuildingPlan BuildingPlan::read(Job& job, const std::string& folder) {
    BuildingPlan plan{job.data(folder + "/building.yaml")};
    plan.written.allowKeys({"style", "outdoors"});
    for (const std::string& file : job.namesBelow(folder, ".yaml"))
        if (file != "building")
            plan.rooms.push_back(readRoom(file, job.data(folder + "/" + file + ".yaml"), plan.written["style"]));
    for (RoomPlan& room : plan.rooms)
        for (std::size_t side = 0; side < room.walls.size(); ++side)
            for (Opening& opening : room.walls[side].openings)
                if (opening.own) pierceNeighbour(plan.rooms, room.walls[side], side, opening);
    return plan;
}

bool BuildingPlan::indoors(vec3 point, float margin) const {
    return std::any_of(rooms.begin(), rooms.end(), [&](const RoomPlan& room) { return room.contains(point, margin); });
}

float numberOr(const Data& map, const char* key, float usual) { return map.find(key) ? map[key].number() : usual; }

bool flagOr(const Data& map, const char* key, bool usual) { return map.find(key) ? map[key].flag() : usual; }

const std::vector<Data>& listOr(const Data& map, const char* key) {
    // The result is a reference, so the empty list has to outlive the call.
    static const std::vector<Data> nothing;
    return map.find(key) ? map[key].list() : nothing;
}

}  // namespace bake
