#pragma once

#include "engine/ui/canvas.h"

namespace bloom {

using namespace engine;

// On each branch of the chapter map: the moves between the main menu, the map and a close look at this chapter.
class ChapterTweenHandling : public Component {
public:
    Ref<Object> focus;
    float moveX = 0, moveY = 0;  // where the focus ends up, from the middle of the screen
    float scale = 1.4F;
    vec3 initialPosition{-590, 0, 0}, initialScale{1}, homeInitialPos{647, 0, 0};
    float transitionSpeed = 1;
    Ref<Group> currentChapterData;         // this chapter's panel
    std::vector<Ref<Object>> allBranches;  // every chapter of the map; by default, every one below the map
    Ref<Object> currentBranch;             // this one, once it is looked at closely
    Ref<Group> levelSelectinBG, mainMenuBG;
    Ref<Group> mapControls;  // what lies over the map and does not move with it
    Ref<Object> backdrop;    // the main menu's scenery, which rests while the map hides it
    SCENE_FIELDS(backdrop, focus, moveX, moveY, scale, initialPosition, initialScale, homeInitialPos, transitionSpeed,
                 currentChapterData, allBranches, levelSelectinBG, mainMenuBG, mapControls)
    SCENE_OPERATIONS(PlayButtonAction, GoToHome, ZoomedIn, ZoomOutBack)

    void PlayButtonAction() { showMap(true, transitionSpeed); }
    void GoToHome() { showMap(false, transitionSpeed); }
    void ZoomedIn();
    void ZoomOutBack();

private:
    void onStart() override;
    void showMap(bool map, float duration);
    void fadeOtherBranches(float alpha, const Object* except);
    std::vector<Object*> branches() const;
    void FadeDataNow();
    void Deactivate();
};

}  // namespace bloom
