// The one drag of every puzzle: a piece is taken, follows the finger, and glides somewhere when it is let go.
#pragma once

#include "blocks/minigames/glide.h"

namespace bloom {

// Needs a box collider. A drag that is cut short by a panel, a second finger or the window losing focus ends as if the
// finger had lifted, so a piece is never left hanging.
class DragPiece : public Component {
public:
    // In the world. A held piece rises by this much, and then moves square to it: over a table, or before a shelf.
    vec3 lift{0, 0.1F, 0};
    float speed = 2;
    SCENE_FIELDS(lift, speed)

    bool held() const { return state == State::held; }
    bool atRest() const { return state == State::resting; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

protected:
    virtual bool mayBeTaken() const { return true; }
    virtual void onTaken() {}
    virtual void onCarried() {}  // each frame: the time to look for slots
    virtual void onLetGo() = 0;  // calls glideTo, or hides the piece
    virtual void onLanded() {}

    // How far the held piece passed from the middle of a slot's box in this frame, as the player sees the two, in
    // pixels; nothing if it missed the box. The collider need not be on.
    std::optional<float> brushes(const Object& slot) const;
    void glideTo(const Pose& pose);

    Pose home;  // where it was taken from

private:
    enum class State { resting, held, gliding };

    void onDisable() override { state = State::resting; }
    bool interrupted() const;
    void follow(vec2 finger);
    vec2 onScreen() const;
    Routine gliding(Pose pose);

    State state = State::resting;
    vec2 grabOffset{0};
    vec2 seenBefore{0}, seenNow{0};
    float pressDepth = 0, raised = 0;
};

}  // namespace bloom
