#include <algorithm>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "playtest/dragging.h"
#include "playtest/glance.h"
#include "playtest/looks.h"
#include "playtest/steering.h"
#include "playtest/strategy.h"

namespace bloom {

// Rubs to and fro where a hand on the screen showed her to rub, and then ever farther around it, wherever it still
// looks bare: a place looks bare while its colour as drawn is still what it was when she first saw that place of what
// is drawn there. A place that rubbing left as it was is left for others, and tried again only once all have been
// rubbed and the rubbing still changed something, or filled a bar.
class Swiping : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!Camera::main(world)) return false;
        if (newView()) {
            firstLooks.clear();
            spent.clear();
            shownAt.reset();
            shown.clear();
        }
        if (handPoint()) {
            session.run(0.6F);  // as the view settles
            if (const auto tip = handPoint()) {
                // What is drawn in front under the fingertip and its ring is what the hand shows.
                const float reach = ringReach * session.input().screenSize().y;
                std::set<const MeshRenderer*> under;
                for (const Glance::Spot& spot : Glance(world, nullptr, true).spots())
                    if (glm::distance(spot.point, *tip) < reach) under.insert(spot.front);
                if (!shownAt || glm::distance(*shownAt, *tip) > handDrift) {
                    spent.clear();  // a new task
                    std::string names;
                    for (const MeshRenderer* renderer : under) names += " " + renderer->object().path();
                    log::info("playtest: a hand on the screen showed where to rub, over{}", names);
                }
                shown = std::move(under);
                shownAt = tip;
            }
        }
        if (!shownAt) return false;
        const std::vector<float> barsBefore = barsShown();
        std::optional<vec2> finger;
        std::vector<Place> rubbed;
        for (int stroke = 0; stroke < 12; ++stroke) {
            const auto next = barePlace(rubbed);
            if (!next) break;
            if (finger)
                session.slide(*finger, next->point, 0.35F);
            else
                session.input().press(Session::forefinger, next->point);
            finger = next->point;
            rubbed.push_back(placeOf(*next));
        }
        session.liftFingers();
        session.run(0.2F);
        if (!finger) return false;
        // Where the paint does not show, a bar that fills as she rubs says how it goes.
        const bool barMoved = barsShown() != barsBefore;
        std::set<Place> changed;
        for (const auto& [spot, bare] : placesShown())
            if (!bare) changed.insert(placeOf(spot));
        int took = 0;
        for (const Place& place : rubbed)
            if (changed.contains(place))
                ++took;
            else
                spent.insert(place);
        progress = took > 0 || barMoved;
        log::info("playtest: rubbed around where the hand showed, where it still looked as it first did{}",
                  took > 0   ? fmt::format(", and {} of {} places changed", took, rubbed.size())
                  : barMoved ? std::string(", and a bar filled")
                             : std::string(", and nothing changed"));
        return true;
    }

private:
    static constexpr float alike = 0.06F;      // colour apart, over red, green and blue
    static constexpr int fineness = 128;       // places of a picture told apart, along each side
    static constexpr std::size_t choice = 60;  // of the bare places nearest the hand, one is rubbed at random
    static constexpr float ringReach = 0.04F;  // of the screen's height, around the fingertip
    static constexpr float handDrift = 150;    // in screen pixels; farther, the hand shows another place

    // Where the fingertip of the hand that shows how to rub, or to tap, is on the screen.
    std::optional<vec2> handPoint() const {
        for (const ShownWidget& item : session.canvases().shown())
            if (const auto* image = dynamic_cast<const Image*>(item.widget);
                image && image->picture.name() == "ui/hint_hand" && item.alpha * image->tint.a > 0.3F)
                return item.placement.origin;
        return std::nullopt;
    }

    // How far each bar that shows is filled.
    std::vector<float> barsShown() const {
        std::vector<float> bars;
        for (const ShownWidget& item : session.canvases().shown())
            if (const auto* image = dynamic_cast<const Image*>(item.widget);
                image && image->fill != Fill::whole && item.alpha * image->tint.a > 0.3F)
                bars.push_back(image->fillAmount);
        return bars;
    }

    using Place = std::tuple<const MeshRenderer*, int, int>;  // a place of the picture of what is drawn
    static Place placeOf(const Glance::Spot& spot) {
        const vec2 cell = glm::floor(glm::fract(spot.uv) * static_cast<float>(fineness));
        return {spot.front, static_cast<int>(cell.x), static_cast<int>(cell.y)};
    }
    static bool looksAlike(vec4 one, vec4 other) {
        const vec3 apart = glm::abs(vec3(one) - vec3(other));
        return apart.x + apart.y + apart.z < alike;
    }

    // The places that show on the screen within reach of a finger, and whether each still looks as it first did.
    std::vector<std::pair<Glance::Spot, bool>> placesShown() {
        const Glance glance(world, nullptr, true);
        const vec2 screen = session.input().screenSize();
        std::vector<std::pair<Glance::Spot, bool>> places;
        for (const Glance::Spot& spot : glance.spots()) {
            const vec4 first = firstLooks.try_emplace(placeOf(spot), spot.colour).first->second;
            if (Area{vec2(0), screen}.contains(spot.point) && !session.canvases().covers(spot.point))
                places.emplace_back(spot, looksAlike(spot.colour, first));
        }
        return places;
    }

    // A bare place of what the hand showed, anywhere; else one of those nearest to where it showed. Not one already
    // rubbed in this round.
    std::optional<Glance::Spot> barePlace(const std::vector<Place>& rubbed) {
        std::vector<Glance::Spot> bare, onShown;
        for (const auto& [spot, looksBare] : placesShown())
            if (const Place place = placeOf(spot);
                looksBare && !spent.contains(place) && std::ranges::find(rubbed, place) == rubbed.end()) {
                bare.push_back(spot);
                if (shown.contains(spot.front)) onShown.push_back(spot);
            }
        if (bare.empty() && progress && !spent.empty()) {
            // Rubbing somewhere still helped: the places rubbed once may take more.
            spent.clear();
            progress = false;
            return barePlace(rubbed);
        }
        if (!onShown.empty())
            return onShown[static_cast<std::size_t>(random.range(0, static_cast<int>(onShown.size())))];
        if (bare.empty()) return std::nullopt;
        const auto away = [&](const Glance::Spot& spot) { return glm::distance(spot.point, *shownAt); };
        const std::size_t nearest = std::min(choice, bare.size());
        std::ranges::partial_sort(bare, bare.begin() + static_cast<std::ptrdiff_t>(nearest), {}, away);
        return bare[static_cast<std::size_t>(random.range(0, static_cast<int>(nearest)))];
    }

    std::optional<vec2> shownAt;          // where the hand showed
    std::set<const MeshRenderer*> shown;  // what it showed
    std::map<Place, vec4> firstLooks;
    std::set<Place> spent;  // rubbed, and it looks as it did
    bool progress = false;  // the last round changed how something looks, or filled a bar
    Random random{1};
};
REGISTER_STRATEGY(Swiping, puzzle)

// Keeps a finger on a button of the level's that shows the word "Hold" over its disc.
class Holding : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        for (const Pressable& pressable : session.pressables()) {
            const Ref<Object> button = pressable.handler->object();
            if (!pressable.handler->tryGet<Button>() || !isHoldButton(lookOf(session, *button))) continue;
            session.input().press(Session::forefinger, pressable.point);
            // Held until the button goes from the screen.
            int frames = 0;
            session.runUntil([&] { return !button || (++frames % 6 == 0 && !session.pointToPress(*button)); }, 10);
            session.liftFingers();
            return true;
        }
        return false;
    }
};
REGISTER_STRATEGY(Holding, puzzle)

// Taps each small thing that shows on the rug, smallest first, and waits for the vacuum cleaner to get there and take
// it out of sight. What does not go is not litter, and is not tapped again in this view.
class Vacuuming : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!asked({"Tap anywhere"}) || Steering(session).hasControls()) return false;
        if (newView()) tapped.clear();
        const Glance glance(world);
        if (!glance.valid()) return false;
        std::vector<std::pair<Object*, vec2>> small;
        for (Object* thing : thingsShown(glance))
            if (glance.pixelsOf(*thing) >= fewestPixels && !tapped.contains(thing->path()))
                if (const auto point = pointToTouch(session, glance, *thing)) small.emplace_back(thing, *point);
        if (small.empty()) return false;
        const auto& [thing, point] =
            *std::ranges::min_element(small, {}, [&](const auto& seen) { return glance.pixelsOf(*seen.first); });
        const Ref<Object> watched = *thing;
        tapped.insert(thing->path());
        session.tap(point);
        int frames = 0;
        const bool gone = session.runUntil(
            [&] { return !watched || (++frames % 6 == 0 && Glance(world).pixelsOf(*watched) == 0); }, 8);
        if (gone) log::info("playtest: tapped the smallest thing on the rug, and the cleaner took it");
        return true;
    }

private:
    static constexpr int fewestPixels = 3;  // smaller than that, a finger misses it
    std::set<std::string> tapped;
};
REGISTER_STRATEGY(Vacuuming, puzzle)

}  // namespace bloom
