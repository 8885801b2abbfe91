#include "playtest/shown_buttons.h"

#include "core/player/controls.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

namespace bloom {
namespace {

constexpr float faintestSeen = 0.05F;
constexpr float opaque = 0.9F;  // a picture over a button that hides it

// Where a widget puts colour on the screen, if it puts any there.
std::optional<Area> inked(const ShownWidget& item, vec2 screen) {
    float strength = 0;
    if (const auto* image = dynamic_cast<const Image*>(item.widget))
        strength = image->tint.a;
    else if (const auto* text = dynamic_cast<const Text*>(item.widget))
        strength = text->text.empty() ? 0 : text->colour.a;
    else if (!dynamic_cast<const TouchHandler*>(item.widget))
        strength = 1;  // a map or a flourish; a bare touch handler draws nothing at all
    if (strength * item.alpha < faintestSeen) return std::nullopt;
    const Area area = item.placement.onScreen().overlap(item.clip).overlap({vec2(0), screen});
    if (area.size().x < 1 || area.size().y < 1) return std::nullopt;
    return area;
}

// Whether something drawn later than `below` and not part of the button hides this point of it: a plain panel of
// colour. A picture may be clear in places, such as the ring of a hint around the stick, and is not counted.
bool hidden(const std::vector<ShownWidget>& widgets, std::size_t below, vec2 point, const Object& button) {
    for (std::size_t later = below + 1; later < widgets.size(); ++later) {
        const ShownWidget& item = widgets[later];
        const auto* image = dynamic_cast<const Image*>(item.widget);
        if (!image || image->picture || image->tint.a * item.alpha < opaque || item.widget->object().isWithin(button))
            continue;
        if (item.clip.contains(point) && item.placement.area.contains(item.placement.toLocal(point))) return true;
    }
    return false;
}

}  // namespace

std::vector<Pressable> shownPressables(World& world, const std::vector<ShownWidget>& widgets) {
    const Canvases& canvases = world.system<Canvases>();
    std::vector<Pressable> found;
    if (!canvases.acceptsInput()) return found;
    const vec2 screen = world.system<Input>().screenSize();
    for (Pressable pressable : canvases.pressables(widgets)) {
        const Object& button = pressable.handler->object();
        // The look area and a list that scrolls are the screen itself, to a player.
        if (dynamic_cast<const FixedTouchField*>(pressable.handler) ||
            dynamic_cast<const ScrollView*>(pressable.handler)) {
            found.push_back(pressable);
            continue;
        }
        // The first point of the button's own picture or words that the finger can reach and nothing hides.
        std::optional<vec2> point;
        for (std::size_t index = 0; index < widgets.size() && !point; ++index) {
            if (!widgets[index].widget->object().isWithin(button)) continue;
            const auto area = inked(widgets[index], screen);
            if (!area) continue;
            const Area reach = area->overlap(pressable.area);
            if (reach.size().x < 1 || reach.size().y < 1) continue;
            for (const float y : {0.5F, 0.3F, 0.7F, 0.15F, 0.85F})
                for (const float x : {0.5F, 0.7F, 0.3F, 0.85F, 0.15F}) {
                    const vec2 at = reach.at({x, y});
                    if (!point && Canvases::handlerAt(widgets, at) == pressable.handler &&
                        !hidden(widgets, index, at, button))
                        point = at;
                }
        }
        if (!point) continue;
        pressable.point = *point;
        found.push_back(pressable);
    }
    return found;
}

}  // namespace bloom
