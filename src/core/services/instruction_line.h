#pragma once

#include "engine/ui/text.h"
#include "engine/world/scene_instance.h"

namespace bloom {

using namespace engine;

// The task at the top of the screen. A level's first one fades in; each later one ticks the last off and replaces it.
// `world().instance<InstructionsController>()` is empty until the line has been active.
class InstructionsController : public Component, public SceneInstance<InstructionsController> {
public:
    Ref<Object> instructionBox, tick, tickBox, topPoint;
    OptionalRef<Object> endPoint;
    Ref<Text> instructionText;
    std::string mainInstruction;
    OptionalRef<Object> chime;  // carries the source that plays with each tick
    SCENE_FIELDS(instructionBox, tick, tickBox, topPoint, endPoint, instructionText, mainInstruction, chime)
    SCENE_OPERATIONS(ShowInstruction, FinalDone, DisappearIt, DisappearInstruction, TempShow)

    int instructionNumber = 0;   // shown so far in this level
    std::string instructionNow;  // the newest; it may still be on its way in

    void ShowInstruction(const std::string& currentInstruction);
    void FinalDone();  // ticks the last task off and puts the line away
    void DisappearIt() { object().hide(); }
    void DisappearInstruction();  // until the next instruction
    void TempShow();
    void resetForLevel();  // blank and hidden; the next instruction is a first one
    // While the player's own view is away for a cut-scene or a close-up, the task of before is out of place. A new
    // instruction given with the cut, or during it, still shows: it is about what is on the screen.
    void giveWay(bool away);

private:
    void onCreate() override;
    void onDisable() override;
    Routine swap();
    void write(const std::string& text);
    void glide(float alpha, float y);
    void settle();
    void setShown(bool shown);
    void apply();

    RunningRoutine waitR;
    Tween gliding;
    float widest = 0;
    bool wanted = false, away = false;
    long askedInFrame = -1, awayFromFrame = -1;
};

}  // namespace bloom
