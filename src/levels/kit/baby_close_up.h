// The baby's close-ups: the action button, and the two brush drivers that paint her head and her body.
#pragma once

#include "blocks/minigames/action_relay.h"
#include "blocks/minigames/cleaning_progress.h"
#include "blocks/minigames/swipe_brush.h"
#include "levels/kit/level_script.h"

namespace bloom {

class BabyCloseUp : public LevelScript {
protected:
    Object& faceMaskControl() const { return refs().maskControlFace; }
    Object& bodyMaskControl() const { return refs().maskControlBody; }
    eraser& headDriver() const { return faceMaskControl().get<eraser>(); }
    eraser& bodyDriver() const { return bodyMaskControl().get<eraser>(); }

    // What a driver moves, at which height, and what it sounds like while the finger is down.
    static void prepare(eraser& driver, Object& brush, Object& height, AudioSource& sound);
    // The action button with its picture; one press runs `pressed`.
    void offer(const Picture& icon, const Step& pressed);
    void buttonIcon(const Picture& icon) const;
    // She lies at the marker; the close-up shows her, as the player first sees her.
    static void layAt(Object& baby, const Object& marker);
    // The close-ups of her body alone, on the table in her diaper: her head is not painted, and the controls go unless
    // the level keeps them.
    void onTheTable(Object& babyCasual, const Object& marker, bool controlsAway = true) const;
    Object& babyUpperBody() const { return refs().bodyUpper; }
    bool instructionLine() const { return bool(world().instance<InstructionsController>()); }
    static void startFrom(Object& layer, const Picture& picture);
    // Rubbing something into her body: the close-up turns to it and the rubbing hands take over from the others;
    // `done` runs once the painter's bar is full.
    struct Rubbing {
        Object &painter, &hands, &rubbingHands, &height, &brush;
    };
    void rubBody(const Rubbing& rubbing, const std::string& instruction,
                 const Step& done);  // of its paint, forgetting what was painted
};

}  // namespace bloom
