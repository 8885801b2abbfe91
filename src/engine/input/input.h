// Fingers, keys and typed text, as the game sees them one frame at a time.
// Positions are screen pixels with the origin at the bottom left.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/world/world.h"

namespace engine {

enum class TouchPhase { began, moved, stationary, ended, cancelled };

struct Touch {
    int id = 0;  // the lowest number that was free when the finger came down; it keeps it until it lifts
    TouchPhase phase = TouchPhase::began;
    vec2 position{0};
    vec2 delta{0};  // since the last frame
    vec2 start{0};

    bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::cancelled; }
};

enum class Key { none, left, right, up, down, action, confirm, back, count };
SCENE_ENUM(Key, none, left, right, up, down, action, confirm, back)

// `world.system<Input>()`. Whoever runs the world feeds it.
class Input : public System {
public:
    using Finger = std::int64_t;  // any number that tells one finger from another

    // What happened, from a window or a test. It shows from the next frame on. However quick a tap or a key press
    // is, it lasts a frame, so nothing that looks once a frame can miss it.
    void press(Finger finger, vec2 position);
    void move(Finger finger, vec2 position);
    void release(Finger finger);
    void setKey(Key key, bool down);
    void type(std::string_view text);  // UTF-8; '\b' rubs out a character
    void scroll(float notches);
    void loseFocus();  // cancels every touch and lets go of every key
    void setScreenSize(vec2 pixels);

    int order() const override { return -1000; }
    void onInput() override;

    const std::vector<Touch>& touches() const { return touches_; }  // oldest first
    int touchCount() const { return int(touches_.size()); }
    const Touch* touchWithId(int id) const;

    // The pointer is where a finger was last seen; its button is the oldest finger.
    vec2 pointer() const { return pointer_; }
    bool pointerHeld() const;
    bool pointerPressed() const { return !touches_.empty() && touches_.front().phase == TouchPhase::began; }
    bool pointerReleased() const { return !touches_.empty() && touches_.front().lifted(); }

    bool keyHeld(Key key) const { return keys_[std::size_t(key)]; }
    bool keyPressed(Key key) const { return keyHeld(key) && !keysBefore_[std::size_t(key)]; }
    vec2 keyDirection() const;  // of the four direction keys, at most 1 long; zero while text is being entered
    const std::string& typed() const { return typed_; }
    float scrolled() const { return scrolled_; }
    vec2 screenSize() const { return screenSize_; }

    bool enteringText = false;  // set by a field that has the caret; a phone shows its keyboard meanwhile

private:
    struct FingerEvent {
        Finger finger;
        TouchPhase phase;
        vec2 position;
    };
    struct KeyEvent {
        Key key;
        bool down;
    };

    bool apply(const FingerEvent& event);
    void applyKeys();

    std::vector<FingerEvent> fingerEvents_;
    std::vector<KeyEvent> keyEvents_;
    std::vector<Touch> touches_;
    std::vector<Finger> fingers_;  // one for each touch
    std::array<bool, std::size_t(Key::count)> keys_{}, keysBefore_{};
    std::string typed_, typing_;
    float scrolled_ = 0, scrolling_ = 0;
    vec2 pointer_{0};
    vec2 screenSize_{1280, 720};
};

}  // namespace engine
