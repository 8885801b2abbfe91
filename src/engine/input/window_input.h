#pragma once

union SDL_Event;

namespace engine {

class Input;

// Call once a frame. Passes the window's events on: the mouse is one finger, WASD and the arrows are directions and
// Space is the action. The input's screen size must be the window's size in pixels. False once the window is closed.
bool pumpEvents(Input& input);
void translateEvent(const SDL_Event& event, Input& input);

}  // namespace engine
