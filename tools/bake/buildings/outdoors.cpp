/*
 * Assembles one model around the rooms of a building. The `outdoors` entry of the plan supplies
 * the furniture, the finishes of walls and roofs, and the paths; the rest follows from the rooms'
 * rectangles, walls and windows. Paths are gathered before the garden is planted, since the
 * planting keeps off them. The middle of all the rooms is the centre for the neighbours, hills,
 * clouds and sky, which stand in rings of growing radius: hills from 31 to 41, clouds at 42 and
 * sky at 46.
 */
#include "bake/buildings/outdoors.h"

#include <algorithm>
#include <cmath>

#include "bake/buildings/furnishing.h"
#include "bake/buildings/furniture.h"
#include "bake/buildings/shell.h"

namespace bake {

using engine::Data;

namespace {

// The ground lies a little below the rooms' floors, which are at 0. The radii of hills, sky and
// lawn are all reckoned from `horizon`, so they move together.
constexpr float ground = -0.04F, horizon = 42, sunlit = 0.6F;

vec3 bearing(float degrees) { return engine::turn(degrees, axisUp) * axisForward; }

Mesh tree(int seed) {
    const Paint top = seed % 4 == 1 ? Paint(0xffd8dc) : Paint(0xb8e890);  // one in four is in blossom
    const Paint under = seed % 4 == 1 ? Paint(0xf5a0b0) : palette::darkLeaf;
    Mesh crown = ball(1.05F, 10).at(0, 2.5F, 0).add(ball(0.72F, 8).at(0.8F, 1.95F, 0.1F).pairX());
    crown.gradient(under.glowing(sunlit), top.glowing(sunlit));
    // The trunk ends at 1.8, inside the crown, whose large ball starts at 1.45. Both are scaled as
    // one, so no gap can open between them.
    return crown.add(rod({0, ground, 0}, {0, 1.8F, 0}, 0.16F, 0.1F, 6).paint(0xc49a78, 0, sunlit))
        .scale(0.7F + 0.3F * scatter(seed))
        .turnY(scatter(seed + 50) * 180);
}

Mesh cottage(Paint walls, Paint roof) {
    Mesh house = slab({{-2, 0}, {2, 0}, {2, 2.3F}, {0, 3.8F}, {-2, 2.3F}}, 4).paint(walls);
    // The roof is 4.5 deep over walls of 4, which leaves an overhang of 0.25 at each gable. The
    // door and windows are flat panels 0.02 in front of the wall.
    house.add(
        slab({{-2.4F, 1.95F}, {0, 3.7F}, {2.4F, 1.95F}, {2.4F, 2.35F}, {0, 4.15F}, {-2.4F, 2.35F}}, 4.5F).paint(roof));
    house.add(panel(0.8F, 1.6F).paint(palette::teal).at(0, 0.8F, 2.02F));
    house.add(panel(0.7F, 0.8F).paint(palette::sky).at(1.2F, 1.4F, 2.02F).pairX());
    return house.each([](Vertex& vertex) { vertex.glow = sunlit; });
}

Mesh sky() {
    Mesh dome = grid(20, 6, [](float u, float v) {
        // Runs from 4 degrees below the horizon to straight overhead. Squaring `v` crowds the rows
        // near the horizon, where the colour changes: halfway up the grid is only 19.5 degrees.
        const float rise = glm::radians(-4 + 94 * v * v);
        // The bearing runs backwards so that the dome faces its centre. The clouds run forwards
        // but from top to bottom, which gives the same facing.
        return (bearing(-360 * u) * std::cos(rise) + axisUp * std::sin(rise)) * (horizon + 4);
    });
    return dome
        .each([](Vertex& vertex) {
            vertex.colour = Paint(0xeaf8ff).mixed(0x8fd0f8, engine::smoothStep(0, 13, vertex.position.y)).colour;
        })
        .shaded(Shading::unlit);
}

Mesh clouds() {
    Mesh band = grid(20, 1, [](float u, float v) { return bearing(360 * u) * horizon + axisUp * (13 - 12 * v); });
    return band.picture("outdoors/clouds").tile(6, 1).glass(1).shaded(Shading::unlit);
}

Mesh hills() {
    Mesh slopes = grid(60, 2, [](float u, float v) {
        // Seven waves and three waves go round the full circle. Both must be whole numbers, or the
        // first and last columns would not meet. The crest stays between 0.3 and 3.1.
        const float swell = 1.7F + 0.9F * std::sin(u * 14 * pi) + 0.5F * std::sin(u * 6 * pi + 1);
        return bearing(-360 * u) * (horizon - 11 + 10 * v) + axisUp * (swell * std::sin(v * pi / 2) + ground - 0.1F);
    });
    return slopes.gradient(Paint(0xa4db94).glowing(0.9F), Paint(0xd0eebc).glowing(0.9F));
}

void addOuterWalls(Model& model, const BuildingPlan& plan, const Finish& finish) {
    constexpr float step = 0.05F;
    for (const RoomPlan& room : plan.rooms) {
        for (const Wall& inner : room.walls) {
            Wall wall = inner;
            // The copy keeps the openings but lies on the outer face and looks outwards, so
            // `wallFace` cuts the same holes and winds its triangles for a viewer outside.
            wall.origin -= wall.inward * 2.F * halfWall;
            wall.inward = -wall.inward;
            // The inner faces stop short of the outer corner by a whole wall's thickness, 0.16, so
            // each end is lengthened by that much.
            const float first = wall.from - 2 * halfWall, last = wall.to + 2 * halfWall;
            const auto exposed = [&](float along) {
                // Looks 0.08 beyond the outer face for another room. Clamping makes the lengthened
                // ends follow the last point of the inner wall, since past it the probe could land
                // in a room round the corner.
                return !plan.indoors(wall.point(std::clamp(along, inner.from, inner.to), 1, halfWall));
            };
            for (float from = first; from < last; from += step) {
                if (!exposed(from)) continue;
                // Grows the stretch until a sample is indoors or the wall ends, so a whole run
                // becomes one face. The loop may then step past `to`, because that sample is
                // already known to be hidden or the end.
                float to = from;
                while (to < last && exposed(to)) to = std::min(to + step, last);
                // The top is at 3.0 and the eaves at 2.96, so the wall ends inside the roof.
                Mesh face = wallFace(wall, {from, ground}, {to, ceilingHeight + 0.1F}, 10);
                model.add(finish.coat(face));
                from = to;
            }
        }
    }
}

// A low hipped roof with eaves, over one room.
Mesh roof(const RoomPlan& room, Paint paint) {
    const vec2 half = (room.high - room.low) / 2.F + 0.45F, middle = (room.high + room.low) / 2.F;
    // Stopping 0.01 short of the shorter half leaves a narrow ridge instead of faces that cross. A
    // room of 6 by 4 has halves of 3.45 and 2.45 with eaves, and a ridge of 2.02 by 0.02.
    const float slope = std::min(half.x, half.y) - 0.01F, eaves = ceilingHeight + 0.06F;
    const std::vector<vec2> profile{{slope, 0}, {0, 0}, {0, 0.18F}, {slope, 0.18F + slope * 0.45F}};  // in, up
    const std::vector<vec2> corners{{1, 1}, {1, -1}, {-1, -1}, {-1, 1}, {1, 1}};
    Mesh all;
    for (std::size_t band = 0; band + 1 < profile.size(); ++band) {
        for (std::size_t side = 0; side < 4; ++side) {
            Mesh face = grid(1, 1, [&](float u, float v) {
                // The bands are the underside of the eaves, their upright edge and the slope.
                // Moving inwards shrinks the rectangle equally on all four sides, which makes the
                // hips.
                const vec2 level = glm::mix(profile[band], profile[band + 1], v);
                const vec2 at = middle + glm::mix(corners[side], corners[side + 1], u) * (half - level.x);
                return vec3(at.x, eaves + level.y, at.y);
            });
            all.add(face.paint((band == 2 ? paint : palette::white).glowing(0.4F)));
        }
    }
    return all;
}

void addGarden(Model& model, const BuildingPlan& plan, const std::vector<Bounds>& paths) {
    int seed = 0;
    const auto clear = [&](vec3 at, float margin) {
        return !plan.indoors(at, margin) && std::none_of(paths.begin(), paths.end(), [&](const Bounds& path) {
            return Bounds{path.low - margin / 2, path.high + margin / 2}.contains(at);
        });
    };
    for (const RoomPlan& room : plan.rooms) {
        for (const Wall& wall : room.walls) {
            for (const Opening& opening : wall.openings) {
                if (!opening.window) continue;
                // Counted before the tests for space, so a tree that finds no room does not change
                // the look of the later ones.
                ++seed;
                const vec3 treeAt = wall.point(opening.along + (seed % 2 ? 1.4F : -1.4F), 0, -8 - scatter(seed));
                if (clear(treeAt, 2.2F)) model.add(tree(seed).at(treeAt));
                // Negative distances lead out of the room. The bush reaches from 0.3 to 1.2 behind
                // the inner face, which clears the wall's thickness of 0.16.
                const vec3 bushAt = wall.point(opening.along, 0.25F, -0.75F);
                if (!clear(bushAt, 0.4F)) continue;
                Mesh bush = ball({opening.width * 0.55F, 0.5F, 0.45F}, 9);
                bush.gradient(palette::darkLeaf.glowing(sunlit), palette::leaf.glowing(sunlit));
                model.add(bush.picture("patterns/blossom").tile(5, 3).turnY(wall.yaw()).at(bushAt));
            }
        }
    }
}

void addNeighbourhood(Model& model, const BuildingPlan& plan, vec3 centre) {
    const std::vector<Paint> roofs{palette::coral, palette::lilac, palette::clay, palette::teal};
    for (int k = 0; k < 18; ++k) {
        const float angle = float(k) * 20 + 8 * scatter(k);
        const vec3 at = centre + bearing(angle) * (26 + 5 * scatter(k + 20));
        if (plan.indoors(at, 5)) continue;
        // Odd places get trees and even ones cottages. For k = 6 the walls are cream, as 6 % 4 is
        // not 0, and the roof is number 3, teal.
        Mesh feature = k % 2 ? tree(k).scale(1.2F)
                             : cottage(k % 4 ? palette::cream : Paint(0xffe8b8), roofs[std::size_t(k / 2 % 4)]);
        // A cottage's front is its +z side, so adding 160 rather than 180 turns it 20 degrees away
        // from facing the centre squarely.
        model.add(feature.scale(0.8F).turnY(angle + 160).at(at + axisUp * ground));
    }
}

}  // namespace

Model outdoors(const BuildingPlan& plan) {
    const Data& layout = plan.written["outdoors"];
    layout.allowKeys({"wall", "roof", "paths", "furniture", "spots"});
    Model model;
    furnish(model, layout, nullptr);
    model.occluded = true;

    Bounds extent;
    for (const RoomPlan& room : plan.rooms) {
        extent.include(Bounds{{room.low.x, 0, room.low.y}, {room.high.x, 0, room.high.y}});
        model.add(roof(room, readPaint(layout["roof"])));
    }
    Finish boards = Finish::read(layout["wall"]);
    boards.paint.glow = sunlit;
    addOuterWalls(model, plan, boards);

    std::vector<Bounds> paths;
    for (const Data& path : listOr(layout, "paths")) {
        const vec2 low = path["from"].vector2(), high = path["to"].vector2();
        // The height from -1 to 1 is there so that `contains` accepts planting points, which lie
        // at 0 and 0.25.
        paths.push_back({{low.x, -1, low.y}, {high.x, 1, high.y}});
        // Halfway between the lawn and the floors, so that the paving covers the grass without
        // standing above a threshold.
        Mesh paving = sheet({low.x, ground / 2, low.y}, {0, 0, high.y - low.y}, {high.x - low.x, 0, 0}, 4);
        model.add(Finish{Paint(0xf2d4bc, 0, sunlit), "paving", 0.9F}.coat(paving));
    }
    Mesh lawn = sheet(extent.centre() + vec3(-horizon, ground, -horizon), {0, 0, 2 * horizon}, {2 * horizon, 0, 0}, 12);
    model.add(Finish{Paint(0xa4db94, 0, 0.9F), "grass", 2}.coat(lawn));
    addGarden(model, plan, paths);
    addNeighbourhood(model, plan, extent.centre());
    for (Mesh far : {hills(), sky(), clouds()}) model.add(far.at(extent.centre()));
    return model;
}

}  // namespace bake
