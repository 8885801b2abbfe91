#include "core/flow/chapter_transitions.h"

#include "core/flow/campaign.h"
#include "core/overlay/overlay.h"

namespace bloom {

REGISTER_COMPONENT(ChapterTweenHandling)

namespace {

// A screen that cannot be seen takes no touches either.
void present(Group& screen, bool shown, float seconds) {
    screen.blocksTouches = shown;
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

// Whoever has just finished a chapter comes back to the map; the game itself starts on the main menu.
void ChapterTweenHandling::onStart() {
    if (world().system<LevelRoad>().justFinishedChapter()) showMap(true, 0);
}

void ChapterTweenHandling::showMap(bool map, float duration) {
    const auto overlay = world().instance<PersistentCanvas>();
    for (const Ref<Object>& button : {overlay->coinButton, overlay->rewardButton, overlay->storeButton})
        button->setActive(!map);
    present(levelSelectinBG, map, duration - 0.75F);
    present(mapControls, map, duration - 0.75F);
    present(mainMenuBG, !map, duration - 0.75F);

    backdrop->show();
    if (map) after(duration, [this] { backdrop->setActive(levelSelectinBG->alpha < 1); });

    auto& moves = world().system<MapMoves>();
    const vec3 goal = map ? initialPosition : homeInitialPos;
    for (auto [screen, move] : {std::pair{levelSelectinBG, &moves.map}, {mainMenuBG, &moves.menu}}) {
        move->kill();
        if (duration > 0)
            *move = tweenLocalPosition(screen->object(), goal, duration, Ease::outBack);
        else
            screen->object().setLocalPosition(goal);
    }
}

void ChapterTweenHandling::fadeOtherBranches(float alpha) {
    for (auto* branch : levelSelectinBG->object().allBelow<ChapterTweenHandling>())
        if (branch != this) branch->get<Group>().fadeTo(alpha, transitionSpeed - 0.5F);
}

void ChapterTweenHandling::ZoomedIn() {
    Object& map = levelSelectinBG->object();
    const vec2 branchOnMap = placementOf(map).toLocal(screenPositionOf(focus));
    auto& moves = world().system<MapMoves>();
    moves.map.kill();
    moves.zoom.kill();
    moves.map =
        tweenLocalPosition(map, vec3(vec2(moveX, moveY) - branchOnMap * scale, 0), transitionSpeed, Ease::outBack);
    moves.zoom = tweenScale(map, vec3(scale), transitionSpeed, Ease::outBack);
    levelSelectinBG->interactable = false;
    present(mapControls, false, transitionSpeed - 0.75F);
    fadeOtherBranches(0);

    currentChapterData->object().show();
    present(currentChapterData, false, 0);
    after(transitionSpeed - 0.5F, [this] { present(currentChapterData, true, transitionSpeed - 0.75F); });
}

void ChapterTweenHandling::ZoomOutBack() {
    present(currentChapterData, false, transitionSpeed - 0.75F);
    after(transitionSpeed - 0.75F, [this] { Deactivate(); });
}

void ChapterTweenHandling::Deactivate() {
    auto& moves = world().system<MapMoves>();
    moves.map.kill();
    moves.zoom.kill();
    moves.map = tweenLocalPosition(levelSelectinBG->object(), initialPosition, transitionSpeed - 0.5F);
    moves.zoom = tweenScale(levelSelectinBG->object(), initialScale, transitionSpeed - 0.5F).then([this] {
        levelSelectinBG->interactable = true;
        present(mapControls, true, transitionSpeed - 0.75F);
    });
    fadeOtherBranches(1);
    currentChapterData->object().hide();
}

}  // namespace bloom
