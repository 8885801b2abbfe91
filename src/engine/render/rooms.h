// Only the rooms that can be seen are drawn. What is in a room is decided by where it is, not by whose child it is.
#pragma once

#include <array>
#include <vector>

#include "engine/render/camera.h"

namespace engine {

// A box that is walled in but for its doorways. It reaches to the middle of its walls. Its windows and outer doors
// are children named Outlook1, Outlook2 and so on, at the foot of the opening with +z into the room, each with a
// child Corner at its upper right; from outdoors the room shows only through them.
class Room : public Component {
public:
    vec3 centre{0}, size{1};
    SCENE_FIELDS(centre, size)

    Bounds bounds() const;
    std::vector<std::array<vec3, 4>> outlooks() const;  // the corners of each, in the world

private:
    void onEnable() override;
    void onDisable() override;
};

// An opening between rooms. It stands on the floor in the middle of the wall, with +z through it.
class Doorway : public Component {
public:
    vec2 size{1.3F, 2.15F};
    OptionalRef<Object> leaf;  // blocks the view while it is shown and posed as it was loaded
    SCENE_FIELDS(size, leaf)

    bool shut() const;
    std::array<vec3, 4> corners() const;

private:
    void onLoad() override;
    void onEnable() override;
    void onDisable() override;

    Pose shutPose_;
};

// What one view can see. From outside every room, that is all that lies in front of it.
class Sight {
public:
    Sight(World& world, const View& view);

    bool sees(const Bounds& bounds) const;

private:
    // A rectangle of the screen, from -1 to 1, and the planes that close in what is seen through it.
    struct Opening {
        vec2 low{-1}, high{1};
        std::array<vec4, 5> planes{};

        bool shows(const Bounds& bounds) const;
    };
    // Each opening is kept apart from the others, so that two windows far apart do not show the wall between them.
    struct Place {
        Bounds bounds;
        std::vector<Opening> seenThrough;
    };

    Opening opening(vec2 low, vec2 high) const;
    std::optional<Opening> narrowed(const Opening& outer, const Doorway& doorway) const;
    std::optional<Opening> narrowed(const Opening& outer, const std::array<vec3, 4>& corners) const;
    void enter(Place& place, const Opening& through, const std::vector<Doorway*>& doorways);

    View view_;
    Opening screen_;
    std::vector<Place> places_;
};

}  // namespace engine
