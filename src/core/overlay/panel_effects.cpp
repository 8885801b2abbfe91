// How the pause and success panels come up.
#include "core/overlay/overlay.h"
#include "engine/base/errors.h"
#include "engine/ui/canvas.h"

namespace bloom {

// The title drops in and the two buttons fly in from the sides; on resuming they leave the same way.
class PauseAppearHandler : public Component {
public:
    Ref<Object> title, homeBtn, resumeBtn;
    Ref<Group> shade;
    SCENE_FIELDS(title, homeBtn, resumeBtn, shade)
    SCENE_OPERATIONS(ResumeNow)

    Routine ResumeNow() {
        world().timeScale = 1;
        get<Group>().interactable = false;
        move(1, 0, Ease::inQuad);
        co_await seconds(0.5F);
        world().instance<PersistentCanvas>()->ResumePressed();
    }

private:
    void onEnable() override {
        get<Group>().interactable = true;
        move(0, 1, Ease::outQuad);
    }

    void move(float from, float to, Ease ease) {
        place(from);
        tween(
            0.35F, [=, this](float t) { place(mixClamped(from, to, t)); }, ease)
            .unscaled();
    }

    void place(float arrived) {
        title->setLocalPosition({0, mixClamped(800, 150, arrived), 0});
        resumeBtn->setLocalPosition({mixClamped(1200, 200, arrived), -150, 0});
        homeBtn->setLocalPosition({mixClamped(-1200, -200, arrived), -150, 0});
        shade->alpha = 0.8F * arrived;
    }
};
REGISTER_COMPONENT(PauseAppearHandler)

// Shows one of its captions, drawn anew each time.
class successRandomText : public Component {
public:
    std::vector<Ref<Object>> randomArray;
    SCENE_FIELDS(randomArray)

private:
    void onLoad() override {
        if (randomArray.empty()) throw ContentError("randomArray: needs at least one caption");
    }

    void onEnable() override {
        for (const Ref<Object>& caption : randomArray) caption->hide();
        randomArray[std::size_t(world().random().range(0, int(randomArray.size())))]->show();
    }
};
REGISTER_COMPONENT(successRandomText)

}  // namespace bloom
