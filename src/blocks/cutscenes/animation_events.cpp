#include "blocks/cutscenes/animation_events.h"

#include "engine/base/log.h"
#include "engine/render/mesh_renderer.h"

namespace bloom {

REGISTER_COMPONENT(camAnimFunc)

// Answers a clip's events with its event lists, one after another or by number.
class AnimmationEventHandler : public Component {
public:
    std::vector<Event> My_events;
    SCENE_FIELDS(My_events)
    SCENE_OPERATIONS(Call_Animation_Event, Call_Animation_Event_Index)

    void Call_Animation_Event() {
        if (Event_Counter < std::ssize(My_events))
            My_events[Event_Counter++].invoke();
        else
            log::error("{}: event {} is not enabled; check the events", object().path(), Event_Counter);
    }

    void Call_Animation_Event_Index(int index) {
        if (index >= 0 && index < std::ssize(My_events)) My_events[index].invoke();
    }

private:
    void onEnable() override { Event_Counter = 0; }

    int Event_Counter = 0;
};
REGISTER_COMPONENT(AnimmationEventHandler)

// Plays its renderer's picture as a sheet of frames, left to right from the top row down.
class AnimateSprites : public Component {
public:
    int Columns = 5, Rows = 5;
    float FramesPerSecond = 10;
    bool RunOnce = true;
    SCENE_FIELDS(Columns, Rows, FramesPerSecond, RunOnce)

    float RunTimeInSeconds() const { return static_cast<float>(Columns * Rows) / FramesPerSecond; }

private:
    void onEnable() override {
        if (Columns > 0 && Rows > 0) start(play());
    }

    Routine play() {
        do {
            for (int cell = 0; cell < Columns * Rows; ++cell) {
                Material& materialCopy = get<MeshRenderer>().ownMaterial();
                materialCopy.pictureScale = 1.F / vec2(Columns, Rows);
                materialCopy.pictureOffset = vec2(cell % Columns, cell / Columns) * materialCopy.pictureScale;
                co_await seconds(1 / FramesPerSecond);
            }
        } while (!RunOnce);
    }
};
REGISTER_COMPONENT(AnimateSprites)

// Shows one of its pictures, drawn afresh each time it appears.
class randomEmoji : public Component {
public:
    std::vector<Ref<Object>> successEmoji;
    SCENE_FIELDS(successEmoji)

private:
    void onEnable() override {
        for (const auto& emoji : successEmoji) emoji->hide();
        if (!successEmoji.empty())
            successEmoji[world().random().range(0, static_cast<int>(successEmoji.size()))]->show();
    }
};
REGISTER_COMPONENT(randomEmoji)

class AutoRotateCasual : public Component {
public:
    vec3 Speed{0};  // degrees a second about its own axes
    SCENE_FIELDS(Speed)

private:
    void onUpdate() override {
        object().setLocalRotation(glm::normalize(object().localRotation() * euler(Speed * deltaTime())));
    }
};
REGISTER_COMPONENT(AutoRotateCasual)

}  // namespace bloom
