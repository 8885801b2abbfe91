#include <algorithm>
#include <map>
#include <set>

#include "engine/base/log.h"
#include "engine/paint/paintable_surface.h"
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

// Rubs to and fro over whatever still looks bare, once a hand on the screen has shown her how: a place looks bare while
// its colour as drawn is still what it was when she first saw it. A surface that a round of rubbing left as it was
// takes nothing just now, and is left alone until something else has changed.
class Swiping : public Strategy {
public:
    using Strategy::Strategy;

    bool act() override {
        if (!Camera::main(world)) return false;
        if (newView()) {
            firstSeen.clear();
            unmoved.clear();
            sawHand = false;
        }
        sawHand = sawHand || handShown();
        if (!sawHand) return false;
        // In this view; whether a place of it shows is asked of each place. One that takes paint unseen lies on the
        // body that is drawn, and only the bar tells how it goes.
        const Ref<Camera> camera = Camera::main(world);
        std::vector<Ref<PaintableSurface>> shown;
        for (PaintableSurface* surface : world.findAll<PaintableSurface>())
            if (const auto* renderer = surface->tryGet<MeshRenderer>();
                renderer && camera->layers.has(renderer->object().layer()) && surface->total() > 0 &&
                !renderer->materials.empty() && renderer->materials[0] && renderer->materials[0]->picture)
                shown.emplace_back(*surface);
        std::erase_if(shown, [&](const Ref<PaintableSurface>& surface) {
            return unmoved.contains(surface->object().path()) && unmoved[surface->object().path()] == changes(*surface);
        });
        if (shown.empty()) return false;
        session.run(0.6F);
        const std::vector<float> barsBefore = barsShown();
        std::optional<vec2> finger;
        std::map<std::string, int> rubbed;  // how much had changed on each surface rubbed, before
        for (int stroke = 0; stroke < 12; ++stroke) {
            const auto next = barePlace(shown);
            if (!next) break;
            if (!rubbed.contains(next->second->object().path()))
                rubbed[next->second->object().path()] = changes(*next->second);
            if (finger)
                session.slide(*finger, next->first, 0.35F);
            else
                session.input().press(Session::forefinger, next->first);
            finger = next->first;
        }
        session.liftFingers();
        session.run(0.2F);
        // Where the paint does not show, a bar that fills as she rubs says how it goes.
        const bool barMoved = barsShown() != barsBefore;
        for (const Ref<PaintableSurface>& surface : shown)
            if (const auto before = surface ? rubbed.find(surface->object().path()) : rubbed.end();
                before != rubbed.end()) {
                const int now = changes(*surface);
                const bool still = now == before->second && !barMoved;
                if (still) unmoved[before->first] = now;
                log::info("playtest: rubbed {} where it still looked as it first did{}", before->first,
                          still                               ? ", and nothing changed"
                          : barMoved && now == before->second ? ", and a bar filled"
                                                              : "");
            }
        return finger.has_value();
    }

private:
    static constexpr int looks = 200;  // tries at finding a bare place
    static constexpr int alike = 48;   // colour apart, over the four channels

    // The hand that shows how to rub, or to tap.
    bool handShown() const {
        for (const ShownWidget& item : session.canvases().shown())
            if (const auto* image = dynamic_cast<const Image*>(item.widget);
                image && image->picture.name() == "ui/hint_hand" && item.alpha * image->tint.a > 0.3F)
                return true;
        return false;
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

    // What the surface looked like when she first saw it, or when it was given a new picture; and now.
    std::pair<const Bitmap*, Bitmap> looksOf(const PaintableSurface& surface) {
        const Picture& drawn = surface.get<MeshRenderer>().materials[0]->picture;
        auto& first = firstSeen[surface.object().path()];
        Bitmap now = drawn.pixels();
        if (!(first.first == drawn)) first = {drawn, now};
        return {&first.second, std::move(now)};
    }

    // How many of its pixels look other than at first; none, while it is not drawn.
    int changes(const PaintableSurface& surface) {
        if (!surface.get<MeshRenderer>().running()) return 0;
        const auto [first, now] = looksOf(surface);
        int changed = 0;
        if (now.width != first->width || now.height != first->height) return -1;
        for (std::size_t pixel = 0; pixel < now.pixels.size() && pixel < first->pixels.size(); ++pixel)
            changed += !looksAlike(now.pixels[pixel], first->pixels[pixel]);
        return changed;
    }

    std::optional<std::pair<vec2, Ref<PaintableSurface>>> barePlace(
        const std::vector<Ref<PaintableSurface>>& surfaces) {
        const Ref<Camera> camera = Camera::main(world);
        const Glance glance(world);
        const vec2 screen = session.input().screenSize();
        for (const Ref<PaintableSurface>& surface : surfaces) {
            if (!surface || !camera) continue;
            const MeshRenderer& renderer = surface->get<MeshRenderer>();
            const bool drawn = renderer.running();
            const auto [first, now] = looksOf(*surface);
            for (int look = 0; look < looks; ++look) {
                const auto& texel = surface->texels()[std::size_t(random.range(0, surface->total()))];
                // Until it is given a picture of its own, it shows one of another size.
                if (texel.x >= std::min(now.width, first->width) || texel.y >= std::min(now.height, first->height))
                    continue;
                const vec3 place = surface->toWorld(texel.bone) * vec4(texel.position, 1);
                const vec3 facing = mat3(surface->toWorld(texel.bone)) * texel.normal;
                const vec2 point = camera->worldToScreen(place);
                if (!Area{vec2(0), screen}.contains(point) || session.canvases().covers(point) ||
                    glm::dot(facing, camera->object().position() - place) <= 0 ||
                    !(drawn ? showsThere(glance, renderer, point, place) : glance.showsPoint(place)) ||
                    (drawn && !looksAlike(now.at(texel.x, texel.y), first->at(texel.x, texel.y))))
                    continue;
                return std::pair(point, surface);
            }
        }
        return {};
    }

    // Nothing solid stands before this point of the surface: on top there is the surface itself or what it coats, or,
    // for one that bends with a body or lets what is below show through, nothing nearer than the point.
    static bool showsThere(const Glance& glance, const MeshRenderer& surface, vec2 point, vec3 place) {
        const MeshRenderer* top = glance.at(point);
        if (!top || top->object().isWithin(surface.object())) return true;
        const Material& material = *surface.materials[0];
        return (!surface.bones().empty() || material.transparent || material.tint.a < 1) && glance.showsPoint(place);
    }

    static bool looksAlike(const Bitmap::Pixel& one, const Bitmap::Pixel& other) {
        int apart = 0;
        for (std::size_t channel = 0; channel < one.size(); ++channel)
            apart += std::abs(int(one[channel]) - int(other[channel]));
        return apart < alike;
    }

    bool sawHand = false;
    std::map<std::string, std::pair<Picture, Bitmap>> firstSeen;
    std::map<std::string, int> unmoved;  // surfaces that a round did not change, with how much had changed then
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
