#include <algorithm>
#include <array>

#include <fmt/core.h>

#include <limits>

#include "core/interaction/glow.h"
#include "core/interaction/interactables.h"
#include "core/interaction/look_ray.h"
#include "core/services/instruction_line.h"
#include "core/services/minimap.h"
#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/rooms.h"
#include "engine/ui/text.h"
#include "playtest/glance.h"
#include "playtest/steering.h"
#include "playtest/strategy.h"

namespace bloom {

// Walks to the checkpoints and uses the glowing things that it sees. With none in sight it looks about, follows what
// shows the way (footprints, a pin on the minimap, a room that the instruction names) and goes through the rooms.
class Errands : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!steering.hasControls()) return false;
        const std::string instruction = instructionNow();
        if (instruction != searchingFor) {
            searchingFor = instruction;
            usedByLabel.clear();
            forgetSearch();
        }
        std::vector<Sighting> goals = goalsInSight();
        if (goals.empty()) return search();
        const Sighting sighting =
            *std::ranges::min_element(goals, {}, [this](const Sighting& seen) { return tries[seen.goal->path()]; });
        const Ref<Object> goal = *sighting.goal;
        const std::string path = goal->path();
        if (setbacks[path] >= mostSetbacks) throw Failure("cannot get to " + path + ": " + steering.trouble);
        if (++tries[path] > mostTries) throw Failure(path + " goes on glowing however often it is used");
        log::info("playtest: {} {}, and goes to it", sighting.how, path);

        session.run(1.3F);  // reading the instruction
        if (!goal || !steering.hasControls()) return true;
        const bool walking = sighting.cue == Cue::ring;
        const auto stillWanted = [&] {
            return goal && (sighting.cue == Cue::label ? instructionNow() == searchingFor : glows(*goal));
        };
        if (sighting.cue == Cue::label) usedByLabel.push_back(path);
        const bool done = walking ? steering.walkTo(goal->position(), [&] { return !goal || !drawn(*goal); })
                                  : steering.use(goal, stillWanted);
        if (done) {
            setbacks.clear();
            forgetSearch();
        } else if (steering.hasControls()) {
            ++setbacks[path];
            forgetSearch();  // to look for it again where it was seen
        }
        session.run(0.4F);
        if (done && !walking) listenAfterUsing(path);
        return true;
    }

private:
    static constexpr int mostSetbacks = 8, mostTries = 30;
    static constexpr float heardWithin = 1.2F, reached = 1.2F;

    enum class Cue { glow, ring, label };
    struct Sighting {
        Object* goal;
        std::string how;  // for the log
        Cue cue;
    };

    // Whatever she uses is heard: a drawer slides, a tap runs, a thing is picked up. Her steps, the music and the
    // chime of the next instruction are not its sound.
    void listenAfterUsing(const std::string& path) {
        const double pressed = steering.pressedAt;
        session.runUntil([&] { return session.clock() > pressed + heardWithin; }, heardWithin);
        const auto its = [&](const Session::Heard& sound) {
            return sound.at >= pressed &&
                   !std::ranges::any_of(notItsSound, [&](const char* kind) { return sound.clip.starts_with(kind); });
        };
        if (!std::ranges::any_of(session.heard, its)) throw Failure(path + " was used and made no sound");
    }
    static constexpr std::array notItsSound{"body/step_",     "music/",       "ambience/",
                                            "ui/instruction", "ui/task_done", "ui/checkpoint"};

    std::string instructionNow() const { return shownInstruction(session); }

    // What shows in this frame: the glowing things, and the rings of checkpoints. With none of those, the thing under
    // the centre dot when the name that shows on it is one that the instruction says, once for each instruction:
    // "Open your wardrobe" and "Wardrobe". Her own body hides what stands behind it, as it does from a player, who
    // turns the view to see past her.
    std::vector<Sighting> goalsInSight() const {
        const Glance glance(world);
        std::vector<Sighting> goals;
        if (!glance.valid()) return goals;
        const auto add = [&](Object& goal, const std::string& what, Cue cue) {
            if (std::ranges::any_of(goals, [&](const Sighting& seen) { return seen.goal == &goal; })) return;
            goals.push_back({&goal, fmt::format("saw {} at {:.1f} m:", what, glance.distanceTo(goal)), cue});
        };
        for (const MeshRenderer* renderer : glance.seen()) {
            auto& part = const_cast<Object&>(renderer->object());
            if (std::ranges::find(ringMeshes, renderer->mesh()) != ringMeshes.end())
                add(part, "a checkpoint's ring", Cue::ring);
            else if (renderer->glow())
                add(part, "it glowing", Cue::glow);
        }
        if (!goals.empty()) return goals;
        const std::string label = shownLabel(session);
        const auto dot = centreDot(session);
        if (label.empty() || !dot || !names(searchingFor, label) || knownRoom(label)) return goals;
        // The name is that of a thing at the dot, not of the room round it.
        constexpr float roomSized = 2.5F;
        const float reach = session.input().screenSize().y * 0.04F;
        for (const MeshRenderer* shown : glance.around(*dot, reach)) {
            const vec3 size = shown->bounds().size();
            if (std::max({size.x, size.y, size.z}) > roomSized) continue;
            if (std::ranges::find(usedByLabel, shown->object().path()) == usedByLabel.end())
                add(const_cast<Object&>(shown->object()),
                    fmt::format("its name \"{}\" that the instruction says", label), Cue::label);
            break;
        }
        return goals;
    }

    // A name on a door that is a room's: it says where the door goes, not what to use.
    bool knownRoom(const std::string& label) const {
        return std::ranges::any_of(world.findAll<Room>(), [&](const Room* room) {
            return names(label, room->object().name) && label.size() == room->object().name.size();
        });
    }

    static bool drawn(const Object& thing) {
        const auto* renderer = thing.tryGet<MeshRenderer>();
        return renderer && renderer->running();
    }

    static bool glows(const Object& thing) {
        const auto* renderer = thing.tryGet<MeshRenderer>();
        return renderer && renderer->running() && renderer->glow();
    }

    // Walks to a place, and stops as soon as something to do comes into sight on the way.
    bool walkSeeing(vec3 place, const std::string& how) {
        log::info("playtest: {}", how);
        int frames = 0;
        steering.walkTo(place, [&] { return ++frames % 12 == 0 && !goalsInSight().empty(); });
        lookedHere = false;
        return true;
    }

    bool search() {
        if (!lookedHere) {
            lookedHere = true;
            log::info("playtest: nothing to do in sight, looks round {}", roomOf(steering.standing()));
            steering.lookAround([this] { return !goalsInSight().empty(); });
            return true;
        }
        if (const auto prints = farthestFootprint()) {
            followedPrints.push_back(*prints);
            return walkSeeing(*prints, "followed the footprints to " + roomOf(*prints));
        }
        if (const auto pin = nextPin()) return goLooking(*pin, "went to the pin on the minimap, in " + roomOf(*pin));
        if (const auto room = nextRoom()) return goLooking(room->second, room->first);
        return false;
    }

    // A place that she did not get to, for a shut door or a stumble on the way, is tried again a time or two.
    bool goLooking(vec3 place, const std::string& how) {
        walkSeeing(place, how);
        if (glm::distance(steering.standing(), place) < reached * 2 || ++triedPlaces[how] >= 3)
            visited.push_back(place);
        return true;
    }

    void forgetSearch() {
        lookedHere = false;
        visited.clear();
        followedPrints.clear();
        triedPlaces.clear();
    }

    bool been(vec3 place, const std::vector<vec3>& places) const {
        return std::ranges::any_of(places, [&](vec3 at) { return glm::distance(at, place) < reached; });
    }

    // The print furthest along a trail that shows, unless she has been there already.
    std::optional<vec3> farthestFootprint() {
        const Glance glance(world);
        const Object* farthest = nullptr;
        std::size_t farthestAt = 0;
        for (const MeshRenderer* renderer : glance.seen()) {
            const Object& print = renderer->object();
            if (renderer->mesh() != printMesh || !print.parent()) continue;
            const auto& trail = print.parent()->children();
            const auto at = static_cast<std::size_t>(
                std::ranges::find_if(trail, [&](const auto& child) { return child.get() == &print; }) - trail.begin());
            if (!farthest || at > farthestAt) std::tie(farthest, farthestAt) = std::tuple(&print, at);
        }
        if (!farthest) return std::nullopt;
        const auto place = steering.floorNear(farthest->position(), 0.6F);
        if (!place || been(*place, followedPrints) || glm::distance(*place, steering.standing()) < reached)
            return std::nullopt;
        return place;
    }

    // The nearest pin on a minimap that shows, of those where she has not looked yet.
    std::optional<vec3> nextPin() {
        const bool mapShown = std::ranges::any_of(session.shown(), [&](const ShownWidget& item) {
            return dynamic_cast<const Minimap*>(item.widget) && item.alpha > 0.05F &&
                   item.placement.onScreen().overlap({vec2(0), session.input().screenSize()}).size().x > 1;
        });
        if (!mapShown) return std::nullopt;
        std::optional<vec3> best;
        float shortest = std::numeric_limits<float>::infinity();
        for (const vec3 pin : mapMarkers(world)) {
            const auto place = steering.floorNear(pin, 2);
            if (!place || been(*place, visited) || glm::distance(*place, steering.standing()) < reached) continue;
            if (const float way = steering.wayTo(*place); way < shortest)
                std::tie(best, shortest) = std::tuple(place, way);
        }
        return best;
    }

    // The room that the instruction names, and then the nearest of those that she has not looked round yet. A door
    // whose name she has read, and that the instruction says, is where she goes into that room.
    std::optional<std::pair<std::string, vec3>> nextRoom() {
        std::optional<std::pair<std::string, vec3>> best;
        float shortest = std::numeric_limits<float>::infinity();
        for (const Room* room : world.findAll<Room>()) {
            const std::string& name = room->object().name;
            std::optional<vec3> place = steering.floorNear(room->bounds().centre() * vec3(1, 0, 1), 2.5F);
            std::string how = "explored the " + name;
            const bool named = names(searchingFor, name);
            if (named) how = "went to the " + name + ", as the instruction says";
            for (const auto& [path, label] : steering.labelsRead()) {
                if (!named || !names(label.words, name) || label.words.size() != name.size()) continue;
                if (const auto door = steering.floorNear(label.at, 1); door && !been(*door, visited)) {
                    place = door;
                    how = fmt::format("went to the door that reads \"{}\", as the instruction says", label.words);
                }
            }
            if (!place || been(*place, visited)) continue;
            const float way = steering.wayTo(*place) - (named ? 1000.F : 0.F);
            if (way < shortest) std::tie(best, shortest) = std::tuple(std::pair(how, *place), way);
        }
        return best;
    }

    std::string roomOf(vec3 place) const {
        for (const Room* room : world.findAll<Room>())
            if (room->bounds().contains(place + axisUp * 0.5F)) return "the " + room->object().name;
        return "out of doors";
    }

    Steering steering{session};
    // Held, as the footprints' own model: a new scene lets go of what nobody holds, and it would be read again.
    const std::shared_ptr<const Mesh> printModel = modelNamed(world, "markers/footprint").meshes.front();
    const Mesh* printMesh = printModel.get();
    // The ring of light that a checkpoint shows on the floor, held for the same reason.
    const std::vector<std::shared_ptr<const Mesh>> ringModel = modelNamed(world, "markers/ring").meshes;
    const std::vector<const Mesh*> ringMeshes = [this] {
        std::vector<const Mesh*> meshes;
        for (const auto& mesh : ringModel) meshes.push_back(mesh.get());
        return meshes;
    }();
    std::vector<std::string> usedByLabel;  // under this instruction
    std::map<std::string, int> tries, setbacks, triedPlaces;
    std::string searchingFor;
    bool lookedHere = false;
    std::vector<vec3> visited, followedPrints;
};
REGISTER_STRATEGY(Errands, world)

}  // namespace bloom
