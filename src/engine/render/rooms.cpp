/*
 * Works out which rooms a view can see, and through what part of the screen. The constructor
 * starts from the rooms that the eye is in, or from windows and doors if it is outdoors; enter()
 * then follows doorways from room to room, narrowing the screen rectangle at each. sees() tests a
 * box against the openings recorded for the rooms it touches. Room bounds and doors are read
 * during construction, so a Sight holds only for that moment.
 */
#include "engine/render/rooms.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/running.h"

namespace engine {

REGISTER_COMPONENT(Room)
REGISTER_COMPONENT(Doorway)

namespace {

constexpr float wallThickness = 0.3F;  // at most

bool within(const Bounds& box, vec3 point, float margin) {
    return Bounds{box.low - margin, box.high + margin}.contains(point);
}

// Compares the ground plan alone, so boxes at different heights touch if one is above the other.
bool touch(const Bounds& a, const Bounds& b) {
    return a.low.x <= b.high.x && b.low.x <= a.high.x && a.low.z <= b.high.z && b.low.z <= a.high.z;
}

}  // namespace

void Room::onEnable() { Running<Room>::add(*this); }
void Room::onDisable() { Running<Room>::remove(*this); }
Bounds Room::bounds() const {
    return Bounds{centre - size * 0.5F, centre + size * 0.5F}.transformed(object().matrix());
}
std::vector<std::array<vec3, 4>> Room::outlooks() const {
    std::vector<std::array<vec3, 4>> found;
    // Numbering starts at 1 and ends at the first gap: with Outlook1 and Outlook3, only the first
    // is found.
    for (int number = 1;; ++number) {
        const Object* outlook = object().find("Outlook" + std::to_string(number));
        const Object* corner = outlook ? outlook->find("Corner") : nullptr;
        if (!corner) return found;
        // The corner gives half the width and the full height, widened a little: one at (0.5, 1.2)
        // spans -0.53 to 0.53 across and -0.03 to 1.23 upwards.
        const vec3 far = corner->localPosition() + vec3(0.03F, 0.03F, 0);
        found.push_back({outlook->toWorld({-far.x, -0.03F, 0}), outlook->toWorld({far.x, -0.03F, 0}),
                         outlook->toWorld({far.x, far.y, 0}), outlook->toWorld({-far.x, far.y, 0})});
    }
}

void Doorway::onLoad() {
    // Whatever pose the leaf has on loading counts as shut, so it must be loaded closed.
    if (leaf) shutPose_ = leaf->localPose();
}
void Doorway::onEnable() { Running<Doorway>::add(*this); }
void Doorway::onDisable() { Running<Doorway>::remove(*this); }

bool Doorway::shut() const {
    // A doorway without a leaf, or with a hidden one, counts as open.
    return leaf && leaf->activeInHierarchy() && glm::distance(leaf->localPosition(), shutPose_.position) < 0.005F &&
           degreesBetween(leaf->localRotation(), shutPose_.rotation) < 0.5F;
}

std::array<vec3, 4> Doorway::corners() const {
    const float half = size.x / 2 + 0.03F, top = size.y + 0.03F;
    return {object().toWorld({-half, 0, 0}), object().toWorld({half, 0, 0}), object().toWorld({half, top, 0}),
            object().toWorld({-half, top, 0})};
}

Sight::Sight(World& world, const View& view) : view_(view), screen_(opening(vec2(-1), vec2(1))) {
    // The places keep the order of the running rooms, which the loop over windows below relies on.
    for (const Room* room : Running<Room>::in(world)) places_.push_back({room->bounds()});
    const vec3 eye = view.pose.position;
    bool indoors = false;
    for (Place& place : places_) {
        // No early exit, since an eye on the border may be in two rooms at once.
        if (!within(place.bounds, eye, 0.02F)) continue;
        indoors = true;
        enter(place, screen_, Running<Doorway>::in(world));
    }
    if (indoors) return;
    // A plan from outside, drawn without perspective, shows every room.
    const bool orthographic = view.toClip[2][3] == 0;
    if (orthographic) {
        // Without places, sees() finds nothing enclosed and goes by the screen alone.
        places_.clear();
        return;
    }
    // From outdoors, a room shows through its windows and outer doors, and whole from above its ceiling.
    const std::vector<Room*>& rooms = Running<Room>::in(world);
    for (std::size_t index = 0; index < rooms.size(); ++index) {
        Place& place = places_[index];
        if (eye.y >= place.bounds.high.y) {
            enter(place, screen_, Running<Doorway>::in(world));
            continue;
        }
        for (const std::array<vec3, 4>& corners : rooms[index]->outlooks())
            if (const std::optional<Opening> through = narrowed(screen_, corners))
                enter(place, *through, Running<Doorway>::in(world));
    }
}

Sight::Opening Sight::opening(vec2 low, vec2 high) const {
    // GLM stores columns, so transposing gives the rows. A point is right of the left edge when x
    // >= low.x * w, which makes the plane row 0 minus low.x times row 3. The fifth plane cuts off
    // what is nearer than the view begins; there is none for the far end.
    const mat4 rows = glm::transpose(view_.toClip);
    return {low,
            high,
            {rows[0] - rows[3] * low.x, rows[3] * high.x - rows[0], rows[1] - rows[3] * low.y,
             rows[3] * high.y - rows[1], rows[2] + rows[3]}};
}

bool Sight::Opening::shows(const Bounds& bounds) const {
    const vec3 centre = bounds.centre(), half = bounds.size() * 0.5F;
    // Adds the box's greatest reach along the plane's normal to its centre's distance. For the
    // plane x >= 0, a centre at -2 with a half size of 1 gives -1, so the box is wholly outside.
    for (const vec4& plane : planes)
        if (glm::dot(vec3(plane), centre) + glm::dot(glm::abs(vec3(plane)), half) + plane.w < 0) return false;
    return true;
}

std::optional<Sight::Opening> Sight::narrowed(const Opening& outer, const Doorway& doorway) const {
    const vec3 eye = doorway.object().toLocal(view_.pose.position);
    // With the eye in the doorway itself its outline says nothing useful, so the view passes
    // whole. This comes before the test for a shut door.
    if (std::abs(eye.z) < wallThickness && std::abs(eye.x) < doorway.size.x / 2 + wallThickness) return outer;
    if (doorway.shut()) return {};
    return narrowed(outer, doorway.corners());
}

std::optional<Sight::Opening> Sight::narrowed(const Opening& outer, const std::array<vec3, 4>& corners) const {
    constexpr float justAhead = 0.01F;
    vec2 low(1e9F), high(-1e9F);
    auto include = [&](vec4 clip) {
        low = glm::min(low, vec2(clip) / clip.w);
        high = glm::max(high, vec2(clip) / clip.w);
    };
    for (std::size_t side = 0; side < 4; ++side) {
        const vec4 from = view_.toClip * vec4(corners[side], 1), to = view_.toClip * vec4(corners[(side + 1) % 4], 1);
        if (from.w > justAhead) include(from);
        // Dividing by w goes wrong at or behind the eye, so an edge that crosses is cut just ahead
        // of it. From w = 1.01 to w = -0.99 the cut is halfway.
        if ((from.w > justAhead) != (to.w > justAhead))
            include(glm::mix(from, to, (justAhead - from.w) / (to.w - from.w)));
    }
    low = glm::max(low, outer.low);
    high = glm::min(high, outer.high);
    // If no corner was in front, low is still far above high, and this catches that too.
    if (low.x >= high.x || low.y >= high.y) return {};
    return opening(low, high);
}

void Sight::enter(Place& place, const Opening& through, const std::vector<Doorway*>& doorways) {
    constexpr std::size_t mostOpenings = 8;
    const auto holds = [&](const Opening& seen) {
        return glm::all(glm::lessThanEqual(seen.low, through.low)) &&
               glm::all(glm::lessThanEqual(through.high, seen.high));
    };
    // Also ends the recursion: narrowed() never gives more than it was given, so a way round a
    // loop of rooms comes back with an opening already covered here.
    if (std::ranges::any_of(place.seenThrough, holds)) return;
    Opening all = through;
    if (place.seenThrough.size() >= mostOpenings) {
        const Opening& last = place.seenThrough.back();
        // Once the list is full, the last opening grows to cover the new one. That may show too
        // much, but never too little, and the wider opening is what goes on to the next rooms.
        all = opening(glm::min(last.low, through.low), glm::max(last.high, through.high));
        place.seenThrough.back() = all;
    } else {
        place.seenThrough.push_back(all);
    }
    for (const Doorway* doorway : doorways) {
        const vec3 middle = doorway->object().toWorld({0, doorway->size.y / 2, 0});
        // A doorway has no list of its rooms; it joins those whose box lies within a wall's
        // thickness of its middle.
        if (!within(place.bounds, middle, wallThickness)) continue;
        const std::optional<Opening> onward = narrowed(all, *doorway);
        if (!onward) continue;
        for (Place& next : places_)
            if (&next != &place && within(next.bounds, middle, wallThickness)) enter(next, *onward, doorways);
    }
}

bool Sight::sees(const Bounds& bounds) const {
    if (bounds.empty() || !screen_.shows(bounds)) return false;
    bool enclosed = false;
    for (const Place& place : places_) {
        if (!touch(place.bounds, bounds)) continue;
        for (const Opening& seen : place.seenThrough)
            if (seen.shows(bounds)) return true;
        // The box touches a room but shows through none of its openings, though another room that
        // it touches may still show it.
        enclosed = true;
    }
    if (!enclosed) return true;
    // What reaches out of the building, such as the garden or the sky, may show through any window.
    for (const vec3 corner :
         {bounds.low, bounds.high, vec3(bounds.low.x, 0, bounds.high.z), vec3(bounds.high.x, 0, bounds.low.z)}) {
        bool indoors = false;
        // Height plays no part in touch(), so four corners of the ground plan are enough. A corner
        // with no room within 1 unit along x and z counts as outdoors.
        for (const Place& place : places_) indoors |= touch(place.bounds, {corner - 1.0F, corner + 1.0F});
        if (!indoors) return true;
    }
    return false;
}

}  // namespace engine
