/*
 * Turns events that come at any time into a state that holds still for a frame. Fingers, keys,
 * text and scrolling are only gathered as they arrive; onInput drops the touches that lifted last
 * time, then applies what was gathered. A finger that has just come down or lifted, or a key that
 * has just changed, keeps its state for the frame, and its further events wait in order for the
 * next.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>

namespace engine {

void Input::press(Finger finger, vec2 position) { fingerEvents_.push_back({finger, TouchPhase::began, position}); }
void Input::move(Finger finger, vec2 position) { fingerEvents_.push_back({finger, TouchPhase::moved, position}); }
void Input::release(Finger finger) { fingerEvents_.push_back({finger, TouchPhase::ended, {}}); }
void Input::setKey(Key key, bool down) { keyEvents_.push_back({key, down}); }
void Input::type(std::string_view text) { typing_ += text; }
void Input::scroll(float notches) { scrolling_ += notches; }
void Input::setScreenSize(vec2 pixels) { screenSize_ = glm::max(pixels, vec2(1)); }

void Input::loseFocus() {
    fingerEvents_.clear();
    // A finger whose lifting was already shown is gone when this is applied, and the event is then
    // dropped.
    for (Finger finger : fingers_) fingerEvents_.push_back({finger, TouchPhase::cancelled, {}});
    keyEvents_.clear();
    for (std::size_t key = 0; key < keys_.size(); ++key) setKey(Key(key), false);
}

void Input::onInput() {
    // Backwards, so that erasing does not shift what is still to be looked at. touches_ and
    // fingers_ must stay in step, index by index.
    for (int i = touchCount() - 1; i >= 0; --i) {
        if (!touches_[std::size_t(i)].lifted()) continue;
        touches_.erase(touches_.begin() + i);
        fingers_.erase(fingers_.begin() + i);
    }
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::stationary;
        touch.delta = {};
    }
    for (const FingerEvent& event : std::exchange(fingerEvents_, {})) {
        // Once an event of a finger is held back, its later ones are too, or they would overtake
        // it. Press, release, press shows as a touch that begins in frame 1 and ends in frame 2,
        // and a new one in frame 3.
        const bool queued = std::ranges::count(fingerEvents_, event.finger, &FingerEvent::finger) > 0;
        if (queued || !apply(event)) fingerEvents_.push_back(event);
    }
    applyKeys();
    typed_ = std::exchange(typing_, {});
    scrolled_ = std::exchange(scrolling_, 0.0F);
}

// False when the finger has already come down or lifted in this frame, so that the event must wait for the next.
bool Input::apply(const FingerEvent& event) {
    const auto known = std::ranges::find(fingers_, event.finger);
    if (known == fingers_.end()) {
        if (event.phase != TouchPhase::began) return true;
        int id = 0;
        while (touchWithId(id)) ++id;
        touches_.push_back({.id = id, .position = event.position, .start = event.position});
        fingers_.push_back(event.finger);
        pointer_ = event.position;
        return true;
    }
    Touch& touch = touches_[std::size_t(known - fingers_.begin())];
    if (touch.phase == TouchPhase::began || touch.lifted()) return false;
    if (event.phase == TouchPhase::ended || event.phase == TouchPhase::cancelled) {
        touch.phase = event.phase;
    } else if (event.position != touch.position) {
        touch.phase = TouchPhase::moved;
        // Added up, as several moves can come within a frame.
        touch.delta += event.position - touch.position;
        touch.position = pointer_ = event.position;
    }
    return true;
}

void Input::applyKeys() {
    keysBefore_ = keys_;
    for (const KeyEvent& event : std::exchange(keyEvents_, {})) {
        const auto key = std::size_t(event.key);
        if (event.key == Key::none) continue;
        // Equal means not yet changed in this frame. Down and up together give a frame with the
        // key held, and the up waits for the next.
        if (keys_[key] == keysBefore_[key])
            keys_[key] = event.down;
        else
            keyEvents_.push_back(event);
    }
}

const Touch* Input::touchWithId(int id) const {
    const auto found = std::ranges::find(touches_, id, &Touch::id);
    // Points into touches_, so it holds only until the next onInput.
    return found == touches_.end() ? nullptr : &*found;
}

bool Input::pointerHeld() const {
    return std::ranges::any_of(touches_, [](const Touch& touch) { return !touch.lifted(); });
}

vec2 Input::keyDirection() const {
    // Opposite keys cancel out; right and up together give (0.71, 0.71).
    const vec2 direction(keyHeld(Key::right) - keyHeld(Key::left), keyHeld(Key::up) - keyHeld(Key::down));
    return enteringText || direction == vec2(0) ? vec2(0) : glm::normalize(direction);
}

}  // namespace engine
