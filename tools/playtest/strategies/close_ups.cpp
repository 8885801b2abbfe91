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

// Rubs where a hand on the screen showed her to rub, as a player does: across the whole of what the hand showed, stroke
// by stroke from side to side, wherever it still looks bare; then across what lies ever farther round it. A place looks
// bare while its colour as drawn is still what it was when she first saw that place of what is drawn there; what
// first comes to sight once she has begun is what the rubbing laid bare. A place that rubbing left as it was is left
// for others, and tried again only once all have been rubbed and the rubbing still helped: where a bar shows, that it
// filled; else that something changed. Once the bar has filled and gone, or the line asks for more, she stops.
class Swiping : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        // While she can walk, a hand that sweeps over the room shows her how to look round, not where to rub.
        if (!Camera::main(world) || Steering(session).hasControls()) return false;
        if (newView()) {
            firstLooks.clear();
            changed.clear();
            spent.clear();
            shownAt.reset();
            tapping.reset();
            figure.clear();
            begun = false;
        }
        // A hand already watched where it is now is not watched again.
        const auto hand = handPoint();
        const float drift = handDrift * session.input().screenSize().y;
        const auto near = [&](const std::optional<vec2>& seen, float reach) {
            return seen && glm::distance(*seen, *hand) < drift + reach;
        };
        if (hand && !near(tapping, 0) && !near(shownAt, sweepHalf)) {
            if (const auto tip = sweepShown()) {
                const Glance glance(world, nullptr, true);
                if (!shownAt || glm::distance(*shownAt, *tip) > drift) {
                    spent.clear();  // a new task
                    begun = false;
                    vainAgain = 0;
                }
                shownAt = tip;
                guessedFor = instruction();  // the hand showed where, for what the line asks
                figure = figureUnder(glance, *tip);
                std::set<std::string> names;
                for (const MeshRenderer* renderer : figure) names.insert(renderer->object().path());
                std::string listed;
                for (const std::string& name : names) listed += " " + name;
                log::info("playtest: a hand on the screen showed where to rub, over{}", listed);
            }
        }
        // A hand that went as she first touched the screen by chance showed nothing; she rubs over the middle of the
        // close-up, once, as the line asks her to swipe.
        if (!shownAt && !hand && asked({"Swipe"}) && instruction() != guessedFor) {
            guessedFor = instruction();
            shownAt = session.input().screenSize() / 2.F;
            figure = figureUnder(Glance(world, nullptr, true), *shownAt);
            spent.clear();
            begun = false;
            vainAgain = 0;
            log::info("playtest: the line asks her to swipe, and no hand shows where: she rubs the middle of the view");
        }
        // Once the line asks for something else than while her rubbing went well, she does that.
        if (shownAt && begun && instruction() != askedWhileRubbing) shownAt.reset();
        if (!shownAt) return false;
        const std::vector<float> barsBefore = barsShown();
        bool onFigure = false;
        again = false;
        const std::vector<Glance::Spot> targets = bareTargets(onFigure);
        if (targets.empty()) return false;
        if (!std::exchange(begun, true)) askedWhileRubbing = instruction();
        const std::vector<vec2> path = strokesOver(targets);
        session.input().press(Session::forefinger, path.front());
        for (std::size_t leg = 1; leg < path.size(); ++leg) {
            const float length = glm::distance(path[leg - 1], path[leg]) / session.input().screenSize().y;
            session.slide(path[leg - 1], path[leg], std::clamp(length * strokePace, 0.1F, 0.6F));
        }
        session.liftFingers();
        session.run(0.2F);
        // Where the paint does not show, a bar that fills as she rubs says how it goes; once it has gone, it is done.
        const std::vector<float> barsAfter = barsShown();
        const bool barMoved = barsAfter != barsBefore, barGone = !barsBefore.empty() && barsAfter.empty();
        const Glance after(world, nullptr, true);
        int took = 0;
        for (const Glance::Spot& spot : targets) {
            const std::optional<Glance::Spot> now = after.spotAt(spot.point);
            // What went from sight of what the hand showed, a heap of foam say, went as she rubbed it.
            if (now && now->front == spot.front
                    ? placeOf(*now) == placeOf(spot) && !looksAlike(now->colour, firstLooks[placeOf(spot)])
                    : figure.contains(spot.front)) {
                ++took;
                changed.insert(placeOf(spot));
            } else if (!again)
                spent.insert(placeOf(spot));
        }
        // Where a bar shows, it is what tells her whether rubbing still helps.
        progress = barsBefore.empty() ? took > 0 : barMoved;
        if (again) vainAgain = barMoved ? 0 : vainAgain + 1;
        if (progress) askedWhileRubbing = instruction();
        log::info("playtest: rubbed in {} stroke{} across {}, {}{}{}", path.size() / 2, path.size() == 2 ? "" : "s",
                  onFigure ? "what the hand showed" : "what lies round where the hand showed",
                  again ? "all of it again" : "where it still looked as it first did",
                  took > 0   ? fmt::format(", and {} of {} places changed", took, targets.size())
                  : barMoved ? std::string(", and a bar filled")
                             : std::string(", and nothing changed"),
                  barGone ? ", and the bar has gone" : "");
        if (barGone) {
            shownAt.reset();
            guessedFor = instruction();  // done with what the line asked
        }
        return true;
    }

private:
    static constexpr float alike = 0.06F;        // colour apart, over red, green and blue
    static constexpr int fineness = 128;         // places of a picture told apart, along each side
    static constexpr float ringReach = 0.04F;    // of the screen's height, around the fingertip
    static constexpr float handDrift = 0.21F;    // of the screen's height; farther, the hand shows another place
    static constexpr float strokeGap = 0.05F;    // between two strokes, of the screen's height
    static constexpr float strokePace = 0.9F;    // seconds for a stroke the screen's height long
    static constexpr float spreadStep = 0.12F;   // of the screen's height: how much farther round each time
    static constexpr std::size_t mostRows = 14;  // in one go
    static constexpr int mostVainAgain = 2;
    static constexpr float sweepWatch = 1.4F;   // seconds, a whole sweep there and back
    static constexpr float sweepLeast = 0.05F;  // of the screen's height, from one end of a sweep to the other

    // Where the fingertip of a hand that shows how to rub, or to tap, is on the screen.
    std::optional<vec2> handPoint() const {
        for (const ShownWidget& item : session.shown())
            if (const auto* image = dynamic_cast<const Image*>(item.widget);
                image && image->picture.name() == "ui/hint_hand" && item.alpha * image->tint.a > 0.3F)
                return item.placement.origin;
        return std::nullopt;
    }

    // The middle of where the hand sweeps to and fro, watched for a while as the view settles. A hand that only taps
    // in place shows no rubbing.
    std::optional<vec2> sweepShown() {
        std::optional<vec2> least, most;
        session.runUntil(
            [&] {
                if (const auto tip = handPoint()) {
                    least = least ? glm::min(*least, *tip) : *tip;
                    most = most ? glm::max(*most, *tip) : *tip;
                }
                return false;
            },
            sweepWatch);
        if (!least) return std::nullopt;
        if (glm::distance(*least, *most) < sweepLeast * session.input().screenSize().y) {
            tapping = (*least + *most) / 2.F;
            return std::nullopt;
        }
        tapping.reset();
        sweepHalf = glm::distance(*least, *most) / 2;
        return (*least + *most) / 2.F;
    }

    // How far each bar that shows is filled.
    std::vector<float> barsShown() const {
        std::vector<float> bars;
        for (const ShownWidget& item : session.shown())
            if (const auto* image = dynamic_cast<const Image*>(item.widget); image && item.alpha * image->tint.a > 0.3F)
                if (const auto filled = shownFill(item, session.input().screenSize())) bars.push_back(*filled);
        return bars;
    }

    // What is drawn in front under the fingertip and its ring, and whatever else shows that looks just like it: each
    // heap of foam on her face, say.
    std::set<const MeshRenderer*> figureUnder(const Glance& glance, vec2 tip) const {
        const float reach = ringReach * session.input().screenSize().y;
        std::set<const MeshRenderer*> under;
        for (const Glance::Spot& spot : glance.spots())
            if (glm::distance(spot.point, tip) < reach) under.insert(spot.front);
        std::set<const MeshRenderer*> alikeShown = under;
        for (const MeshRenderer* renderer : glance.seen())
            if (std::ranges::any_of(under, [&](const MeshRenderer* one) { return looksSame(*one, *renderer); }))
                alikeShown.insert(renderer);
        return alikeShown;
    }
    static bool looksSame(const MeshRenderer& one, const MeshRenderer& other) {
        return !one.mesh()->file.empty() && one.mesh()->file == other.mesh()->file &&
               one.mesh()->node == other.mesh()->node && one.materials == other.materials;
    }

    using Place = std::tuple<const MeshRenderer*, int, int>;  // a place of the picture of what is drawn
    static Place placeOf(const Glance::Spot& spot) {
        // Not folded into one picture's span: a picture repeated over a wall is a new place at each repeat.
        const vec2 cell = glm::floor(spot.uv * static_cast<float>(fineness));
        return {spot.front, static_cast<int>(cell.x), static_cast<int>(cell.y)};
    }
    static bool looksAlike(vec4 one, vec4 other) {
        const vec3 apart = glm::abs(vec3(one) - vec3(other));
        return apart.x + apart.y + apart.z < alike;
    }

    // The places that show on the screen within reach of a finger, and whether each still looks as it first did.
    std::vector<std::pair<Glance::Spot, bool>> placesShown(const Glance& glance) {
        const vec2 screen = session.input().screenSize();
        const std::vector<ShownWidget>& widgets = session.shown();
        std::vector<std::pair<Glance::Spot, bool>> places;
        for (const Glance::Spot& spot : glance.spots()) {
            // Once she has begun, what comes to sight was laid bare by her rubbing; it never looks as at first. Nor
            // does what rubbing changed once, if it looks as it was again: that is water shining, not her doing.
            const vec4 first = firstLooks.try_emplace(placeOf(spot), begun ? vec4(-1) : spot.colour).first->second;
            if (Area{vec2(0), screen}.contains(spot.point) && !Canvases::covers(widgets, spot.point))
                places.emplace_back(spot, looksAlike(spot.colour, first) && !changed.contains(placeOf(spot)));
        }
        return places;
    }

    // The bare places of what the hand showed; once none is left, those of what lies nearest round where it showed.
    // Not those put aside, unless the last rubbing still changed something and nothing else is left to rub.
    std::vector<Glance::Spot> bareTargets(bool& onFigure) {
        std::vector<Glance::Spot> bare, onShown, allShown;
        bool putAsideOnShown = false;
        for (const auto& [spot, looksBare] : placesShown(Glance(world, nullptr, true))) {
            if (figure.contains(spot.front)) allShown.push_back(spot);
            if (!looksBare) continue;
            const bool aside = spent.contains(placeOf(spot)), shown = figure.contains(spot.front);
            putAsideOnShown = putAsideOnShown || (aside && shown);
            if (aside) continue;
            bare.push_back(spot);
            if (shown) onShown.push_back(spot);
        }
        // Rubbing still helped: the places rubbed once may take more, those of what the hand showed first.
        if (progress && ((onShown.empty() && putAsideOnShown) || (bare.empty() && !spent.empty()))) {
            spent.clear();
            progress = false;
            return bareTargets(onFigure);
        }
        onFigure = !onShown.empty();
        if (onFigure) return onShown;
        // Nothing of it looks bare any more, but the bar has not filled: she rubs it all over again, as long as that
        // still fills the bar.
        if (!barsShown().empty() && vainAgain < mostVainAgain) {
            onFigure = again = true;
            return allShown;
        }
        if (bare.empty()) return bare;
        const auto away = [&](const Glance::Spot& spot) { return glm::distance(spot.point, *shownAt); };
        const float nearest = away(*std::ranges::min_element(bare, {}, away));
        std::erase_if(bare, [&](const Glance::Spot& spot) {
            return away(spot) > nearest + spreadStep * session.input().screenSize().y;
        });
        return bare;
    }

    // Strokes from side to side over these places, one row under the other, going back and forth: where the finger
    // goes down, and each point it slides on to.
    std::vector<vec2> strokesOver(const std::vector<Glance::Spot>& targets) {
        const float gap = strokeGap * session.input().screenSize().y;
        // Each time a little lower, so that what lay between two strokes is rubbed in its turn.
        const float offset = (++rounds % 2 == 0) ? gap / 2 : 0;
        struct Row {
            float left = 0, right = 0, ySum = 0;
            int count = 0;
        };
        std::map<int, Row> rows;
        for (const Glance::Spot& spot : targets) {
            const int band = static_cast<int>(std::floor((spot.point.y + offset) / gap));
            Row& row = rows[band];
            row.left = row.count == 0 ? spot.point.x : std::min(row.left, spot.point.x);
            row.right = row.count == 0 ? spot.point.x : std::max(row.right, spot.point.x);
            row.ySum += spot.point.y;
            ++row.count;
        }
        // The rows nearest to where the hand showed come first, if there are too many for one go.
        std::vector<std::pair<int, Row>> chosen(rows.begin(), rows.end());
        if (chosen.size() > mostRows) {
            const auto away = [&](const std::pair<int, Row>& row) {
                return std::abs(row.second.ySum / static_cast<float>(row.second.count) - shownAt->y);
            };
            std::ranges::partial_sort(chosen, chosen.begin() + mostRows, {}, away);
            chosen.resize(mostRows);
            std::ranges::sort(chosen, {}, &std::pair<int, Row>::first);
        }
        std::vector<vec2> path;
        bool rightwards = rounds % 2 == 0;
        for (const auto& [band, row] : chosen) {
            const float y = row.ySum / static_cast<float>(row.count);
            // A stroke at least a finger's breadth long, even over a single place.
            const float middle = (row.left + row.right) / 2, half = std::max((row.right - row.left) / 2, gap / 2);
            // Inside the screen, where a finger can be.
            const float least = 1, most = session.input().screenSize().x - 1;
            vec2 from(std::max(middle - half, least), y), to(std::min(middle + half, most), y);
            if (!rightwards) std::swap(from, to);
            path.push_back(from);
            path.push_back(to);
            rightwards = !rightwards;
        }
        return path;
    }

    std::optional<vec2> shownAt;           // where the hand showed
    std::optional<vec2> tapping;           // where a hand was last seen tapping, not sweeping
    float sweepHalf = 0;                   // how far the hand that showed where to rub swept to either side
    std::string guessedFor;                // the line that asked her to swipe with no hand to show where
    std::string askedWhileRubbing;         // what the instruction line asked when rubbing last changed something
    std::set<const MeshRenderer*> figure;  // what it showed
    std::map<Place, vec4> firstLooks;
    std::set<Place> changed;  // since she first saw it
    std::set<Place> spent;    // rubbed, and it looks as it did
    bool progress = false;    // the last round changed how something looks, or filled a bar
    bool begun = false;       // she has rubbed since the hand last showed a new place
    int vainAgain = 0;        // rounds all over again that did not fill the bar, one after the other
    bool again = false;       // this round goes over what the hand showed, bare or not
    int rounds = 0;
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
            log::info("playtest: a button on the screen says \"Hold\", and she holds it");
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
