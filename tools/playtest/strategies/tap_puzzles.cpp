#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "playtest/dragging.h"
#include "playtest/strategy.h"

namespace bloom {
namespace {

constexpr int fewestPixels = 3;  // smaller than that, a finger misses it
constexpr float moved = 12;      // screen pixels: it went somewhere when tapped

// Where each thing that shows is seen, smallest first: a thing to tap is small on the screen, the room around it large.
std::vector<std::pair<Object*, vec2>> shownSmallestFirst(Session& session, const Glance& glance) {
    std::vector<std::pair<Object*, vec2>> shown;
    for (Object* thing : thingsShown(glance))
        if (glance.pixelsOf(*thing) >= fewestPixels)
            if (const auto point = pointToTouch(session, glance, *thing)) shown.emplace_back(thing, *point);
    std::ranges::stable_sort(shown, {}, [&](const auto& seen) { return glance.pixelsOf(*seen.first); });
    return shown;
}

// Whether the thing is gone from where it showed: moved away, or out of sight.
bool wentOff(const Glance& glance, const Object& thing, vec2 before) {
    const auto now = glance.seenAt(thing);
    return !now || glm::distance(*now, before) > moved;
}

}  // namespace

// Taps each thing that shows, once, and watches: what is out of place glides home when tapped, and the rest stays put.
class Tidying : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        // Which puzzle this is, as the instruction line puts it.
        if (!asked({"misplaced", "tidy"})) return false;
        if (newView()) {
            tapped.clear();
            rounds = 0;
        }
        const Glance glance(world);
        if (!glance.valid()) return false;
        for (const auto& [thing, point] : shownSmallestFirst(session, glance)) {
            if (!tapped.insert(thing->path()).second) continue;
            const Ref<Object> watched = *thing;
            const auto before = glance.seenAt(*thing);
            session.tap(point);
            session.run(0.5F);
            if (watched && before && wentOff(Glance(world), *watched, *before))
                log::info("playtest: tapped {}, which went home", watched->path());
            return true;
        }
        // The puzzle may not have been ready for the first taps: everything that shows is tapped again, a few times.
        if (tapped.empty() || ++rounds > mostRounds) return false;
        tapped.clear();
        session.run(1);
        return true;
    }

private:
    static constexpr int mostRounds = 2;
    int rounds = 0;
    std::set<std::string> tapped;
};
REGISTER_STRATEGY(Tidying, puzzle)

// Taps two things that look alike, one after the other: a pair goes off together. A look that pairs nothing is not
// tried again.
class PairingUp : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!asked({"in pairs"})) return false;
        if (newView()) {
            triedLooks.clear();
            rounds = 0;
        }
        const Glance glance(world);
        if (!glance.valid()) return false;
        // Things that look alike are drawn with the same meshes. The looks are kept in the order in which they first
        // show, smallest first, and not by where their meshes lie in memory, so that one game is played one way.
        std::vector<std::pair<const Mesh*, std::vector<std::pair<Object*, vec2>>>> alike;
        const auto group = [&](const Mesh* look) {
            const auto known = std::ranges::find(alike, look, &decltype(alike)::value_type::first);
            return known != alike.end() ? known : alike.insert(alike.end(), {look, {}});
        };
        for (const auto& seen : shownSmallestFirst(session, glance))
            if (const auto* renderer = seen.first->tryGet<MeshRenderer>(); renderer && renderer->mesh())
                group(renderer->mesh())->second.push_back(seen);
        // A ring of light under one of them: it is chosen already, and its twin is the one to tap.
        if (const auto ring = std::ranges::find(alike, ringLook, &decltype(alike)::value_type::first);
            ring != alike.end()) {
            const vec2 ringAt = ring->second.front().second;
            const std::pair<Object*, vec2>* chosen = nullptr;
            const Mesh* chosenLook = nullptr;
            for (const auto& [look, things] : alike)
                for (const auto& seen : things)
                    if (look != ringLook &&
                        (!chosen || glm::distance(seen.second, ringAt) < glm::distance(chosen->second, ringAt)))
                        std::tie(chosen, chosenLook) = std::tuple(&seen, look);
            if (chosen)
                for (const auto& [twin, twinAt] : group(chosenLook)->second)
                    if (twin != chosen->first) {
                        session.tap(twinAt);
                        session.run(1.2F);
                        return true;
                    }
        }
        for (const auto& [look, things] : alike) {
            if (look == ringLook || things.size() < 2 || !triedLooks.insert(look).second) continue;
            const auto& [first, firstAt] = things[0];
            const auto& [second, secondAt] = things[1];
            const Ref<Object> one = *first, other = *second;
            session.tap(firstAt);
            session.run(0.6F);
            session.tap(secondAt);
            session.run(1.2F);
            const Glance after(world);
            if ((!one || wentOff(after, *one, firstAt)) && (!other || wentOff(after, *other, secondAt))) {
                triedLooks.clear();  // what did not pair a moment ago may have been blocked by a half-made pair
                log::info("playtest: tapped two that look alike, and they went off together: {}",
                          one ? one->path() : "");
            }
            return true;
        }
        // The puzzle may not have been ready for the first taps: every look is tried again, a few times.
        if (triedLooks.empty() || ++rounds > mostRounds) return false;
        triedLooks.clear();
        session.run(1);
        return true;
    }

private:
    static constexpr int mostRounds = 3;
    int rounds = 0;
    std::set<const Mesh*> triedLooks;
    // Held, so that the ring's model stays the one that the scene draws it with: a new scene lets go of what nobody
    // holds, and the ring would be read again as another mesh.
    const std::shared_ptr<const Mesh> ringModel = modelNamed(world, "props/chosen_ring").meshes.front();
    const Mesh* ringLook = ringModel.get();
};
REGISTER_STRATEGY(PairingUp, puzzle)

}  // namespace bloom
