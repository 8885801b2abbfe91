#pragma once

union SDL_Event;

namespace engine {

class Input;

// Passes a window's event on: the mouse is one finger, WASD and the arrows are directions and Space is the action.
// The input's screen size must be the window's size in pixels.
void translateEvent(const SDL_Event& event, Input& input);

// Call once a frame: turns the system's text entry on only while a field wants it.
void followTextEntry(const Input& input);

}  // namespace engine
