/*
 * Carries the choices of one command line as plain data from main, which fills it through CLI11,
 * to the code that stages and shoots. The initial values are the defaults for options left out.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace view {

// The command line; main.cpp says what each option means.
struct Request {
    using Texts = std::vector<std::string>;

    Texts subjects, additions;
    std::optional<int> level;
    std::string output = "view.png", size;
    int columns = 0;

    std::vector<float> angles, eye, target;
    float pitch = 14, zoom = 1, fieldOfView = 0;
    Texts cameras;
    std::string focus;
    bool top = false, interface = false;

    Texts show, hide, glow, flags, states, shapes, calls;
    std::string clip;
    float run = 0, strip = 0;
    int frames = 8;

    bool colliders = false, navigation = false, tree = false;
};

}  // namespace view
