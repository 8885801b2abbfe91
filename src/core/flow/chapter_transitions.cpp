/*
 * Switches between the main menu and the chapter map, and zooms the map in on one branch and out
 * again. Zooming in moves and scales the whole map, fades the other branches and then brings up
 * the branch's data panel; zooming out fades the panel first and only then sends the map home. The
 * running tweens are shared across the world, and the chosen branch and panel are noted in the
 * ReferenceManager, so a different branch component can undo what one began. Fade times are a
 * duration less a fixed part, so changing a duration shifts several steps together.
 */
#include "core/flow/chapter_transitions.h"

#include <algorithm>

#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"
#include "core/services/reference_manager.h"
#include "engine/ui/button.h"

namespace bloom {

REGISTER_COMPONENT(ChapterTweenHandling)

namespace {

// The frontier must equal one of these: at 22 the map comes up, at 23 the main menu stays.
constexpr std::array firstLevelsAfterTheFirst{5, 22, 55, 82};

// A screen that cannot be seen takes no touches either.
void present(Group& screen, bool shown, float seconds) {
    screen.blocksTouches = shown;
    // Callers subtract from their duration, so a result of zero or less means at once:
    // showMap(true, 0) arrives here with -0.75.
    if (seconds > 0)
        screen.fadeTo(shown, seconds);
    else
        screen.alpha = shown;
}

// Shared by the branches, so that a new move takes over from one that is under way.
struct MapMoves : System {
    Tween map, menu, zoom;
};

}  // namespace

// Whoever has come to the first level of a chapter comes back to the map; the game itself starts on the main menu.
void ChapterTweenHandling::onStart() {
    if (std::ranges::find(firstLevelsAfterTheFirst, world().system<LevelRoad>().frontier()) !=
        firstLevelsAfterTheFirst.end())
        showMap(true, 0);
}

std::vector<Object*> ChapterTweenHandling::branches() const {
    std::vector<Object*> found;
    // An empty list means that the branches are looked up below the map; otherwise only the listed
    // ones count, without the null entries.
    if (allBranches.empty())
        for (auto* branch : levelSelectinBG->object().allBelow<ChapterTweenHandling>())
            found.push_back(&branch->object());
    for (const Ref<Object>& branch : allBranches)
        if (branch) found.push_back(branch.get());
    return found;
}

namespace {

// The button of a branch is on the first child of its first child.
Button* buttonOf(Object& branch) {
    // Gives null where the children or the button are lacking, so callers have to test the result.
    if (branch.children().empty() || branch.children().front()->children().empty()) return nullptr;
    return branch.children().front()->children().front()->tryGet<Button>();
}

}  // namespace

void ChapterTweenHandling::showMap(bool map, float duration) {
    const auto overlay = world().instance<PersistentCanvas>();
    for (const Ref<Object>& button : {overlay->coinButton, overlay->rewardButton, overlay->storeButton})
        button->setActive(!map);
    present(levelSelectinBG, map, duration - 0.75F);
    present(mapControls, map, duration - 0.75F);
    present(mainMenuBG, !map, duration - 0.75F);

    backdrop->show();
    // The map's alpha is read when the time is up, not now: if the player has gone back meanwhile,
    // the map is not opaque and the backdrop stays.
    if (map) after(duration, [this] { backdrop->setActive(levelSelectinBG->alpha < 1); });

    auto& moves = world().system<MapMoves>();
    const vec3 goal = map ? initialPosition : homeInitialPos;
    for (auto [screen, move] : {std::pair{levelSelectinBG, &moves.map}, {mainMenuBG, &moves.menu}}) {
        // The old tween has to end even when the screen is placed at once, or it would go on
        // pulling it away.
        move->kill();
        if (duration > 0)
            *move = tweenLocalPosition(screen->object(), goal, duration, Ease::outBack);
        else
            screen->object().setLocalPosition(goal);
    }
}

void ChapterTweenHandling::fadeOtherBranches(float alpha, const Object* except) {
    // Compared by name and not by identity, so a branch with the same name as the excepted one is
    // left alone too.
    for (Object* branch : branches())
        if (!except || branch->name != except->name) branch->get<Group>().fadeTo(alpha, transitionSpeed - 0.5F);
}

void ChapterTweenHandling::ZoomedIn() {
    currentBranch = object();
    if (const auto registry = ReferenceManager::_instance(world())) {
        registry->currentChapter = object();
        registry->currentData = currentChapterData->object();
    }
    Object& map = levelSelectinBG->object();
    // Measured before the new tweens start, in the map's own coordinates, so that it can be
    // multiplied by the target scale below.
    const vec2 branchOnMap = placementOf(map).toLocal(screenPositionOf(focus));
    auto& moves = world().system<MapMoves>();
    moves.map.kill();
    moves.zoom.kill();
    // A point p of the map lands at position + p * scale, so the position is the wanted place less
    // p * scale. For p = (100, 50), scale 2 and a wanted place of (0, 0) the map goes to (-200,
    // -100).
    moves.map = tweenLocalPosition(map, vec3(vec2(moveX, moveY) - branchOnMap * scale, 0), transitionSpeed + 0.5F,
                                   Ease::outBack);
    moves.zoom = tweenScale(map, vec3(scale), transitionSpeed - 0.5F, Ease::outBack);
    present(mapControls, false, transitionSpeed - 0.75F);
    const bool othersFade = branches().size() > 1;
    fadeOtherBranches(0, &object());
    currentChapterData->object().show();
    // Shown but fully transparent and closed to touches, so that FadeDataNow can fade it in from
    // nothing.
    present(currentChapterData, false, 0);
    // Stays off while zoomed in, so that the branch cannot be opened twice; ZoomOutBack turns it
    // on again.
    if (Button* button = buttonOf(object())) button->interactable = false;
    if (othersFade) after(transitionSpeed - 0.5F, [this] { FadeDataNow(); });
}

void ChapterTweenHandling::FadeDataNow() {
    present(currentChapterData, true, transitionSpeed - 0.75F);
    if (const auto registry = ReferenceManager::_instance(world()))
        for (const OptionalRef<Object>& popUp :
             {registry->PopUpUnlock1, registry->PopUpUnlock2, registry->PopUpUnlock3})
            if (popUp) popUp->hide();
}

void ChapterTweenHandling::ZoomOutBack() {
    const std::vector<Object*> all = branches();
    for (std::size_t index = 0; index < std::min<std::size_t>(all.size(), 5); ++index)
        if (Button* button = buttonOf(*all[index])) button->interactable = true;
    present(currentChapterData, false, transitionSpeed - 0.75F);
    // Waits for as long as the panel's fade takes, because Deactivate hides the panel outright.
    after(transitionSpeed - 0.75F, [this] { Deactivate(); });
}

void ChapterTweenHandling::Deactivate() {
    auto& moves = world().system<MapMoves>();
    moves.map.kill();
    moves.zoom.kill();
    moves.map = tweenLocalPosition(levelSelectinBG->object(), initialPosition, transitionSpeed - 0.5F);
    // The map's controls come back only when the scale is home, so they take no touches during the
    // zoom.
    moves.zoom = tweenScale(levelSelectinBG->object(), initialScale, transitionSpeed - 0.5F).then([this] {
        present(mapControls, true, transitionSpeed - 0.75F);
    });
    const auto registry = ReferenceManager::_instance(world());
    // Leaves out the branch that was zoomed in on, which was never faded. The registry knows it
    // even if this runs on another branch; without an entry there, this object is taken.
    fadeOtherBranches(1, registry && registry->currentChapter ? registry->currentChapter.get() : &object());
    Object& panel = registry && registry->currentData ? *registry->currentData : currentChapterData->object();
    panel.hide();
}

}  // namespace bloom
