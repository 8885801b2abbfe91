/*
 * Passes SDL's events on to Input as fingers, keys and text. pumpEvents first brings the system's
 * text entry into line with Input, then drains the queue through translateEvent, which turns mouse
 * and touch positions into pixels from the bottom left. Mouse and touch events that SDL makes up
 * from each other are skipped, or one press would count as two fingers.
 */
#include "engine/input/window_input.h"

#include <SDL.h>

#include "engine/input/input.h"

namespace engine {
namespace {

constexpr Input::Finger mouseFinger = -1;

// By place on the keyboard, so that the four letters form a cross in every layout.
Key keyAt(SDL_Scancode place) {
    switch (place) {
        case SDL_SCANCODE_A:
        case SDL_SCANCODE_LEFT: return Key::left;
        case SDL_SCANCODE_D:
        case SDL_SCANCODE_RIGHT: return Key::right;
        case SDL_SCANCODE_W:
        case SDL_SCANCODE_UP: return Key::up;
        case SDL_SCANCODE_S:
        case SDL_SCANCODE_DOWN: return Key::down;
        case SDL_SCANCODE_SPACE: return Key::action;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: return Key::confirm;
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK: return Key::back;
        default: return Key::none;
    }
}

// The mouse is reported in the window's points, which are larger than pixels on a dense display.
vec2 mousePosition(Uint32 windowId, int x, int y, vec2 screen) {
    // If the window is not found, its size in points is taken to be that in pixels, a scale of 1.
    int width = int(screen.x), height = int(screen.y);
    if (SDL_Window* window = SDL_GetWindowFromID(windowId)) SDL_GetWindowSize(window, &width, &height);
    // SDL counts y from the top. In a window of 800 by 600 points and 1600 by 1200 pixels, (200,
    // 150) becomes (400, 900).
    return vec2(x, height - y) * screen / vec2(width, height);
}

// The system's text entry is on only while a field wants it.
void followTextEntry(const Input& input) {
    if (input.enteringText == bool(SDL_IsTextInputActive())) return;
    if (input.enteringText)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

}  // namespace

void translateEvent(const SDL_Event& event, Input& input) {
    const vec2 screen = input.screenSize();
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONUP)
                input.release(mouseFinger);
            else
                input.press(mouseFinger, mousePosition(event.button.windowID, event.button.x, event.button.y, screen));
            break;
        case SDL_MOUSEMOTION:
            // Moves count only with the left button down, as a finger cannot hover.
            if (event.motion.which == SDL_TOUCH_MOUSEID || !(event.motion.state & SDL_BUTTON_LMASK)) break;
            input.move(mouseFinger, mousePosition(event.motion.windowID, event.motion.x, event.motion.y, screen));
            break;
        // Scrolling to the right counts like scrolling down.
        case SDL_MOUSEWHEEL: input.scroll(event.wheel.preciseY - event.wheel.preciseX); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
            // Touches come as 0..1 from the top left: (0.25, 0.1) on 1280 by 720 becomes (320,
            // 648).
            const vec2 position = vec2(event.tfinger.x, 1 - event.tfinger.y) * screen;
            if (event.type == SDL_FINGERDOWN) input.press(event.tfinger.fingerId, position);
            if (event.type == SDL_FINGERMOTION) input.move(event.tfinger.fingerId, position);
            if (event.type == SDL_FINGERUP) input.release(event.tfinger.fingerId);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Backspace does not arrive as text input. Its repeats are passed on, so holding it
            // keeps rubbing out.
            if (event.type == SDL_KEYDOWN && event.key.keysym.sym == SDLK_BACKSPACE) input.type("\b");
            // Repeats say nothing new about a key that is held. Keys without a meaning become
            // Key::none, which Input ignores.
            if (!event.key.repeat) input.setKey(keyAt(event.key.keysym.scancode), event.type == SDL_KEYDOWN);
            break;
        case SDL_TEXTINPUT: input.type(event.text.text); break;
        case SDL_WINDOWEVENT:
            // Releases may go unreported while another window has the focus, so everything is let
            // go now.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.loseFocus();
            break;
        case SDL_APP_WILLENTERBACKGROUND: input.loseFocus(); break;
        default: break;
    }
}

bool pumpEvents(Input& input) {
    followTextEntry(input);
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) return false;
        translateEvent(event, input);
    }
    return true;
}

}  // namespace engine
