// The one drag of every puzzle: a piece is taken, follows the finger, and glides somewhere when it is let go.
#pragma once

#include "blocks/minigames/glide.h"

namespace bloom {

// Where a puzzle reads the finger from. A phone has only touches; the others read the pointer, which on a touch screen
// is the latest touch.
enum class Inputcontroller { Mobile = 0, Keyboard = 1, Auto = 2 };
SCENE_ENUM(Inputcontroller, Mobile, Keyboard, Auto)

// The finger in the world, at the depth in front of the main camera at which a piece was taken.
class ScreenDepthPointer {
public:
    Inputcontroller userInput = Inputcontroller::Mobile;  // back to Mobile whenever the piece is enabled
    vec3 mOffset{0};                                      // the piece's position less the finger's point, at the press
    vec3 mousePoint{0};  // the screen point last turned into the world, at depth mZCoord
    float mZCoord = 0;   // the piece's depth in front of the main camera, at the press

    // Needs the main camera and, on a phone, a finger.
    vec3 GetMouseAsWorldPoint(World& world);
    // At a press: the depth of `position` and the offset from the finger to it.
    void pressAt(World& world, vec3 position);
};

// Needs a box collider. A drag that is cut short by a second finger or the window losing focus ends as if the finger
// had lifted, so a piece is never left hanging; so does a panel, in the puzzles that heed panels.
class DragPiece : public Component, public ScreenDepthPointer {
public:
    float speed = 2;  // of the glide, metres a second
    SCENE_FIELDS(speed)

    bool held() const { return state == State::held; }
    bool atRest() const { return state == State::resting; }

    void onPointerDown() override;
    void onPointerDrag() override;
    void onPointerUp() override;

    vec3 startPos{0};  // where it was taken from
    quat startRot{1, 0, 0, 0};
    bool grabbed = false;       // it has been taken at least once
    bool draggingNow = false;   // it has moved under the finger since the press
    bool enlightenObj = false;  // it is held
    double startTime = 0;       // when it was let go

protected:
    virtual bool mayBeTaken() const { return true; }
    virtual bool heedsPanels() const { return true; }
    virtual void onTaken() {}
    virtual void onCarried() {}  // each frame: the time to look for slots
    virtual void onLetGo() = 0;  // calls glideTo, or hides the piece
    virtual void onLanded() {}
    // Where the piece goes for the finger's point w: across with the grab offset, and at the finger's own height.
    virtual vec3 placeAt(vec3 w) const { return {w.x + mOffset.x, w.y, w.z + mOffset.z}; }

    // How far the held piece passed from the middle of a slot's box in this frame, as the player sees the two, in
    // pixels; nothing if it missed the box. The collider need not be on.
    std::optional<float> brushes(const Object& slot) const;
    void glideTo(const Pose& pose);

    Pose home() const { return {startPos, startRot}; }

private:
    enum class State { resting, held, gliding };

    void onEnable() override {
        userInput = Inputcontroller::Mobile;
        startPos = object().position();
        startRot = object().rotation();
    }
    void onDisable() override { state = State::resting; }
    bool interrupted() const;
    vec2 onScreen() const;
    Routine gliding(Pose pose);

    State state = State::resting;
    vec2 seenBefore{0}, seenNow{0};
};

}  // namespace bloom
