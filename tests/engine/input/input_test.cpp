/*
 * Feeds presses, moves, keys and SDL events to Input and checks what a frame then sees. Events
 * gather between frames, and onInput() turns them into the touches and keys of the next one, so
 * each test calls it before looking.
 */
#include "engine/input/input.h"

#include <SDL2/SDL_events.h>
#include <gtest/gtest.h>

#include "engine/input/window_input.h"

namespace engine {
namespace {

std::vector<TouchPhase> phasesOver(int frames, Input& input) {
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < frames; ++frame) {
        input.onInput();
        for (const Touch& touch : input.touches()) phases.push_back(touch.phase);
    }
    return phases;
}

TEST(Input, TapsQuickerThanAFrameAreAllSeen) {
    Input input;
    for (int tap = 0; tap < 2; ++tap) {
        input.press(7, {10, 10});
        input.release(7);
    }
    input.setKey(Key::action, true);
    input.setKey(Key::action, false);
    input.onInput();
    EXPECT_TRUE(input.pointerPressed());
    EXPECT_TRUE(input.keyPressed(Key::action));
    using enum TouchPhase;
    // The first frame, above, showed the first tap beginning. The rest comes out one phase a
    // frame, and the last two of the five frames add nothing.
    EXPECT_EQ(phasesOver(5, input), (std::vector{ended, began, ended}));
    EXPECT_FALSE(input.keyHeld(Key::action));
}

TEST(Input, AFingerKeepsItsIdWhenAnotherLiftsAndLosingFocusLetsGoOfEverything) {
    Input input;
    input.press(100, {10, 10});
    input.press(200, {500, 10});
    input.setKey(Key::up, true);
    input.release(100);
    phasesOver(2, input);
    input.move(200, {510, 10});
    input.move(200, {520, 14});
    input.onInput();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touches()[0].id, 1);
    // Both moves of the frame add up: 10 + 10 across and 0 + 4 up.
    EXPECT_EQ(input.touches()[0].delta, vec2(20, 4));

    input.loseFocus();
    EXPECT_EQ(phasesOver(2, input), std::vector{TouchPhase::cancelled});
    EXPECT_EQ(input.keyDirection(), vec2(0));
}

TEST(Input, TheMouseIsOneFingerAndATouchScreensEchoOfItIsIgnored) {
    Input input;
    SDL_Event click{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 100, .y = 20}};
    SDL_Event echo = click;
    echo.button.which = SDL_TOUCH_MOUSEID;
    // The echo goes in first and elsewhere, so if it were taken, the first touch would be at 640
    // and not at 100.
    echo.button.x = 640;
    translateEvent(echo, input);
    translateEvent(click, input);
    translateEvent({.tfinger = {.type = SDL_FINGERDOWN, .fingerId = 3, .x = 0.5F, .y = 0.25F}}, input);
    input.onInput();
    ASSERT_EQ(input.touchCount(), 2);
    // Height is counted from the bottom: 720 - 20 = 700. The finger's place comes as shares of the
    // window: 0.5 * 1280 = 640 and (1 - 0.25) * 720 = 540.
    EXPECT_EQ(input.touches()[0].position, vec2(100, 700));
    EXPECT_EQ(input.touches()[1].position, vec2(640, 540));
}

}  // namespace
}  // namespace engine
