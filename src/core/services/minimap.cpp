/*
 * Draws a plan of the building from above, with pulsing pins and an arrow for the player. The
 * first draw paints the plan from the physics system's box colliders into a square bitmap, and
 * later draws reuse that picture, so colliders that move afterwards don't change it. Each draw
 * picks a window in world x and z, shows that part of the plan and stamps the markers through the
 * same shareOf mapping, which keeps them in line with the floors. Markers enter a list held by the
 * world when enabled and leave it when disabled.
 */
#include "core/services/minimap.h"

#include <algorithm>
#include <cmath>

#include "core/player/follow_camera.h"
#include "core/player/shared_statics.h"
#include "core/services/reference_manager.h"
#include "engine/assets/bitmap.h"
#include "engine/physics/physics.h"

namespace bloom {
namespace {

// The pointers own nothing. A marker is listed from its onEnable to its onDisable, and mapMarkers
// follows the pointers without a check, so the two must stay paired.
struct Markers : System {
    std::vector<MapMarker*> shown;
};

constexpr int planSize = 384;
constexpr float widestView = 18;
constexpr unsigned roomColours[] = {0xffd97a, 0xa9d3ee, 0xffc4c0, 0xc4b4e4, 0x9fd6c4, 0xffcf9e};
constexpr Bitmap::Pixel white{255, 255, 255, 255};

// The casts keep the lowest eight bits of each shift: 0xffd97a becomes 255, 217, 122.
Bitmap::Pixel pixelOf(unsigned rgb) {
    return {std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb), 255};
}
vec2 fromAbove(vec3 point) { return {point.x, point.z}; }
// Gives a point's place in the area as 0 to 1 on each axis. The clamp holds outsiders at the edge:
// in an area from 0 to 10, a point at 12 gives 1.
vec2 shareOf(const Area& area, vec2 point) { return glm::clamp((point - area.low) / area.size(), 0.F, 1.F); }
Area footprint(const Bounds& box) { return {fromAbove(box.low), fromAbove(box.high)}; }
// A floor is known by its top lying within 0.01 of height zero, so floors at other heights are not
// painted.
bool isFloor(const Bounds& box) { return std::abs(box.high.y) < 0.01F; }
bool isWall(const Bounds& box) { return box.low.y < 0.5F && box.high.y > 2.5F; }

template <class Paint>
void paintArea(Bitmap& bitmap, const Area& ground, const Area& area, const Paint& paint) {
    // Adding a half before the cut to whole numbers rounds to the nearest pixel. As the loops
    // leave out the high edge, two areas that share an edge neither overlap nor leave a gap.
    const auto toPixels = [&](vec2 point) { return glm::ivec2(shareOf(ground, point) * float(planSize) + 0.5F); };
    const glm::ivec2 low = toPixels(area.low), high = toPixels(area.high);
    // Rows are flipped so that greater z lies higher in the picture: y 0 goes to row 383.
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) paint(bitmap.at(x, planSize - 1 - y));
}

}  // namespace

REGISTER_COMPONENT(Minimap)
REGISTER_COMPONENT(MapMarker)

void Minimap::paintPlan() {
    std::vector<Bounds> solids;
    Bounds building;
    for (const Collider* collider : world().system<Physics>().colliders()) {
        if (collider->trigger || !collider->blocksPaths || !dynamic_cast<const BoxCollider*>(collider)) continue;
        solids.push_back(collider->bounds());
        if (isWall(solids.back())) building.include(solids.back());
    }
    Bitmap bitmap(planSize, planSize);
    const Area outline = building.empty() ? Area{} : footprint(building);
    // The ground is a square round the building's centre, because the bitmap is square and both
    // axes need one scale. A building of 20 by 12 gives 10.2 to each side, and the extra 0.2
    // leaves room for the thickened walls.
    ground =
        Area{outline.centre(), outline.centre()}.grown(vec2(std::max(outline.size().x, outline.size().y) / 2 + 0.2F));

    std::size_t room = 0;
    for (const Bounds& box : solids) {
        if (!isFloor(box)) continue;
        // Colours go round in collider order; the seventh floor gets the first colour again.
        const Bitmap::Pixel colour = pixelOf(roomColours[room++ % std::size(roomColours)]);
        paintArea(bitmap, ground, footprint(box).overlap(outline), [&](Bitmap::Pixel& pixel) { pixel = colour; });
    }
    // Taken after the floors and before the rest, this copy shows the next loop which pixels are
    // still bare floor.
    const Bitmap floors = bitmap;
    for (const Bounds& box : solids) {
        if (isWall(box))
            paintArea(bitmap, ground, footprint(box).grown(vec2(0.07F)), [](Bitmap::Pixel& pixel) { pixel = white; });
        else if (box.low.y < 0.5F && box.high.y > 0.3F)
            paintArea(bitmap, ground, footprint(box), [&](Bitmap::Pixel& pixel) {
                // A pixel that differs from the copy already holds a wall or another piece, so
                // overlapping pieces don't lighten it twice. The index is worked out from the
                // pixel's address, so paintArea must pass a reference into this bitmap.
                if (pixel != floors.pixels[std::size_t(&pixel - bitmap.pixels.data())]) return;
                // Moves each colour channel about halfway to white: 122 becomes 188. Alpha stays
                // as it is.
                for (std::size_t channel = 0; channel < 3; ++channel)
                    pixel[channel] = std::uint8_t(pixel[channel] / 2 + 127);
            });
    }
    plan = Picture(std::move(bitmap));
}

void Minimap::draw(Painter& painter, const Placement& placement, float alpha) {
    if (!plan) paintPlan();
    const Colour plain{1, 1, 1, alpha};
    const auto& camera = world().system<SharedStatics>().followCamera;
    const Object* player = camera ? camera->target.get() : nullptr;

    // Of a large building it shows the part around the player; markers further off wait at the edge.
    const vec2 half = glm::min(ground.size(), vec2(widestView)) / 2.F;
    // Keeps the window inside the plan. On a ground from 0 to 20.4 half is 9, so a player at x 3
    // gets a window centred on 9, not 3. On a ground smaller than widestView, the window is the
    // whole ground.
    const vec2 middle =
        player ? glm::clamp(fromAbove(player->position()), ground.low + half, ground.high - half) : ground.centre();
    const Area view{middle - half, middle + half};
    drawPart(painter, placement, plan, plain, placement.area, {shareOf(ground, view.low), shareOf(ground, view.high)});

    const auto stamp = [&](const Picture& picture, vec3 place, float size, float yaw) {
        const vec2 share = shareOf(view, fromAbove(place));
        // The picture's up axis follows the yaw, and its right axis is that turned a quarter
        // clockwise: yaw 0 gives up (0, 1) and right (1, 0), before scaling by the length of
        // placement.up.
        const vec2 ahead = vec2(std::sin(yaw), std::cos(yaw)) * glm::length(placement.up);
        const Placement turned{{}, placement.toScreen(placement.area.at(share)), {ahead.y, -ahead.x}, ahead};
        drawPart(painter, turned, picture, plain, Area{}.grown(vec2(size / 2)));
    };
    // Swings between 0.85 and 1.15, so pins go from 17 to 23 units about once a second.
    const float beat = 1 + 0.15F * float(std::sin(world().realTime() * 6));
    for (vec3 place : mapMarkers(world())) stamp(pin, place, 20 * beat, 0);
    // Stamped last, to lie over the pins. It points where the camera looks, not where the player's
    // body faces.
    if (player) stamp(arrow, player->position(), 24, glm::radians(camera->yaw()));
}

void MapMarker::onEnable() { world().system<Markers>().shown.push_back(this); }
void MapMarker::onDisable() { std::erase(world().system<Markers>().shown, this); }

std::vector<vec3> mapMarkers(World& world) {
    std::vector<vec3> places;
    for (const MapMarker* marker : world.system<Markers>().shown) places.push_back(marker->object().position());
    return places;
}

void placeMapMarker(Ref<Object>& marker, const Object& at) {
    const auto registry = at.world().instance<ReferenceManager>();
    // Without a registry or a template the marker simply stays empty, and a later call can try
    // again.
    if (marker || !registry || !registry->itemPrefabTemp) return;
    marker = at.world().instantiate(registry->itemPrefabTemp, Pose{at.position()});
}

void removeMapMarker(Ref<Object>& marker) {
    if (!marker) return;
    // Disabling first takes the marker off the list here, whenever destroy does its work.
    marker->get<MapMarker>().disable();
    marker->destroy();
    marker = nullptr;
}

// Shows the minimap along with its own object, and clears the markers away when that goes.
class minimapController : public Component {
public:
    Ref<Object> miniMap;
    SCENE_FIELDS(miniMap)

    std::vector<Ref<Object>> allActiveItems;  // found when it was last switched off

private:
    void onEnable() override { miniMap->show(); }
    void onDisable() override {
        allActiveItems.clear();
        // The items are gathered before the first is destroyed, so the search is over by the time
        // objects start to go.
        for (Object* item : world().findTagged("items")) allActiveItems.emplace_back(item);
        for (const Ref<Object>& item : allActiveItems)
            if (item) item->destroy();
    }
};
REGISTER_COMPONENT(minimapController)

}  // namespace bloom
